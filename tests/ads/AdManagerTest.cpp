#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "services/ServiceLocator.h"
#include "services/ads/AdMediation.h"
#include "services/core/ServiceSettings.h"
#include "support/EngineTest.h"

namespace DrelkGame {
namespace {

// The rewarded ads of the local mediation service through the ad manager: a load of 1 s, a show
// of 0.3 s, the reward 15 s after the ad is on screen, closed 0.5 s later.
class AdManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Services::ServiceSettings::Reset();
        Services::ServiceLocator::Reset();
        Services::ServiceSettings::Set("ads", "mediationSdkKey", "local-test-key");
        AdManager::Instance().rewardedAdPlayer = nullptr;
        AdManager::Instance().Init();
        Seconds(1);
    }
    void TearDown() override {
        AdManager::Instance().ClearRewardCallback("KZ_fill_live");
        Services::ServiceLocator::Reset();
        Services::ServiceSettings::Reset();
        EngineTest::TearDown();
    }
    static void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
};

// A second tap on an ad button while the first ad is on its way (or showing) must not cost the
// reward of the ad the player watches: its own attempt to show fails as "already showing".
TEST_F(AdManagerTest, ASecondRequestDuringAShowDoesNotLoseTheReward) {
    struct Case {
        const char* name;
        bool readyFirst;     // the first ad was loaded before the tap
        double secondAfter;  // seconds from the first tap to the second
    };
    for (Case c : {Case{"loaded, second tap before it shows", true, 0.1},
                   Case{"loaded, second tap while it shows", true, 3.0},
                   Case{"not loaded, second tap while it loads", false, 0.5},
                   Case{"not loaded, second tap while it shows", false, 5.0}}) {
        SCOPED_TRACE(c.name);
        auto& ads = Services::ServiceLocator::Ads();
        if (c.readyFirst) {
            ads.LoadRewardedAd(AdManager::kRewardedAdUnit);
            Seconds(1.5);
            ASSERT_TRUE(ads.IsRewardedAdReady(AdManager::kRewardedAdUnit));
        }
        int paid = 0;
        AdManager::Instance().ShowRewardedAD(
            "KZ_fill_live", [&] { ++paid; }, true);
        Seconds(c.secondAfter);
        AdManager::Instance().ShowRewardedAD(
            "KZ_fill_live", [&] { ++paid; }, true);
        Seconds(40);
        EXPECT_EQ(paid, 1);
        EXPECT_FALSE(AdManager::Instance().HasPendingReward());
    }
}

// What the player does not earn is not paid: an ad that cannot load pays nothing and leaves no
// reward waiting for a later ad.
TEST_F(AdManagerTest, AnAdThatNeverShowsPaysNothingLater) {
    Services::ServiceSettings::Set("ads", "fillRate", 0.0);
    int paid = 0;
    AdManager::Instance().ShowRewardedAD(
        "KZ_fill_live", [&] { ++paid; }, true);
    Seconds(5);
    EXPECT_FALSE(AdManager::Instance().HasPendingReward());
    Services::ServiceSettings::Set("ads", "fillRate", 1.0);
    AdManager::Instance().ShowRewardedAD(
        "KZ_fill_live", [&] { paid += 10; }, true);
    Seconds(40);
    EXPECT_EQ(paid, 10);
}

}  // namespace
}  // namespace DrelkGame
