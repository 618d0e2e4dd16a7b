// The screens' tracked events, each played from its shipped template as a player reaches it: the
// settings dialog's language button, a language chosen in its panel, the rating prompt's opening
// and the tracking consent guide's. Their rows in TrackingCallSitesTest name this test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ATTGuideDialog.h"
#include "ads/AdsComponents.h"
#include "boot/TrackerLines.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "foundations/io/CommandMessageLog.h"
#include "framework/sound/SoundComponent.h"
#include "guides/GuidesComponents.h"
#include "guides/rating/GradingGuideUI.h"
#include "settings/SettingDialog.h"
#include "settings/SettingLanguageDialog.h"
#include "settings/SettingsComponents.h"
#include "settings/localization/SupportedLanguages.h"
#include "support/PlayerUiFixture.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;
using nlohmann::json;

namespace {

class TrackingScreensTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        RegisterSettingsComponents();
        RegisterGuidesComponents();
        RegisterAdsComponents();
        RegisterUiComponents();
        // The shipped templates and dictionaries, wherever the test runs from.
        m_PreviousData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        PlayerUiTest::SetUp();
    }
    void TearDown() override {
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(m_PreviousData);
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10001|SettingUI|Dialog|0|false|false|false\n"
            "|10012|ScoreGuideUI|Dialog|0|false|false|false\n"
            "|10057|ATTGuideDialog|Dialog|0|false|false|true\n");
        provider->Add(SettingDialog::FormId, "ui", "SettingUI");
        provider->Add(GradingGuideUI::FormId, "ui", "ScoreGuideUI");
        provider->Add(ATTGuideDialog::FormId, "ui", "ATTGuideDialog");
        auto* sound = Framework::Components::Get<Framework::SoundComponent>();
        ASSERT_NE(sound, nullptr);
        sound->AddSoundGroup("Sound");
        sound->AddSoundGroup("Music");
    }
    UGuiForm* Open(int id, std::any data = {}) {
        UIExtension::OpenUIForm(ui, id, std::move(data), true, false);
        Frames(20);
        return Form(id);
    }
    Engine::Button* ButtonAt(UGuiForm* form, const char* path) {
        Engine::Transform* t = form->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
    }
    // The events sent since the last call.
    std::vector<std::pair<std::string, json>> Sent() {
        std::vector<std::pair<std::string, json>> out(analytics->events.begin() + long(m_Seen),
                                                      analytics->events.end());
        m_Seen = analytics->events.size();
        return out;
    }
    // Among `events`, the one of that name with those properties.
    static void ExpectOnce(const std::vector<std::pair<std::string, json>>& events, const std::string& name,
                           const json& properties) {
        std::vector<json> named;
        for (const auto& [event, sent] : events)
            if (event == name) named.push_back(sent);
        ASSERT_EQ(named.size(), 1u) << name;
        EXPECT_TRUE(trackerlines::SameForms(properties, named[0])) << named[0].dump();
    }
    bool CommandLogEndsWith(const std::string& text) {
        const std::vector<std::string> entries = CommandMessageLog::ReadEntries();
        return !entries.empty() && entries.back().find(text) != std::string::npos;
    }

    std::string m_PreviousData;
    size_t m_Seen = 0;
};

TEST_F(TrackingScreensTest, EachScreenSendsItsEventWhereThePlayerReachesIt) {
    // The rating prompt, opened the first time.
    ASSERT_NE(Open(GradingGuideUI::FormId, std::function<void()>()), nullptr);
    ExpectOnce(Sent(), "rate_show", {{"record", "1"}});
    UIExtension::CloseUIForm(ui, GradingGuideUI::FormId);
    Frames(20);

    // The tracking consent guide: a hook, which sends nothing and logs its mark.
    ASSERT_NE(Open(ATTGuideDialog::FormId), nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(CommandLogEndsWith("[ad_tracking_guide_imp]"));
    UIExtension::CloseUIForm(ui, ATTGuideDialog::FormId);
    Frames(20);

    // The settings dialog's language button, then Korean chosen in the panel.
    UGuiForm* settings = Open(SettingDialog::FormId);
    ASSERT_NE(settings, nullptr);
    Sent();
    ButtonAt(settings, SettingDialog::openlanuagePanel)->Press();
    Frames(2);
    ExpectOnce(Sent(), "language_setting", {{"action", "show"}});
    auto* panel = settings->transform()
                      ->Find(SettingDialog::lanuagePanel)
                      ->gameObject()
                      ->GetComponent<SettingLanguageDialog>();
    ASSERT_NE(panel, nullptr);
    const auto korean = *SupportedLanguages::IndexOf(Framework::Language::Korean);
    panel->Buttons()[size_t(korean)]->GetComponent<Engine::Button>()->Press();
    Seconds(1.5);
    const std::vector<std::pair<std::string, json>> chosen = Sent();
    ExpectOnce(chosen, "language_record", {{"source_type", "setting"}});
    ExpectOnce(chosen, "language_setting", {{"action", "click"}, {"before_lan", "English"}});
}

}  // namespace
