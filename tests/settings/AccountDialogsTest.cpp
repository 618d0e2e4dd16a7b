/*
 * Drives the two account-closing dialogs through their own buttons inside the player UI fixture,
 * then checks what the player sees and what survives a restart. The fixture registers the settings
 * components and replaces the form table before a dialog is opened. Its helpers open a form, press
 * a child found by path and run some frames, so that the effects have landed before the next
 * check. Results are read from the opened-form list, the active state of children, and the saved
 * model, preferences and settings.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundComponent.h"
#include "settings/CloseAccountSuccessDialog.h"
#include "settings/CloseAccountTipsDialog.h"
#include "settings/SettingsComponents.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

class AccountDialogsTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        RegisterSettingsComponents();
        PlayerUiTest::SetUp();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        // The existing table goes first, so the three rows loaded next are the whole form table
        // for these tests.
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10132|CloseAccountTipDialog|Dialog|0|false|false|false\n"
            "|10133|CloseAccountSuccessDialog|Dialog|0|false|false|false\n"
            "|10009|GlobalToast|Dialog|0|false|false|false\n");
        provider->Add(10132, "ui", "CloseAccountTipDialog");
        provider->Add(10133, "ui", "CloseAccountSuccessDialog");
        provider->Add(10009, "test", "10009");
        Framework::Components::Get<Framework::SoundComponent>()->AddSoundGroup("Music");
    }
    UGuiForm* Open(int id) {
        UIExtension::OpenUIForm(ui, id, {}, true, false);
        Frames(20);
        return Form(id);
    }
    bool Active(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        // A path that finds nothing reads as inactive, just like a hidden child. A child also
        // counts as inactive while one of its parents is switched off.
        return t && t->gameObject()->activeInHierarchy();
    }
    void Press(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<Engine::Button>()->Press();
        Frames(5);
    }
    void ExpectTicked(UGuiForm* form, bool ticked) {
        EXPECT_EQ(Active(form, CloseAccountTipsDialog::imgCheck), ticked);
        EXPECT_EQ(Active(form, CloseAccountTipsDialog::btnClose), ticked);
        // The grey button is the inverse of the live one: exactly one of the two must show in
        // either state.
        EXPECT_EQ(Active(form, CloseAccountTipsDialog::btnCloseGrey), !ticked);
    }
};

TEST_F(AccountDialogsTest, TheTipsOpenUntickedAndASignedOutPlayerIsToldNothingWasDeleted) {
    UGuiForm* form = Open(CloseAccountTipsDialog::FormId);
    ASSERT_NE(form, nullptr);
    ExpectTicked(form, false);
    Press(form, CloseAccountTipsDialog::btnCheck);
    ExpectTicked(form, true);
    Press(form, CloseAccountTipsDialog::btnCheck);
    ExpectTicked(form, false);
    Press(form, CloseAccountTipsDialog::btnCheck);
    // Cleared after the last tick, so the list holds just what pressing btnClose opens.
    playerui::Opened().clear();
    Press(form, CloseAccountTipsDialog::btnClose);
    Frames(10);
    ASSERT_EQ(OpenedIds(), std::vector<int>{10009}) << "the toast of 20129, and no success dialog";
    // Element 0 exists because the assertion above pinned the list to one id. The cast throws, and
    // so fails the test, if the toast was given anything but a std::string.
    EXPECT_NE(std::any_cast<std::string>(playerui::Opened()[0].second).find("20129"), std::string::npos);
    EXPECT_EQ(Form(CloseAccountTipsDialog::FormId), form) << "the dialog stays open";
    ExpectTicked(form, true);
    // Closed and opened again: unticked.
    Press(form, CloseAccountTipsDialog::kBtnDismiss);
    Frames(30);
    form = Open(CloseAccountTipsDialog::FormId);
    ASSERT_NE(form, nullptr);
    ExpectTicked(form, false);
}

TEST_F(AccountDialogsTest, StartingAgainEmptiesThePreferencesAndTheProgressForGood) {
    Model().CoinCount = 4321;
    ASSERT_TRUE(User().Save());
    Engine::Preferences::SetString("ActivateVersion", "1.0.0");
    ASSERT_TRUE(Engine::Preferences::Save());
    Settings().SetBool("Setting.MusicMuted", true);
    ASSERT_TRUE(Settings().Save());
    UGuiForm* form = Open(CloseAccountSuccessDialog::FormId);
    ASSERT_NE(form, nullptr);
    Press(form, CloseAccountSuccessDialog::btnGotIt);
    Frames(10);
    EXPECT_EQ(Form(CloseAccountSuccessDialog::FormId), nullptr);
    // The starting amount is not fixed here: it must differ from 4321, and the restart must give
    // the same amount again.
    const int fresh = Model().CoinCount;
    EXPECT_NE(fresh, 4321) << "the player state is built afresh";
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, fresh) << "the deleted progress does not come back";
    EXPECT_FALSE(Engine::Preferences::HasKey("ActivateVersion"));
    EXPECT_FALSE(Settings().HasSetting("Setting.MusicMuted"));
    // The default of -1 comes back only when the setting is absent, so 0 shows that a silent
    // volume was really stored.
    EXPECT_FLOAT_EQ(Settings().GetFloat("Setting.MusicVolume", -1.0f), 0.0f) << "the music is silent";
}

}  // namespace
