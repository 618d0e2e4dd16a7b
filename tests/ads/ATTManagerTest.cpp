// The tracking prompt's day counters and its two answer paths, with the reward granted once and
// saved with its mark before the dialog shows.
#include <gtest/gtest.h>

#include "ads/ATTGuideDialog.h"
#include "ads/ATTManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "foundations/time/TimeUtility.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

class ATTManagerTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        clock->SetUtcMicros(int64_t(1798000000) * 1000000);
        shown.clear();
        ATTManager::ShowGrantedReward = [this](int32_t coins) { shown.push_back(coins); };
    }
    void TearDown() override {
        ATTManager::ShowGrantedReward = nullptr;
        ATTManager::DestroyInstance();
        PlayerTest::TearDown();
    }
    static int Pref(const char* key) { return Engine::Preferences::GetInt(key, 0); }
    void NextDay() { clock->SetUtcMicros(clock->UtcMicros() + int64_t(86400) * 1000000); }
    std::vector<int32_t> shown;
};

TEST_F(ATTManagerTest, TheDailyCountersStartOverOnANewDay) {
    ATTManager& att = ATTManager::Instance();
    att.Init();
    EXPECT_EQ(Pref(ATTManager::EnterGameCount), 1);
    EXPECT_EQ(Engine::Preferences::GetString(ATTManager::ATTShowTime, ""),
              std::to_string(TimeUtility::GetNowUnixSeconds()));
    EXPECT_FALSE(att.HomeGetAttreward());
    att.Init();  // the second start of the day: true once
    EXPECT_TRUE(att.HomeGetAttreward());
    EXPECT_FALSE(att.HomeGetAttreward());
    NextDay();
    att.Init();
    EXPECT_EQ(Pref(ATTManager::EnterGameCount), 1);
    EXPECT_EQ(Pref(ATTManager::EnterGameState), 0);
    att.AddCanydGameToHomeCount();  // the day's first return from a level
    EXPECT_TRUE(att.HomeGetAttreward());
    // The counters use the design's keys.
    EXPECT_EQ(Pref("CanydGameToHome"), 1);
    att.SetTaskShow();
    att.SetTaskShow();
    EXPECT_FALSE(att.GetTaskShowTimes());
    EXPECT_EQ(Pref("TaskShowTime"), 2);
}

TEST_F(ATTManagerTest, BothAnswerPathsPayThreeHundredCoinsOnceAndSaveItWithTheMark) {
    ATTManager& att = ATTManager::Instance();
    const int32_t coins = Model().CoinCount;
    // Denied and too old a system change nothing.
    att.HandleATTRequestAuthorization(ATTAuthorizationStatus::ATTAuthorizationStatusDenied);
    att.HandleATTRequestAuthorization(std::string("-1"));
    att.HandleATTRequestAuthorization(std::string("not a number"));
    EXPECT_EQ(Model().CoinCount, coins);
    EXPECT_TRUE(shown.empty());
    // The text answer "3": paid and marked, in one write, before the dialog.
    att.HandleATTRequestAuthorization(std::string("3"));
    EXPECT_EQ(shown, std::vector<int32_t>{300});
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, coins + 300);
    EXPECT_EQ(Pref(ATTManager::HasShowATTDialogKey), 1);
    // Neither path pays again.
    ATTManager::Instance().HandleATTRequestAuthorization(std::string("3"));
    ATTManager::Instance().HandleATTRequestAuthorization(
        ATTAuthorizationStatus::ATTAuthorizationStatusAuthorized);
    EXPECT_EQ(Model().CoinCount, coins + 300);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ATTManagerTest, TheStatusPathKeepsTheCacheTypeAndTheRewardWindowEndsAfterTwoDays) {
    ATTManager& att = ATTManager::Instance();
    Engine::Preferences::SetString(ATTManager::AttCacheType, "home");
    att.HandleATTRequestAuthorization(ATTAuthorizationStatus::ATTAuthorizationStatusDenied);
    EXPECT_EQ(att.ShowTypeStr, "home");
    EXPECT_EQ(Pref(ATTManager::HasShowATTDialogKey), 0);
    Settings().SetString("registTime", std::to_string(TimeUtility::GetNowUnixSeconds() - 4 * 86400));
    EXPECT_FALSE(att.CanGetATTReward(true));
    EXPECT_TRUE(att.CanGetATTReward(false));
    att.HandleATTRequestAuthorization(ATTAuthorizationStatus::ATTAuthorizationStatusAuthorized);
    EXPECT_FALSE(att.CanGetATTReward(false));
}

// The guide's start button asks the platform's prompt (here its stand-in, answering "authorized"):
// the coins and the mark come in one write, once, however often the button is tapped.
TEST_F(ATTManagerTest, TheGuidesStartAsksThePromptAndAnAllowPaysOnce) {
    const int32_t coins = Model().CoinCount;
    auto* guide = Engine::GameObject::CreateUI("ATTGuide")->AddComponent<ATTGuideDialog>();
    guide->OnClickStart();
    Seconds(1.5);
    EXPECT_EQ(shown, std::vector<int32_t>{300});
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, coins + 300);
    EXPECT_EQ(Pref(ATTManager::HasShowATTDialogKey), 1);
    EXPECT_EQ(Pref(ATTManager::AttCachestate), 0);
    guide = Engine::GameObject::CreateUI("ATTGuide")->AddComponent<ATTGuideDialog>();
    guide->OnClickStart();
    Seconds(1.5);
    EXPECT_EQ(Model().CoinCount, coins + 300);
    EXPECT_EQ(shown.size(), 1u);
}
