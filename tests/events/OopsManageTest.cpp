// The oops reward's note of an interrupted rewarded ad: it survives a kill, is offered for 600 s
// to the experiment's groups from Exp_1 on, and keeps the level coins with the request they were
// at stake in, so a later interrupted ad of another placement pays nothing stale.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "events/oops/OopsManage.h"
#include "support/PlayerTestFixture.h"
#include "tracking/ABExperimentManager.h"

using namespace DrelkGame;

namespace {

constexpr const char* kDiv = "div_adcrash_optimization_0110";

class OopsManageTest : public PlayerTest {
  protected:
    void AfterStart() override {
        OopsManage::DestoryInstance();
        ABExpRow row;
        row.div = kDiv;
        ABExperimentManager::Instance().UseRows({row});
        SetGroup(ABExperimentGroup::Exp_2);
    }
    void TearDown() override {
        OopsManage::DestoryInstance();
        ABExperimentManager::DestroyInstance();
        PlayerTest::TearDown();
    }
    static void SetGroup(ABExperimentGroup g) {
        Engine::Preferences::SetInt(ABExperimentManager::ForceEnterKey(kDiv), static_cast<int>(g));
    }
    OopsManage& M() { return *OopsManage::Instance(); }
};

TEST_F(OopsManageTest, AnAdInterruptedByAKillIsOfferedForTenMinutesWithItsLevelCoins) {
    M().SetOopsRewardCount(120);
    M().SetOopsKey("KZ_level_double");
    KillAndRestart();
    clock->Advance(5 * 60);
    EXPECT_TRUE(M().CanOpenOops());
    EXPECT_EQ(M().GetOopsKey(), "KZ_level_double");
    EXPECT_EQ(M().GetOopsRewardCount(), 120);
    clock->Advance(6 * 60);
    EXPECT_FALSE(M().CanOpenOops());  // 11 minutes: nothing, the note stays
    EXPECT_EQ(M().GetOopsKey(), "KZ_level_double");
}

TEST_F(OopsManageTest, EveryReportClearsTheCoinsWithTheNoteSoAnotherPlacementPaysNothingStale) {
    M().SetOopsRewardCount(120);
    M().SetOopsKey("KZ_level_double");
    M().ResetOopsKey();  // the ad was shown
    EXPECT_EQ(M().GetOopsRewardCount(), 0);
    M().SetOopsKey("KZ_lucky_spin");  // a later ad, interrupted
    EXPECT_TRUE(M().CanOpenOops());
    EXPECT_EQ(M().GetOopsRewardCount(), 0);
    // Coins set for an ad that was never asked for stay with no later request either.
    M().SetOopsRewardCount(80);
    M().ResetOopsKey();
    M().SetOopsKey("KZ_shop_free");
    EXPECT_EQ(M().GetOopsRewardCount(), 80);  // taken by the request that follows it
    M().SetOopsKey("KZ_shop_free");
    EXPECT_EQ(M().GetOopsRewardCount(), 0);
}

TEST_F(OopsManageTest, OnlyGroupsFromExpOneOnAndAReadableTimeAreOffered) {
    M().SetOopsKey("KZ_level_double");
    for (auto [group, offered] :
         {std::pair{ABExperimentGroup::None, false}, std::pair{ABExperimentGroup::Ref, false},
          std::pair{ABExperimentGroup::Exp_1, true}, std::pair{ABExperimentGroup::Exp_2, true}}) {
        SetGroup(group);
        EXPECT_EQ(M().CanOpenOops(), offered) << static_cast<int>(group);
    }
    Settings().SetString(OopsManage::ShowAdTime, "soon");
    EXPECT_FALSE(M().CanOpenOops());
}

}  // namespace
