/*
 * Drives the settings dialog through its buttons and toggles, and checks the mute switches, the
 * taps on the version label, the swap between main and language panel, and the change of language.
 * Most tests open the form, act on nodes found by path, run frames and then look at the form, the
 * settings store or the framework components. KillAndRestart stands between a choice and its check
 * wherever the choice must be on disk. The form is pooled, so several tests open it twice to see
 * that nothing is left over from the first time.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/sound/SoundComponent.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "settings/SettingDialog.h"
#include "settings/SettingLanguageDialog.h"
#include "settings/SettingsComponents.h"
#include "settings/localization/CsvLocalizationHelper.h"
#include "settings/localization/SupportedLanguages.h"
#include "shell/event/EventManager.h"
#include "support/PlayerUiFixture.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

class SettingDialogTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        RegisterSettingsComponents();
        RegisterUiComponents();
        // The shipped dictionaries, wherever the test runs from.
        previousData = Engine::Application::dataPath();
        // Set before the base SetUp, so that whatever the start-up loads comes from these data
        // files. The old path is kept because it is global and would otherwise leak into other
        // tests.
        Engine::Application::SetDataPath(DRELK_DATA);
        PlayerUiTest::SetUp();
    }
    void TearDown() override {
        // The hook is static and may hold references to a test's local variables, so it must not
        // outlive the test.
        SettingDialog::SetVersionClickHook(nullptr);
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(previousData);
    }
    std::string previousData;
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        // Leaves the form table with only the dialogs these tests can reach: the settings form and
        // the two it may lead to.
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
        // Both groups must exist before the toggle test, which looks them up by these names to see
        // whether they are muted.
        sound->AddSoundGroup("Sound");
        sound->AddSoundGroup("Music");
    }
    UGuiForm* Open() {
        UIExtension::OpenUIForm(ui, SettingDialog::FormId, {}, true, false);
        Frames(20);
        return Form(SettingDialog::FormId);
    }
    // Gives null when the node is missing or has no such component, so callers check before they
    // use the result.
    template <class T>
    T* At(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Counts inactive parents too, so a node in a hidden panel is not active. A missing node also
    // gives false, which means a false result alone does not prove that the path is right.
    bool Active(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
};

TEST_F(SettingDialogTest, TogglesTakeEffectAndSurviveAKill) {
    Settings().SetBool("Setting.SoundMuted", false);
    Settings().SetBool("Setting.MusicMuted", false);
    // Saved up front so that the stored values start as not muted. The vibrate setting is left
    // out, and its toggle has to start off without it.
    ASSERT_TRUE(Settings().Save());
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    const char* toggles[] = {SettingDialog::soundToggle, SettingDialog::musicToggle,
                             SettingDialog::vibrateToggle};
    for (const char* path : toggles) {
        auto* toggle = At<Engine::Toggle>(form, path);
        ASSERT_NE(toggle, nullptr) << path;
        EXPECT_FALSE(toggle->isOn()) << path;
        // A toggle that is on means muted, as the group checks below show.
        toggle->SetIsOn(true);
    }
    auto* sound = Framework::Components::Get<Framework::SoundComponent>();
    EXPECT_TRUE(sound->GetSoundGroup("Sound")->Mute());
    EXPECT_TRUE(sound->GetSoundGroup("Music")->Mute());

    // Nothing in the test saves after the toggles change, so the values survive only if the dialog
    // saved them itself. Pointers into the old form are not used past this point; the form is
    // opened again.
    KillAndRestart();
    // The fallback is the opposite of what is expected, so a key that was never stored fails the
    // check instead of passing by default.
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

// The pooled form is set up once; what the level board changed meanwhile shows at the next
// opening, and the first tap turns it back.
TEST_F(SettingDialogTest, EveryOpeningShowsTheStoredToggles) {
    Settings().SetBool("Setting.MusicMuted", false);
    Settings().SetBool("Setting.VibrateMuted", false);
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(At<Engine::Toggle>(form, SettingDialog::musicToggle)->isOn());
    At<Engine::Button>(form, SettingDialog::closeButton)->Press();
    // Gives the form time to close and return to the pool; the check further down that the same
    // object comes back depends on it.
    Frames(30);
    // Changes the store behind the closed form's back. An opening that trusted the toggles' old
    // state would still show them off.
    Settings().SetBool("Setting.MusicMuted", true);
    Settings().SetBool("Setting.VibrateMuted", true);
    UGuiForm* again = Open();
    ASSERT_EQ(again, form) << "the pooled form";
    for (const char* path : {SettingDialog::musicToggle, SettingDialog::vibrateToggle}) {
        EXPECT_TRUE(At<Engine::Toggle>(form, path)->isOn()) << path;
        // The State text is compared with the dictionary's text for 31017, so the label has to
        // follow the toggle and not just the switch itself.
        Engine::Transform* state = form->transform()->Find(path)->Find("State");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->gameObject()->GetComponent<Engine::Text>()->text(),
                  Framework::Components::Get<Framework::LocalizationComponent>()->GetString("31017"))
            << path << " says Off";
    }
    // The toggle starts on here, so a single change must write false. Had it opened out of step
    // with the store, the first tap would have written the value already there.
    At<Engine::Toggle>(form, SettingDialog::musicToggle)->SetIsOn(false);
    EXPECT_FALSE(Settings().GetBool("Setting.MusicMuted", true)) << "the first tap turns the music on";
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
    // Every string ends with an empty one, so the version is checked for being empty first;
    // without that the comparison would prove nothing.
    EXPECT_TRUE(!version.empty() && shown.ends_with(version)) << shown;
    struct Step {
        double gap;
        int count;
        int hooked;
    } steps[] = {{1.0, 1, 0}, {0.4, 2, 0}, {0.4, 3, 0}, {0.5, 1, 0}, {0.1, 2, 0},
                 {0.1, 3, 0}, {0.1, 4, 0}, {0.1, 0, 1}, {0.1, 1, 1}};
    for (const Step& s : steps) {
        // The clock moves without running frames, so the gap the dialog sees is exactly the one in
        // the table.
        clock->Advance(s.gap);
        label->Press();
        EXPECT_EQ(dialog->VersionClickCount(), s.count);
        EXPECT_EQ(hooked, s.hooked);
    }
}

TEST_F(SettingDialogTest, EightQuickVersionTapsOpenTheTestAccessDialogInItsPlace) {
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* label = At<Engine::Button>(form, SettingDialog::versionText);
    ASSERT_NE(label, nullptr);
    // Seven quick taps, a pause, seven more: the count starts again and nothing opens.
    for (double gap : {1.0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.6, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}) {
        clock->Advance(gap);
        label->Press();
    }
    Frames(30);
    ASSERT_NE(Form(SettingDialog::FormId), nullptr);
    EXPECT_EQ(Form(10162), nullptr);
    // A full run is tapped, so the result does not depend on whether the seven taps before the
    // frames still count.
    for (int tap = 0; tap < SettingDialog::kMultiTapCount; ++tap) {
        clock->Advance(0.1);
        label->Press();
    }
    Frames(30);
    // Both checks matter: the new dialog takes the place of the settings form and does not open on
    // top of it.
    EXPECT_EQ(Form(SettingDialog::FormId), nullptr);
    EXPECT_NE(Form(10162), nullptr);
}

TEST_F(SettingDialogTest, TheMailBodyCarriesLevelChapterVersionAndDevice) {
    // The exact text is fixed, including the semicolon before the closing bracket. Level and
    // chapter are neighbouring numbers in the call, so different values are used to show up a
    // swap.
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
    // The dialog was closed with the language panel showing, so the next opening has to put the
    // main panel back.
    EXPECT_TRUE(Active(form, SettingDialog::settingPanel));
    EXPECT_FALSE(Active(form, SettingDialog::lanuagePanel));
    // Signed out: signing in shows, signing out and deleting do not.
    EXPECT_TRUE(Active(form, "Panel/SettingPanel/Account/SignInCell"));
    EXPECT_FALSE(Active(form, SettingDialog::logOutButton));
    EXPECT_FALSE(Active(form, SettingDialog::deleteAccountButton));
}

}  // namespace

namespace {

TEST_F(SettingDialogTest, ChoosingKoreanLoadsItsDictionarySavesTheChoiceAndRaisesTheChange) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    ASSERT_NE(localization, nullptr);
    int changed = 0;
    // Counts the event, so that a change raised twice fails as well as one not raised.
    EventManager::Instance().AddEventListener(
        Constant::Event::LanguageChangeSuccess,
        EventDelegate(this, "changed", [&](const EventArgs&) { ++changed; }));
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    At<Engine::Button>(form, SettingDialog::openlanuagePanel)->Press();
    Frames(2);
    // English is marked while the setting is absent.
    auto* panel = form->transform()
                      ->Find(SettingDialog::lanuagePanel)
                      ->gameObject()
                      ->GetComponent<SettingLanguageDialog>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Buttons().size(), 15u);
    EXPECT_EQ(panel->SelectedIndex(), 0);
    // The same index is used for the list of languages and for the buttons, so the buttons must be
    // laid out in the order of SupportedLanguages.
    const auto korean = *SupportedLanguages::IndexOf(Framework::Language::Korean);
    panel->Buttons()[size_t(korean)]->GetComponent<Engine::Button>()->Press();
    // Leaves time for the dictionary to load and the forms to close before anything is checked.
    Seconds(1.5);
    EXPECT_EQ(localization->GetLanguage(), Framework::Language::Korean);
    EXPECT_EQ(localization->GetString("31001"), "설정");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Form(SettingDialog::FormId), nullptr) << "every form closes";
    KillAndRestart();
    EXPECT_EQ(Settings().GetString("Setting.Language"), "Korean") << "the choice survives a kill";
    bool tracked = false;
    for (const auto& [name, properties] : analytics->events)
        if (name == "language_setting" && properties.value("action", "") == "click")
            tracked = properties.value("before_lan", "") == "English";
    EXPECT_TRUE(tracked) << "language_setting carries the previous language";
}

}  // namespace

namespace {

// A reader that refuses Korean, as a broken file would be refused.
class RefuseKorean : public CsvLocalizationHelper {
  public:
    // Recognises the Korean file by a word in it, the same one the previous test reads under
    // 31001. All other data goes to the normal parser, so going back to English still works.
    bool ParseDictionary(std::string_view data, Framework::LocalizationManager& dictionary,
                         std::string& error) override {
        if (data.find("설정") != std::string_view::npos) {
            error = "the file is cut";
            return false;
        }
        return CsvLocalizationHelper::ParseDictionary(data, dictionary, error);
    }
};

TEST_F(SettingDialogTest, AFailedSwitchKeepsTheLanguageAndItsButtons) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Installed before the dialog opens, so the load started by the Korean button already meets
    // the refusing parser.
    localization->SetDictionaryParser(std::make_unique<RefuseKorean>());
    UGuiForm* form = Open();
    ASSERT_NE(form, nullptr);
    At<Engine::Button>(form, SettingDialog::openlanuagePanel)->Press();
    Frames(2);
    auto* panel = form->transform()
                      ->Find(SettingDialog::lanuagePanel)
                      ->gameObject()
                      ->GetComponent<SettingLanguageDialog>();
    const auto korean = *SupportedLanguages::IndexOf(Framework::Language::Korean);
    panel->Buttons()[size_t(korean)]->GetComponent<Engine::Button>()->Press();
    Seconds(1.5);
    EXPECT_EQ(localization->GetLanguage(), Framework::Language::English);
    // The choice must not be stored when the load fails, or the next start would ask for the
    // language that was refused.
    EXPECT_FALSE(Settings().HasSetting("Setting.Language"));
    form = Open();
    ASSERT_NE(form, nullptr);
    At<Engine::Button>(form, SettingDialog::openlanuagePanel)->Press();
    Frames(2);
    EXPECT_TRUE(Active(form, "Panel/LanguagePanel/Grid")) << "the language buttons are back";
    // The panel pointer was taken before the second opening and is still used here, which relies
    // on the pool handing back the same form.
    EXPECT_TRUE(panel->Buttons()[0]->activeInHierarchy());
    EXPECT_EQ(panel->SelectedIndex(), 0) << "English, the language kept, is marked";
}

}  // namespace
