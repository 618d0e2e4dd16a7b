// The rating prompt: when it is due, its answers and counters, and the older store hand-over.
#include <gtest/gtest.h>

#include "framework/setting/SettingComponent.h"
#include "guides/GuideFixture.h"
#include "guides/rating/GradingGuideUI.h"
#include "guides/rating/GuideNative.h"
#include "guides/rating/ScoreGuideHelper.h"

using namespace DrelkGame;

// Checks the rating prompt through stored counters, simulated seconds and the recorded list of
// native calls. The due check needs no form, only a switch text, an app version and a time. The
// form test opens the prompt from the one table row loaded here, lights stars and submits. The
// call list is static, so it is emptied before a test compares it exactly.
class RatingPromptTest : public GuideTest {
  protected:
    void AfterStart() override {
        GuideTest::AfterStart();
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DRUIForm>();
        TestSupport::LoadUIFormRows("|10012|ScoreGuideUI|Dialog|0|false|false|false\n");
        provider->Add(GradingGuideUI::FormId, "ui", "ScoreGuideUI");
        GuideNative::Calls().clear();
    }
    static std::string Switch(int version, bool show) {
        return R"({"ios":{"version":0,"should_show":false},"android":{"version":)" + std::to_string(version) +
               R"(,"should_show":)" + (show ? "true" : "false") + "}}";
    }
    // An unreadable switch text and a prompt that is not due both give false here, so the table
    // below cannot tell them apart.
    bool Due(const std::string& config, int32_t app, int64_t now) {
        bool readable = false;
        const bool due = GradingGuideUI::IsDue(config, app, now, readable);
        return readable && due;
    }
    GradingGuideUI* Prompt() { return dynamic_cast<GradingGuideUI*>(Form(GradingGuideUI::FormId)); }
};

TEST_F(RatingPromptTest, TheSwitchAndTheCountersDecide) {
    struct Case {
        std::string config;
        int32_t app;
        bool due;
    };
    // The app version must be strictly below the switch version: 139 is due for 140, while 140 is
    // not. should_show overrides that comparison. The text without an ios part gives false even
    // with should_show true.
    const Case cases[] = {
        {Switch(0, false), 136, false},  // the default never shows
        {Switch(140, false), 139, true},
        {Switch(140, false), 140, false},
        {Switch(140, false), 1310, false},
        {Switch(0, true), 1310, true},
        {"{\"android\":{\"version\":9,\"should_show\":true}}", 1, false},
        {"not json", 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Due(c.config, c.app, 1000000), c.due) << c.config << " " << c.app;
    // One "later" at T holds it back until T + 86400; a second ends it.
    const int64_t T = 2000000000;
    Settings().SetString(GradingGuideUI::PREFSKEY_TIMESTAMP, std::to_string(T));
    Settings().SetInt(GradingGuideUI::PREFSKEY_LATER_COUNT, 1);
    EXPECT_FALSE(Due(Switch(0, true), 1, T + 86399));
    EXPECT_TRUE(Due(Switch(0, true), 1, T + 86400));
    Settings().SetInt(GradingGuideUI::PREFSKEY_LATER_COUNT, 2);
    EXPECT_FALSE(Due(Switch(0, true), 1, T + 10 * 86400));
}

TEST_F(RatingPromptTest, ThreeStarsThankAndCloseFiveStarsGoToTheStore) {
    for (int stars : {3, 5}) {
        // The three star pass leaves the count at 1, which would fail the zero check of the second
        // pass.
        Settings().SetInt(GradingGuideUI::PREFSKEY_SUBMIT_COUNT, 0);
        int closed = 0;
        UIExtension::OpenUIForm(ui, GradingGuideUI::FormId,
                                std::any(std::function<void()>([&] { ++closed; })), true, false);
        Seconds(0.3);
        GradingGuideUI* prompt = Prompt();
        ASSERT_NE(prompt, nullptr);
        prompt->OnSubmitButton();  // no star yet: nothing
        EXPECT_EQ(Settings().GetInt(GradingGuideUI::PREFSKEY_SUBMIT_COUNT, 0), 0);
        prompt->OnLightStar(stars);
        prompt->OnSubmitButton();
        EXPECT_EQ(Settings().GetInt(GradingGuideUI::PREFSKEY_SUBMIT_COUNT, 0), 1);
        if (stars == 3) {
            // After three stars the form is still there at 1.9 s and has closed by 2.1 s.
            Seconds(1.9);
            EXPECT_NE(Prompt(), nullptr);
            Seconds(0.2);
            EXPECT_EQ(closed, 1);
        } else {
            EXPECT_EQ(closed, 0);
            // The list is not cleared between passes, so this also shows that three stars made no
            // native call.
            EXPECT_EQ(GuideNative::Calls(), std::vector<std::string>{"ScoreInApp"});
        }
        Frames(2);
        EXPECT_EQ(Prompt(), nullptr);
    }
}

TEST_F(RatingPromptTest, TheStoreHandOverHappensOncePerInstallation) {
    int closed = 0;
    ScoreGuideHelper::Show([&] { ++closed; });
    ScoreGuideHelper::Show([&] { ++closed; });
    // Two calls reach the store once, and one callback has run between them.
    EXPECT_EQ(GuideNative::Calls(), std::vector<std::string>{"JumpToGPStore"});
    EXPECT_EQ(closed, 1);
}
