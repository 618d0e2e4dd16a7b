/*
 * Checks fail counters, returns home, level positions, the level mode and step budgets against
 * preferences and small level files written to the test's own data folder. The fixture points the
 * strategy manager's seam at its own fields, so a test changes the VIP or test-group answer by
 * assigning a field between two calls. ConfigVersion supplies the version that becomes part of the
 * stored step key; without it the key uses version 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LevelFolderTest.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "match/LevelFlow.h"
#include "match/LevelStrategyManager.h"
#include "match/levels/LevelConfigData.h"
#include "match/levels/LevelConfigManager.h"

using DrelkGame::LevelFlow;
using DrelkGame::LevelStrategyManager;
using Mode = DrelkGame::LevelStrategyManager::LevelMode;

namespace {

class LevelStartAndStrategyTest : public LevelFolderTest {
  protected:
    void SetUp() override {
        LevelFolderTest::SetUp();
        // The whole seam is emptied before three hooks are set, so no other hook stays from
        // elsewhere. The lambdas capture this and read the fields when called, not now.
        LevelStrategyManager::Seam() = {};
        LevelStrategyManager::Seam().hasOldVip = [this] { return vip; };
        LevelStrategyManager::Seam().hasActiveGoldVip = [this] { return goldVip; };
        LevelStrategyManager::Seam().levelModeTestGroup = [this] { return group; };
    }
    void TearDown() override {
        // The recorder may still refer to a finished test's local, and the seam's lambdas to this
        // fixture, so both are dropped before either could be called again.
        LevelFlow::SetBackFromFailedLevelRecorder(nullptr);
        LevelStrategyManager::Seam() = {};
        // The host stays null unless a test called ConfigVersion.
        if (host) Engine::Object::DestroyImmediate(host);
        LevelFolderTest::TearDown();
    }
    // A level configuration manager whose local record has this version.
    void ConfigVersion(int version) {
        if (!host) {
            host = Engine::GameObject::Create("LevelConfig");
            // The object is inactive while the component is added, so TestMode is already set when
            // the object becomes active.
            host->SetActive(false);
            manager = host->AddComponent<DrelkGame::LevelConfigManager>();
            manager->TestMode = true;
            host->SetActive(true);
        }
        // Each call puts in a fresh record, so one test can move back and forth between versions
        // with the same manager.
        manager->localConfig = std::make_shared<DrelkGame::LevelConfigData>();
        manager->localConfig->config_version = version;
    }

    Engine::GameObject* host = nullptr;
    DrelkGame::LevelConfigManager* manager = nullptr;
    bool vip = false, goldVip = false;
    int group = -1;
};

TEST_F(LevelStartAndStrategyTest, FailCountersArePerSelectedLevelAndSurviveARestart) {
    EXPECT_EQ(LevelFlow::GetLevelFailTimes(12), 0);
    LevelFlow::AddLevelFailTimes(12);
    LevelFlow::AddLevelFailTimes(12);
    LevelFlow::AddLevelFailTimes(13);
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(Engine::Preferences::GetInt("THREE_MATCH_LEVEL_FAIL_TIMES_12", -1), 2);
    Restart();
    EXPECT_EQ(LevelFlow::GetLevelFailTimes(12), 2);
    EXPECT_EQ(LevelFlow::GetLevelFailTimes(13), 1);
    EXPECT_EQ(LevelFlow::GetLevelFailTimes(1), 0);
}

TEST_F(LevelStartAndStrategyTest, StartRunsTheRequestsOwnActionWhateverTheLevel) {
    DrelkGame::LevelGoalDialogData request;
    request.levelNum = 7;
    LevelFlow::StartLevelWithGoalData(7, request);  // no action: nothing starts, nothing breaks
    int played = 0, closed = 0;
    request.playAction = [&] { ++played; };
    request.closeAction = [&] { ++closed; };
    // The level passed here differs from the request's own 7, and the play action still runs,
    // once.
    LevelFlow::StartLevelWithGoalData(99, request);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(LevelFlow::IsNormalLookLevel(1));
    EXPECT_FALSE(LevelFlow::IsNormalLookLevel(100000));
}

TEST_F(LevelStartAndStrategyTest, BackHomeCountsReturnsAndFailedReturnsOnly) {
    int failedReturns = 0;
    LevelFlow::SetBackFromFailedLevelRecorder([&] { ++failedReturns; });
    LevelFlow::BackToMain(false);
    EXPECT_EQ(failedReturns, 0);
    EXPECT_EQ(Engine::Preferences::GetInt(LevelFlow::kGameToHomeCount, 0), 1);
    // The flag says whether the level was failed: the home counter rises on both calls, the
    // recorder runs on this one alone.
    LevelFlow::BackToMain(true);
    EXPECT_EQ(failedReturns, 1);
    EXPECT_EQ(Engine::Preferences::GetInt(LevelFlow::kGameToHomeCount, 0), 2);
    // Without a procedure the covered screen has no one to change the scene: logged, not a crash.
    Seconds(3);
    EXPECT_GE(CountLogs("no procedure to go back home"), 1);
}

TEST_F(LevelStartAndStrategyTest, PositionComesFromTheMappedFileAndIsNormalWithoutOne) {
    std::ofstream(dataDir / "TileNewLevel" / "5.json") << R"({"position": 2})";
    // Level 6 has a file without a position and level 7 has no file; both read as 0.
    std::ofstream(dataDir / "TileNewLevel" / "6.json") << R"({"tiles": []})";
    auto* strategy = LevelStrategyManager::Instance();
    EXPECT_EQ(strategy->GetPosition(5), 2);
    EXPECT_EQ(strategy->GetPosition(6), 0);
    EXPECT_EQ(strategy->GetPosition(7), 0);
}

TEST_F(LevelStartAndStrategyTest, LevelModeIsHardOnlyInTheSecondTestGroup) {
    auto* strategy = LevelStrategyManager::Instance();
    for (int g : {-1, 0, 1, 3, 6}) {
        group = g;
        EXPECT_EQ(strategy->GetLevelMode(1, true), Mode::Normal) << g;
    }
    group = 2;
    EXPECT_EQ(strategy->GetLevelMode(1, true), Mode::Hard);
    // The group alone is not enough: with false as the second argument, group 2 stays normal as
    // well.
    EXPECT_EQ(strategy->GetLevelMode(1, false), Mode::Normal);
    EXPECT_EQ(LevelStrategyManager::GetStrategyStepsOffset(9), 0);
}

TEST_F(LevelStartAndStrategyTest, StepBudgetIsKeptPerLevelAndVersionAndNeverBelowOne) {
    auto* strategy = LevelStrategyManager::Instance();
    // No level configuration: version 0 in the key.
    EXPECT_EQ(strategy->GetRealSteps(30, 0, 8, 0), 30);
    EXPECT_EQ(Engine::Preferences::GetInt("shown_steps_in_level_0_8", 0), 30);
    EXPECT_EQ(strategy->GetRealSteps(40, 0, 8, 0), 30);  // stored once, kept

    ConfigVersion(3);
    vip = goldVip = true;
    // Version 3 has no stored budget for level 8 yet, so it is worked out anew: 30 less 5 with
    // both VIP flags set.
    EXPECT_EQ(strategy->GetRealSteps(30, 0, 8, 0), 25);
    ConfigVersion(4);
    vip = goldVip = false;
    EXPECT_EQ(strategy->GetRealSteps(30, 0, 8, 0), 30);
    ConfigVersion(3);
    EXPECT_EQ(strategy->GetRealSteps(50, 0, 8, 0), 25);  // the VIP budget stays with version 3

    // A budget that VIP cuts would take to none or below still leaves one step.
    vip = goldVip = true;
    // The cut of 5 would give -1, 0, -5 and -8. Each origin gets its own level number, 104, 105,
    // 100 and 97, so no pass reads a budget stored by an earlier one.
    for (int origin : {4, 5, 0, -3}) {
        const int level = 100 + origin;
        EXPECT_EQ(strategy->GetRealSteps(origin, 0, level, 0), 1) << origin;
        EXPECT_EQ(Engine::Preferences::GetInt(LevelStrategyManager::StepsKey(3, level), 0), 1) << origin;
    }
    // The smallest origin that needs no clamping: 6 less 5 is exactly 1.
    EXPECT_EQ(strategy->GetRealSteps(6, 0, 200, 0), 1);
    // A stored budget below 1 (an older install's) is not reused.
    Engine::Preferences::SetInt(LevelStrategyManager::StepsKey(3, 300), -1);
    // 20 less 5 gives 15, so the budget was computed afresh instead of the stored -1 being raised
    // to 1.
    EXPECT_EQ(strategy->GetRealSteps(20, 0, 300, 0), 15);
}

}  // namespace
