// The tile collect event's rules: which levels lay collect tiles, the booking of tiles through the
// steps, the phase's clock and its end, the saved record and what a kill after a booked win finds.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/time/WallClock.h"
#include "events/collect/TileCollectManager.h"
#include "foundations/constant/Constant.h"
#include "framework/datatable/DataTableComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/BoosterStore.h"
#include "player/tables/DRCollectReward.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

using M = TileCollectManager;

// AfterStart() runs again with each restart and reads level and rewardTable then, so a test that
// changes either must call Restart() before the manager sees it.
class TileCollectManagerTest : public PlayerTest {
  protected:
    void AfterStart() override {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto* table = tables->CreateDataTable<DRCollectReward>();
        // The reward rows must be in place before Init() below, since the manager's readiness and
        // its thresholds come from them.
        ASSERT_TRUE(static_cast<bool>(table->ParseData(
            rewardTable.empty() ? TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/CollectReward.txt")
                                : rewardTable,
            "CollectReward.txt")));
        // Registered before Init(), so a refresh raised while the manager starts is counted too.
        EventManager::Instance().AddEventListener(
            Constant::Event::RefreshTileCollect,
            EventDelegate(this, "refresh", [this](const EventArgs&) { ++refreshed; }));
        // Dropping the old instance makes Init() work from the stored record instead of what the
        // previous start left in memory.
        M::DestroyInstance();
        // Set before Init() because a phase that opens during the start takes the current match
        // level as its opening level, which then decides the parity of the collect levels.
        PuzzleMatchManager::SetCurrentLevel(level);
        C().Init();
    }
    void TearDown() override {
        M::DestroyInstance();
        PlayerTest::TearDown();
    }
    static M& C() { return M::Instance(); }
    static void SetLevel(int l) { PuzzleMatchManager::SetCurrentLevel(l); }
    // The step's threshold: tiles from the phase's start to the end of step `s`.
    static int Threshold(int s) { return C().needUpNumList[static_cast<size_t>(s)]; }
    // The raw text of the record as the settings hold it; empty means that no record was stored.
    std::string Stored() { return Settings().GetString(M::Tile_Colloct_KEY, ""); }

    // The match level given to the next start. At 30 a first start has collect tiles on its own
    // level.
    int level = 30;
    int refreshed = 0;
    // Empty stands for the shipped table file; other text is parsed in its place at the next
    // start.
    std::string rewardTable;
};

TEST_F(TileCollectManagerTest, TheShippedTableHasItsTwentyFiveStepsAndTheirThresholds) {
    ASSERT_TRUE(C().TableReady());
    // One entry more than the steps: index 0 holds 0, and index s holds the tiles needed from the
    // phase's start to finish step s.
    ASSERT_EQ(C().needUpNumList.size(), 26u);
    EXPECT_EQ(C().needUpNumList[0], 0);
    EXPECT_EQ(C().needUpNumList[1], C().LevelNeedFish(1));
    EXPECT_EQ(C().maxCollect, Threshold(25));
    EXPECT_EQ(C().LevelNeedFish(0), C().LevelNeedFish(1)) << "0 is the current step";
    // Step 26 is the state after the last step and has no row, so the need falls back to 100 and
    // rewards and icon come back empty.
    EXPECT_EQ(C().LevelNeedFish(26), 100);
    EXPECT_TRUE(C().GetRewardList(26).empty());
    // Starts as true so that the false expected below proves RewardIcon() writes the flag even
    // when it finds no icon.
    bool box = true;
    EXPECT_EQ(C().RewardIcon(26, box), "");
    EXPECT_FALSE(box);
    EXPECT_EQ(C().RewardIcon(1, box), "Sprites/Item/IconM/Coin");
    EXPECT_FALSE(box);
    EXPECT_EQ(C().RewardIcon(25, box), "FantasyPass/box05");
    EXPECT_TRUE(box);
}

TEST_F(TileCollectManagerTest, LevelsLayCollectTilesEverySecondLevelFromTheOpeningOneAndAllFrom230) {
    // First start at 30 without a record: the parity counts from 30, the record stays unopened.
    EXPECT_EQ(C().TileCollectOpenLevel(), 30);
    EXPECT_EQ(C().tileCollectData.phase, 0);
    EXPECT_TRUE(Stored().empty()) << "a new record is not saved yet";
    struct Case {
        int level;
        bool collect;
    };
    // Counted from 30, level 32 is 2 away and lays tiles, while 229 is 199 away and does not. From
    // 230 on the parity no longer matters, so 231 lays them too.
    for (const Case& c : {Case{30, true}, Case{31, false}, Case{32, true}, Case{34, true}, Case{229, false},
                          Case{230, true}, Case{231, true}, Case{21, false}}) {
        SetLevel(c.level);
        EXPECT_EQ(C().HasCollect(true), c.collect) << "level " << c.level;
    }
    // A phase opened at 22: 22, 24 and 26 lay them, 23 and 25 not; after winning 24 (now at 25)
    // the level just won is judged.
    C().SetTileCollectOpenLevel(22);
    for (const Case& c : {Case{22, true}, Case{23, false}, Case{24, true}, Case{25, false}, Case{26, true}}) {
        SetLevel(c.level);
        EXPECT_EQ(C().HasCollect(true), c.collect) << "level " << c.level;
    }
    SetLevel(25);
    // Passing false judges the level below the current one: 25 - 1 = 24, an even distance of 2
    // from the opening level 22.
    EXPECT_TRUE(C().HasCollect(false));
}

TEST_F(TileCollectManagerTest, BookingClimbsTheStepsAndCompletingThePhaseCountsTheStepsLeft) {
    int stepNum = -1;
    // Crossing two thresholds: 2 steps, the excess over the second one left in the step.
    C().GmSetInfo(3, 1);
    // One tile into step 3 the phase total is Threshold(2) + 1, so this difference finishes steps
    // 3 and 4 exactly. The 2 tiles added in the call are what remains in step 5.
    const int toStep5 = Threshold(4) - (Threshold(2) + 1);
    EXPECT_EQ(C().CanUpLevel(toStep5 + 2, stepNum), 2);
    EXPECT_EQ(C().GetCurrentStep(), 5);
    EXPECT_EQ(stepNum, 2);
    EXPECT_EQ(C().LevelNum(), 2);
    EXPECT_EQ(C().TileCollectOverStep(), 5);
    EXPECT_FALSE(C().TileCollectOver());
    // Within a step: 0.
    EXPECT_EQ(C().CanUpLevel(1, stepNum), 0);
    EXPECT_EQ(stepNum, 3);

    struct Case {
        int fromStep, passed, step;
    };
    // Completing from step 25 returns 0 and stays at 25, whereas from an earlier step the result
    // is 26 minus that step, as in 26 - 10 = 16. A result of 0 can therefore mean a finished
    // phase, and TileCollectOver() tells the two apart.
    for (const Case& c : {Case{25, 0, 25}, Case{24, 2, 26}, Case{10, 16, 26}}) {
        // Cleared first, so that the flag checked below was set by this case's own booking and not
        // left by the one before.
        C().SetTileCollectOver(false);
        C().GmSetInfo(c.fromStep, 0);
        EXPECT_EQ(C().CanUpLevel(C().maxCollect, stepNum), c.passed) << "from step " << c.fromStep;
        EXPECT_EQ(C().GetCurrentStep(), c.step);
        // However large the excess, the count within the step stops at step 25's need.
        EXPECT_EQ(stepNum, C().LevelNeedFish(25));
        EXPECT_TRUE(C().TileCollectOver());
        EXPECT_EQ(C().TileCollectOverStep(), c.step);
        EXPECT_FALSE(C().IsCollectEnable()) << "a complete phase is over";
    }
    // Exactly the last threshold still counts as collected within the phase; beyond it does not.
    C().tileCollectData.collectNum = C().maxCollect;
    EXPECT_TRUE(C().HasCollectNum());
    C().tileCollectData.collectNum = C().maxCollect + 1;
    EXPECT_FALSE(C().HasCollectNum());
    // The step's completion warning of the continue offers.
    C().GmSetInfo(2, C().LevelNeedFish(2) - 3);
    // Step 2 is 3 tiles short: 2 more leave it open, and 3 reach its need exactly, which already
    // counts as completing it.
    EXPECT_FALSE(C().ShowCollectProgressContinue(2));
    EXPECT_TRUE(C().ShowCollectProgressContinue(3));
}

TEST_F(TileCollectManagerTest, TheRecordIsCompactJsonInItsKeyOrderAndTheFirstTapOpensTheFirstPhase) {
    // The clock takes microseconds; the LL keeps the product in 64 bits, as it would overflow a
    // 32-bit int.
    clock->SetUtcMicros(1'800'000'000LL * 1'000'000);
    EXPECT_TRUE(C().FirstOpen());
    EXPECT_FALSE(C().FirstOpen()) << "only the first";
    // The whole string is compared, so renaming, adding or reordering a key breaks this line. No
    // save is called here: FirstOpen() stores the record itself.
    EXPECT_EQ(Stored(), R"({"phase":1,"collectNum":0,"openTime":1800000000,"stepNum":0,"step":1})");
    KillAndRestart();
    EXPECT_EQ(C().tileCollectData.phase, 1);
    EXPECT_EQ(C().tileCollectData.openTime, 1'800'000'000);
    // A start that resumes a running phase does not report a new one.
    EXPECT_FALSE(C().NewPhase);
}

TEST_F(TileCollectManagerTest, TheLeftTimeReadsHoursUpToADayThenDaysAndTheExpiredTextAfter) {
    clock->SetUtcMicros(1'800'000'000LL * 1'000'000);
    C().FirstOpen();
    struct Case {
        int64_t left;
        const char* text;
    };
    // Exactly 86400 s still reads as hours; one second more switches to days and hours.
    for (const Case& c :
         {Case{86400, "24:00:00"}, Case{86401, "1d 0h"}, Case{5, "00:00:05"}, Case{432000, "5d 0h"}}) {
        // The cases also step back in time, as 86401 s left is earlier than 86400 s left, so the
        // game clock is forgotten before the wall clock is set.
        ForgetGameClock();
        clock->SetUtcMicros((1'800'000'000LL + M::PhaseSeconds - c.left) * 1'000'000);
        EXPECT_EQ(C().HasLeftTime(), c.left);
        EXPECT_EQ(C().GetLeftTime(), c.text) << c.left << " s left";
    }
    // The last case left 432000 s, which is 86400 * 5, so this lands one second past the phase's
    // end.
    clock->Advance(86400.0 * 5 + 1);
    EXPECT_NE(C().GetLeftTime().find(M::ExpiredTextKey), std::string::npos) << "the expired text's entry";
}

TEST_F(TileCollectManagerTest, APhaseThatEndedWhileClosedShowsItsEndOnceAndTheNextOpensAtStart) {
    clock->SetUtcMicros(1'800'000'000LL * 1'000'000);
    C().FirstOpen();
    int stepNum = 0;
    // From an empty phase this finishes six steps and leaves one tile in the seventh.
    C().CanUpLevel(Threshold(6) + 1, stepNum);  // step 7
    clock->Advance(static_cast<double>(M::PhaseSeconds) - 1);
    EXPECT_TRUE(C().IsCollectEnable());
    // The end is exclusive: with 1 s left the event runs, with 0 s left it is closed.
    clock->Advance(1);
    EXPECT_FALSE(C().IsCollectEnable());
    level = 41;
    Restart();
    EXPECT_TRUE(C().NewPhase);
    EXPECT_TRUE(C().TileCollectOver()) << "its end was not shown yet";
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(C().tileCollectData.phase, 2);
    EXPECT_EQ(C().GetCurrentStep(), 1);
    // The clock stands exactly on the old phase's end, so the new opening time is the old one plus
    // a full phase.
    EXPECT_EQ(C().tileCollectData.openTime, 1'800'000'000 + M::PhaseSeconds);
    EXPECT_EQ(C().TileCollectOpenLevel(), 41);
    EXPECT_EQ(C().TileCollectOverStep(), 7) << "the ended phase's step stays for its over dialog";
    // The home page shows it: the ended phase is the previous one.
    C().TileOverState(1);
    EXPECT_FALSE(C().TileCollectOver());
    EXPECT_EQ(C().TileCollectOverPhase(), 1);

    // A phase completed and shown before the restart: the next opens without an over flag.
    C().GmSetInfo(25, 0);
    C().CanUpLevel(C().LevelNeedFish(25), stepNum);
    // Here the ended phase is still the current one, hence 0, where the call above passed 1 for
    // the previous phase.
    C().TileOverState(0);
    // The clock has not moved since phase 2 opened, so it is completion, not time, that makes this
    // start open phase 3.
    Restart();
    EXPECT_TRUE(C().NewPhase);
    EXPECT_FALSE(C().TileCollectOver());
    EXPECT_EQ(C().tileCollectData.phase, 3);
}

TEST_F(TileCollectManagerTest, AWinsBookingPaysItsStepsInTheWinsWriteAndAKillFindsThemOnce) {
    clock->SetUtcMicros(1'800'000'000LL * 1'000'000);
    C().FirstOpen();
    C().GmSetInfo(1, C().LevelNeedFish(1) - 2);
    const int coinsBefore = Model().CoinCount;
    const int gloves = BoosterStore::GetBoosterCount(BoosterType::Gloves);
    // Won level 30 (the match level is now 31): its 6 tiles pass step 1 (100 coins) and step 2 (one
    // pair of gloves) is reached.
    SetLevel(31);
    EXPECT_FALSE(C().BookWin(0)) << "no tiles, no booking";
    // Step 1 is 2 tiles short, so 2 of the 6 finish it and the other 4 carry into step 2.
    ASSERT_TRUE(C().BookWin(6));
    ASSERT_TRUE(C().PendingBooking().has_value());
    const M::Booking b = *C().PendingBooking();
    EXPECT_EQ(b.oldStep, 1);
    EXPECT_EQ(b.oldStepNum, C().LevelNeedFish(1) - 2);
    EXPECT_EQ(b.passed, 1);
    EXPECT_EQ(b.stepNum, 4);
    EXPECT_EQ(C().ShownStep(), 1) << "the bar starts from before the booking";
    EXPECT_EQ(Model().CoinCount, coinsBefore + 100);
    // Nothing saves between the booking and this kill, so the coins and the new step must have
    // reached the disk through BookWin() itself.
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, coinsBefore + 100) << "paid once, kept";
    // Step 2 was entered but not finished, so its gloves are not paid yet.
    EXPECT_EQ(BoosterStore::GetBoosterCount(BoosterType::Gloves), gloves);
    EXPECT_EQ(C().GetCurrentStep(), 2);
    EXPECT_EQ(C().LevelNum(), 4);
    EXPECT_FALSE(C().PendingBooking().has_value()) << "nothing left to show after a kill";
    // A level without collect tiles books nothing.
    SetLevel(32);
    // At match level 32 the level just won is 31, an odd distance from the opening level 30.
    EXPECT_FALSE(C().BookWin(6));
    EXPECT_EQ(C().LevelNum(), 4);
    // Step 2 and 3 passed together: their rewards merged, paid once.
    SetLevel(33);
    // Step 2 already holds 4 tiles, so this sum ends exactly on step 3's threshold, which is
    // enough to pass it.
    ASSERT_TRUE(C().BookWin(C().LevelNeedFish(2) - 4 + C().LevelNeedFish(3)));
    EXPECT_EQ(C().PendingBooking()->passed, 2);
    EXPECT_EQ(BoosterStore::GetBoosterCount(BoosterType::Gloves), gloves + 1);
    EXPECT_EQ(Model().CoinCount, coinsBefore + 100 + 150);
}

TEST_F(TileCollectManagerTest, CompletingFromTheLastStepPaysItOnceAndTheEventCloses) {
    clock->SetUtcMicros(1'800'000'000LL * 1'000'000);
    C().FirstOpen();
    C().GmSetInfo(25, 0);
    const int diamonds = Model().DiamondCount;
    // Book() is called directly, without BookWin()'s refusal of levels that lay no tiles.
    const M::Booking b = C().Book(C().LevelNeedFish(25) + 5);
    // Nothing counts as passed when the phase completes from step 25, yet its rewards are due, so
    // payment cannot depend on this number alone.
    EXPECT_EQ(b.passed, 0);
    EXPECT_EQ(Model().DiamondCount, diamonds + 50) << "step 25's rewards";
    EXPECT_FALSE(C().IsCollectEnable());
    KillAndRestart();
    EXPECT_EQ(Model().DiamondCount, diamonds + 50);
    // The end was never shown through TileOverState(), so its flag stays set alongside the new
    // phase.
    EXPECT_TRUE(C().TileCollectOver());
    EXPECT_TRUE(C().NewPhase) << "the next start opens the next phase";
}

TEST_F(TileCollectManagerTest, AnUnreadableRecordIsKeptAsideAndAFreshOneStarts) {
    Settings().SetString(M::Tile_Colloct_KEY, R"({"phase":"two","collectNum":3})");
    Settings().Save();
    Restart();
    EXPECT_EQ(C().tileCollectData, M::TileCollectData());
    EXPECT_EQ(Settings().GetString(std::string(M::Tile_Colloct_KEY) + ".unreadable", ""),
              R"({"phase":"two","collectNum":3})");
    EXPECT_EQ(CountLogs("does not read"), 1);
    // Steps run from 1 to 26, with 26 for a completed phase, so 0 and 27 sit just outside the
    // range.
    for (const char* bad : {"", "[]", "not json", R"({"step":0})", R"({"step":27})", R"({"openTime":-5})"})
        EXPECT_FALSE(M::TileCollectData::FromJson(bad).has_value()) << bad;
}

TEST_F(TileCollectManagerTest, ATableOfOtherThanTwentyFiveRowsKeepsTheEventOff) {
    // Both rows are well formed; it is the row count alone that keeps the event off.
    rewardTable =
        "#|CollectReward: short\n#|Id|NeedFish|Reward|RewardIcon\n#|int|int|string|string\n"
        "|1|10|3:100|-1.0\n|2|20|2:5|box01\n";
    Restart();
    EXPECT_FALSE(C().TableReady());
    EXPECT_FALSE(C().IsCollectEnable());
    // The start level is 30, which lays tiles with the full table, so the false here comes from
    // the table.
    EXPECT_FALSE(C().HasCollect(true));
    EXPECT_EQ(CountLogs("has 2 rows, not 25"), 1);
    EXPECT_TRUE(Stored().empty()) << "nothing saved, nothing lost";
}

}  // namespace
