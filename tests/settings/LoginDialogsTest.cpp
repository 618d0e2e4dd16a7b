/*
 * Opens the two login dialogs by form id and checks what they show, what their buttons run and
 * that a press closes them. The fixture swaps the form table for two rows and registers a template
 * for each id, so the ids in both places have to agree. Every case then follows one path: Open
 * passes the dialog's data and runs frames, TextAt reads nodes by path, and Press clicks and runs
 * frames so the closing can finish.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/LoginFailDialog.h"
#include "settings/LoginReplaceUserDataDialog.h"
#include "settings/SettingsComponents.h"
#include "support/PlayerUiFixture.h"
#include "tracking/ILevelProgress.h"

using namespace DrelkGame;

namespace {

class LoginDialogsTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        RegisterSettingsComponents();
        PlayerUiTest::SetUp();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        // The old table has to go first, so that the form table holds just the two rows loaded
        // next.
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10022|LoginFailDialog|Dialog|0|false|false|false\n"
            "|10114|LoginReplaceUserDataDialog|Dialog|0|false|false|false\n");
        provider->Add(10022, "ui", "LoginFailDialog");
        provider->Add(10114, "ui", "LoginReplaceUserDataDialog");
    }
    UGuiForm* Open(int id, std::any data) {
        UIExtension::OpenUIForm(ui, id, std::move(data), true, false);
        Frames(20);
        return Form(id);
    }
    std::string TextAt(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The ASSERT leaves only this helper: after a bad path the calling test goes on, and its later
    // checks fail too.
    void Press(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<Engine::Button>()->Press();
        Frames(5);
    }
};

TEST_F(LoginDialogsTest, TheFailureDialogShowsThePictureAndTextsOfTheLoginKind) {
    struct Case {
        LoginEngineType type;
        const char* title;
        const char* desc;
        const char* picture;
    } cases[] = {{LoginEngineType::LoginEngineAppleID, "30088", "30089", "account_platform"},
                 {LoginEngineType::LoginEngineTypeFaceBook, "30062", "30064", "account_social"},
                 {LoginEngineType::LoginEngineTypeGuest, "30062", "30064", "account_social"}};
    for (const Case& c : cases) {
        UGuiForm* form = Open(LoginFailDialog::FormId, LoginFailDialogData{c.type});
        ASSERT_NE(form, nullptr);
        // The number is searched for within the text, so other characters around it are allowed.
        EXPECT_NE(TextAt(form, LoginFailDialog::title).find(c.title), std::string::npos) << c.title;
        EXPECT_NE(TextAt(form, LoginFailDialog::desc).find(c.desc), std::string::npos) << c.desc;
        auto* icon =
            form->transform()->Find(LoginFailDialog::icon)->gameObject()->GetComponent<Engine::Image>();
        ASSERT_TRUE(icon->sprite());
        EXPECT_NE(icon->sprite()->name().find(c.picture), std::string::npos);
        Press(form, "Panel/BtnOk");
        EXPECT_EQ(Form(LoginFailDialog::FormId), nullptr) << "OK closes";
    }
}

TEST_F(LoginDialogsTest, TheReplaceDialogShowsBothSidesAndRunsOnlyTheChosenAction) {
    Model().CoinCount = 120;
    Engine::Preferences::SetInt(ILevelProgress::kNextLevel, 3);
    struct Case {
        const char* button;
        int replaced, kept;
    } cases[] = {{"Panel/BtnReplace", 1, 0}, {"Panel/BtnKeep", 0, 1}, {"Panel/BtnClose", 0, 0}};
    for (const Case& c : cases) {
        int replaced = 0, kept = 0;
        // The third field is the keep action and the fourth the replace action; swapping them
        // would still compile. Both lambdas refer to counters of this pass, so the button must be
        // pressed before the pass ends.
        LoginReplaceUserDataDialogData data{777, 12, [&] { ++kept; }, [&] { ++replaced; }};
        UGuiForm* form = Open(LoginReplaceUserDataDialog::FormId, data);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(TextAt(form, LoginReplaceUserDataDialog::ServerCoinCount), "777");
        EXPECT_EQ(TextAt(form, LoginReplaceUserDataDialog::ServerLevelCount), "12");
        EXPECT_EQ(TextAt(form, LoginReplaceUserDataDialog::CurrentCointCount), "120");
        EXPECT_EQ(TextAt(form, LoginReplaceUserDataDialog::CurrentLevelCount), "3");
        Model().CoinCount = 999;  // read once, at the open
        Frames(2);
        EXPECT_EQ(TextAt(form, LoginReplaceUserDataDialog::CurrentCointCount), "120");
        // Puts back the 120 that the next case expects to read when it opens the dialog.
        Model().CoinCount = 120;
        Press(form, c.button);
        EXPECT_EQ(replaced, c.replaced) << c.button;
        EXPECT_EQ(kept, c.kept) << c.button;
        EXPECT_EQ(Form(LoginReplaceUserDataDialog::FormId), nullptr) << c.button;
    }
    // Opened without callbacks, every button only closes.
    UGuiForm* bare = Open(LoginReplaceUserDataDialog::FormId, LoginReplaceUserDataDialogData{});
    ASSERT_NE(bare, nullptr);
    // Replace is pressed with no action to run, and the form still has to close.
    Press(bare, "Panel/BtnReplace");
    EXPECT_EQ(Form(LoginReplaceUserDataDialog::FormId), nullptr);
}

}  // namespace
