#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/sound/SoundComponent.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "settings/SettingDialog.h"
#include "settings/SettingsComponents.h"
#include "support/PlayerUiFixture.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

class SettingDialogTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        RegisterSettingsComponents();
        RegisterUiComponents();
        PlayerUiTest::SetUp();
    }
    void TearDown() override {
        SettingDialog::SetVersionClickHook(nullptr);
        PlayerUiTest::TearDown();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10001|SettingUI|Dialog|0|false|false|false\n"
            "|10132|CloseAccountTipDialog|Dialog|0|false|false|false\n"
            "|10162|OpenTestConfigDialog|Dialog|0|false|false|false\n");
        provider->Add(10001, "ui", "SettingUI");
        provider->Add(10132, "test", "10132");
        provider->Add(10162, "test", "10162");
        auto* sound = Framework::Components::Get<Framework::SoundComponent>();
        ASSERT_NE(sound, nullptr);
        sound->AddSoundGroup("Sound");
        sound->AddSoundGroup("Music");
    }
    UGuiForm* Open() {
        UIExtension::OpenUIForm(ui, SettingDialog::FormId, {}, true, false);
        Frames(20);
        return Form(SettingDialog::FormId);
    }
    template <class T>
    T* At(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    bool Active(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
};

TEST_F(SettingDialogTest, TogglesTakeEffectAndSurviveAKill) {
    Settings().SetBool("Setting.SoundMuted", false);
    Settings().SetBool("Setting.MusicMuted", false);
    ASSERT_TRUE(Settings().Save());
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    const char* toggles[] = {SettingDialog::soundToggle, SettingDialog::musicToggle,
                             SettingDialog::vibrateToggle};
    for (const char* path : toggles) {
        auto* toggle = At<Engine::Toggle>(form, path);
        ASSERT_NE(toggle, nullptr) << path;
        EXPECT_FALSE(toggle->isOn()) << path;
        toggle->SetIsOn(true);
    }
    auto* sound = Framework::Components::Get<Framework::SoundComponent>();
    EXPECT_TRUE(sound->GetSoundGroup("Sound")->Mute());
    EXPECT_TRUE(sound->GetSoundGroup("Music")->Mute());

    KillAndRestart();
    for (const char* key : {"Setting.SoundMuted", "Setting.MusicMuted", "Setting.VibrateMuted"})
        EXPECT_TRUE(Settings().GetBool(key, false)) << key << " is lost by a kill";
    form = Open();
    ASSERT_NE(form, nullptr);
    for (const char* path : toggles) EXPECT_TRUE(At<Engine::Toggle>(form, path)->isOn()) << path;
    At<Engine::Toggle>(form, SettingDialog::musicToggle)->SetIsOn(false);
    KillAndRestart();
    EXPECT_FALSE(Settings().GetBool("Setting.MusicMuted", true));
    EXPECT_TRUE(Settings().GetBool("Setting.SoundMuted", false));
}

TEST_F(SettingDialogTest, FiveQuickVersionClicksCallTheHookOnceAndAPauseRestartsTheCount) {
    int hooked = 0;
    SettingDialog::SetVersionClickHook([&] { ++hooked; });
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* dialog = dynamic_cast<SettingDialog*>(form);
    ASSERT_NE(dialog, nullptr);
    auto* label = At<Engine::Button>(form, SettingDialog::versionText);
    ASSERT_NE(label, nullptr);
    const std::string version = Services::ServiceLocator::Device().AppVersion();
    const std::string shown = At<Engine::Text>(form, SettingDialog::versionText)->text();
    EXPECT_TRUE(!version.empty() && shown.ends_with(version)) << shown;
    struct Step {
        double gap;
        int count;
        int hooked;
    } steps[] = {{1.0, 1, 0}, {0.4, 2, 0}, {0.4, 3, 0}, {0.5, 1, 0}, {0.1, 2, 0},
                 {0.1, 3, 0}, {0.1, 4, 0}, {0.1, 0, 1}, {0.1, 1, 1}};
    for (const Step& s : steps) {
        clock->Advance(s.gap);
        label->Press();
        EXPECT_EQ(dialog->VersionClickCount(), s.count);
        EXPECT_EQ(hooked, s.hooked);
    }
}

TEST_F(SettingDialogTest, HoldingTheVersionLabelOpensTheTestAccessDialogInItsPlace) {
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    dynamic_cast<SettingDialog*>(form)->OnMutiClickVeriosnText();
    Frames(30);
    EXPECT_EQ(Form(SettingDialog::FormId), nullptr);
    EXPECT_NE(Form(10162), nullptr);
}

TEST_F(SettingDialogTest, TheMailBodyCarriesLevelChapterVersionAndDevice) {
    EXPECT_EQ(SettingDialog::FeedbackBody(57, 3, "1.2.0", "Pixel 7"),
              "[Level:57;Chapter:3;Version:1.2.0;Device:Pixel 7;]");
}

TEST_F(SettingDialogTest, TheLanguagePanelShowsInPlaceOfTheMainPanelUntilTheDialogCloses) {
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Active(form, SettingDialog::settingPanel));
    EXPECT_FALSE(Active(form, SettingDialog::lanuagePanel));
    At<Engine::Button>(form, SettingDialog::openlanuagePanel)->Press();
    Frames(2);
    EXPECT_FALSE(Active(form, SettingDialog::settingPanel));
    EXPECT_TRUE(Active(form, SettingDialog::lanuagePanel));
    At<Engine::Button>(form, SettingDialog::closeButton)->Press();
    Frames(30);
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Active(form, SettingDialog::settingPanel));
    EXPECT_FALSE(Active(form, SettingDialog::lanuagePanel));
    // Signed out: signing in shows, signing out and deleting do not.
    EXPECT_TRUE(Active(form, "Panel/SettingPanel/Account/SignInCell"));
    EXPECT_FALSE(Active(form, SettingDialog::logOutButton));
    EXPECT_FALSE(Active(form, SettingDialog::deleteAccountButton));
}

}  // namespace
