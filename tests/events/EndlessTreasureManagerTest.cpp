// The endless treasure's rules on the engine's clock: the gate, the open window and the rest, the
// looping chain and its milestones, the daily checks across local midnight, and claims that a kill
// right after finds once.
#include <gtest/gtest.h>

#include "engine/time/WallClock.h"
#include "events/treasure/EndlessTreasureManager.h"
#include "framework/datatable/DataTableComponent.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "player/item/BoosterStore.h"
#include "player/tables/DRShop.h"
#include "support/PlayerTestFixture.h"
#include "support/UtcZone.h"
#include "themes/vibe/VibeThemeManager.h"

using namespace DrelkGame;

namespace {

constexpr double kHour = 3600;

class EndlessTreasureManagerTest : public PlayerTest {
  protected:
    // The singletons are dropped here so that the next Instance() call builds a manager from the
    // saved preferences and not from an earlier start's memory. The shop table is loaded before
    // that, because the bought packs are rows of it.
    void AfterStart() override {
        auto* shop = Framework::Components::Get<Framework::DataTableComponent>()->CreateDataTable<DRShop>();
        ASSERT_TRUE(static_cast<bool>(shop->ParseData(
            TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/Shop.txt"), "Shop.txt")));
        EndlessTreasureManager::DestoryInstance();
        VibeThemeManager::DestroyInstance();
        LevelDialogServices::Get().Clear();
        // Nothing is granted inside this call. The shop row and source are recorded and the
        // success callback is parked in pendingGrant, so the test decides when the purchase is
        // delivered.
        LevelDialogServices::Get().buyProduct = [this](const DRShop& row, int source,
                                                       std::function<void()> granted, std::function<void()>) {
            bought.push_back({row.Id(), source});
            pendingGrant = std::move(granted);
        };
    }
    // The services hold a lambda that captures this fixture, so they are cleared before the base
    // class takes the rest down.
    void TearDown() override {
        EndlessTreasureManager::DestoryInstance();
        VibeThemeManager::DestroyInstance();
        LevelDialogServices::Get().Clear();
        PlayerTest::TearDown();
    }
    EndlessTreasureManager& M() { return *EndlessTreasureManager::Instance(); }
    // A player at level 40 who has played on three days: the first cycle opens at this Init.
    void OpenFirstCycle() {
        // The order matters: the level and the first active day must be in place before Init,
        // which decides whether a cycle opens. Nothing is called on the day between, so the gate
        // counts days elapsed since the first one, not days visited.
        PuzzleMatchManager::SetCurrentLevel(40);
        VibeThemeManager::Instance().GetActiveDay();  // day 1
        clock->Advance(48 * kHour);
        M().Init();
        ASSERT_TRUE(M().IsActive());
    }
    // Works as a collect only while the current pack is a free one. On a bought pack the same
    // Purchase call goes to the buyProduct service and pays nothing by itself.
    void CollectFree() {
        const int current = M().Data.GetChainIndex(0);
        M().Purchase(current, {});
    }
    // The raw stored text, not the manager's copy in memory.
    std::string Saved() { return Engine::Preferences::GetString(EndlessTreasureManager::DataKey); }

    struct Buy {
        int shopId, source;
    };
    std::vector<Buy> bought;
    std::function<void()> pendingGrant;
    UtcZone utc;
};

// Both conditions have to hold at the same Init: level 40 fails on day 1, and day 3 fails at level
// 32. Level 33 on day 3 is the first combination that opens.
TEST_F(EndlessTreasureManagerTest, TheFirstCycleWaitsForLevelThirtyThreeAndThreeActiveDays) {
    PuzzleMatchManager::SetCurrentLevel(40);
    VibeThemeManager::Instance().GetActiveDay();
    M().Init();  // day 1
    EXPECT_FALSE(M().IsActive());
    // A start of zero means that no cycle has begun.
    EXPECT_EQ(M().Data.cycleStartTicks, 0);
    EXPECT_EQ(M().time, EndlessTreasureManager::FirstWaitSeconds);
    clock->Advance(48 * kHour);
    PuzzleMatchManager::SetCurrentLevel(32);
    M().Init();  // day 3 but below level 33
    EXPECT_FALSE(M().IsActive());
    PuzzleMatchManager::SetCurrentLevel(33);
    M().Init();
    EXPECT_TRUE(M().IsActive());
    EXPECT_GT(M().Data.cycleStartTicks, 0);
}

// Walks the edges of one cycle, measured from its start. At 95 h one hour is left, at exactly 96 h
// it is closed, at 132 h less one second it still rests, and at 132 h the next cycle begins.
TEST_F(EndlessTreasureManagerTest, OpenFor96HoursRestingTo132AndANewCycleAfter) {
    OpenFirstCycle();
    const int64_t start = M().Data.cycleStartTicks;
    CollectFree();
    CollectFree();
    const int collected = M().Data.collectedCount;
    ASSERT_EQ(collected, 2);
    clock->Advance(95 * kHour);
    M().Init();
    EXPECT_TRUE(M().IsActive());
    // 96 h less 95 h leaves 3600 seconds.
    EXPECT_EQ(M().GetLeftTime(), 3600);
    clock->Advance(1 * kHour);
    M().Init();
    EXPECT_FALSE(M().IsActive());  // resting: the counts stay
    EXPECT_EQ(M().GetLeftTime(), -1);
    EXPECT_EQ(M().Data.collectedCount, collected);
    // 96 h have passed, so this lands on 131:59:59, the last second of the rest.
    clock->Advance(36 * kHour - 1);
    M().Init();
    EXPECT_FALSE(M().IsActive());
    clock->Advance(1);
    M().Init();
    EXPECT_TRUE(M().IsActive());
    // A new cycle takes a later start and clears the counts, the chain and the milestone flags,
    // all of which the rest had left alone.
    EXPECT_GT(M().Data.cycleStartTicks, start);
    EXPECT_EQ(M().Data.collectedCount, 0);
    EXPECT_EQ(M().Data.chainPosition, 0);
    EXPECT_FALSE(M().Data.IsMilestoneClaimed(0));
}

// The chain runs free, free, bought, three times over. Ten steps go once round the nine packs and
// one further, so the last step is the first free pack again.
TEST_F(EndlessTreasureManagerTest, TheChainLoopsItsNinePacksAndPaysEachFreeOneWithItsStepInOneSave) {
    OpenFirstCycle();
    const int diamonds = Model().DiamondCount;
    std::vector<bool> free;
    for (int step = 0; step < 10; ++step) {
        free.push_back(M().HasFreeReward());
        // A free pack is paid inside Purchase. A bought one only asks for the purchase, and the
        // chain moves when OnPackPurchased reports the delivery.
        if (M().HasFreeReward()) {
            CollectFree();
        } else {
            M().Purchase(M().Data.GetChainIndex(0), {});
            ASSERT_TRUE(pendingGrant);
            // The delivery comes before the parked callback. The final position of 10 shows that
            // the callback adds no step of its own.
            M().OnPackPurchased(bought.back().shopId);  // what the purchase's grant does
            pendingGrant();
        }
    }
    EXPECT_EQ(free, (std::vector<bool>{true, true, false, true, true, false, true, true, false, true}));
    std::vector<int> rows;
    for (const Buy& b : bought) rows.push_back(b.shopId);
    EXPECT_EQ(rows, (std::vector<int>{44, 45, 46}));
    EXPECT_EQ(bought[0].source, EndlessTreasureManager::PurchaseSource);
    // The position keeps counting past the nine packs and is not wrapped to 1. GetChainIndex turns
    // it into a pack.
    EXPECT_EQ(M().Data.chainPosition, 10);
    EXPECT_EQ(M().Data.collectedCount, 10);
    EXPECT_EQ(Model().DiamondCount, diamonds + 7 * 100);

    // A free pack claimed and killed at once: paid and stepped, once.
    KillAndRestart();
    EXPECT_EQ(Model().DiamondCount, diamonds + 7 * 100);
    // Init has to run after the restart before the record is looked at.
    M().Init();
    EXPECT_EQ(M().Data.chainPosition, 10);
}

// A delivery counts only if its shop row is the current pack. The first 44 moves the chain from 2
// to 3, where a free pack waits, so the second 44 matches nothing, is logged and leaves the
// position alone.
TEST_F(EndlessTreasureManagerTest, ABoughtPackDeliveredAgainLaterTakesNoSecondStep) {
    OpenFirstCycle();
    M().Data.chainPosition = 2;  // the first bought pack is current
    M().OnPackPurchased(44);
    EXPECT_EQ(M().Data.chainPosition, 3);
    M().OnPackPurchased(44);
    EXPECT_EQ(M().Data.chainPosition, 3);
    EXPECT_EQ(CountLogs("not the current chain pack"), 1);
}

// The collected count is set directly, which tests the thresholds without walking the chain. A
// milestone pays only if it is reached and not yet claimed.
TEST_F(EndlessTreasureManagerTest, MilestonesOpenAtSixTwelveAndTwentyOneAndPayWithTheirFlag) {
    OpenFirstCycle();
    const int coins = Model().CoinCount;
    M().Data.collectedCount = 5;
    EXPECT_FALSE(M().HasUnPickUpPack());
    // With 5 collected the first milestone is one short, so the call must change nothing.
    M().TrickGiftPack(0, {});  // not reached: nothing
    EXPECT_EQ(Model().CoinCount, coins);
    M().Data.collectedCount = 6;
    EXPECT_TRUE(M().HasUnPickUpPack());
    M().TrickGiftPack(0, {});
    EXPECT_EQ(Model().CoinCount, coins + 400);
    EXPECT_FALSE(M().HasUnPickUpPack());
    KillAndRestart();
    M().Init();
    // The flag and the coins both survive the kill, so a restart can neither lose the reward nor
    // offer it again.
    EXPECT_TRUE(M().Data.IsMilestoneClaimed(0));
    EXPECT_EQ(Model().CoinCount, coins + 400);
    EXPECT_GE(BoosterStore::GetBoosterCount(BoosterType::Rollback), 1);
    M().TrickGiftPack(0, {});  // once a cycle
    EXPECT_EQ(Model().CoinCount, coins + 400);
    // A count of 21 passes the second and third thresholds at once, and each must still be claimed
    // by its own index.
    M().Data.collectedCount = 21;
    EXPECT_TRUE(M().HasUnPickUpPack());
    M().TrickGiftPack(1, {});
    M().TrickGiftPack(2, {});
    // 400 from the first milestone, 800 from the second and 1000 from the third make 2200 over the
    // starting coins.
    EXPECT_EQ(Model().CoinCount, coins + 400 + 800 + 1000);
    EXPECT_FALSE(M().HasUnPickUpPack());
}

TEST_F(EndlessTreasureManagerTest, DailyChecksAnswerOnceALocalDayAndOnlyWhileOpen) {
    OpenFirstCycle();
    // To 23:59:30 local of the same day, then past midnight.
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    // Dropping the remainder gives midnight, and a day less 30 seconds is added. From 100000 s
    // that gives 86400, then 172770. This is local time only because the fixture holds the zone at
    // UTC.
    clock->SetUtcMicros((now - now % 86400 + 86400 - 30) * 1000000);
    M().Init();
    EXPECT_TRUE(M().CheckDayFirstOpen());
    EXPECT_FALSE(M().CheckDayFirstOpen());
    EXPECT_TRUE(M().HasRedDot());   // the day's first red dot
    // Position 2 takes away the waiting free pack, which would be a reason for a dot by itself,
    // and leaves only the once-a-day reason to be tested.
    M().Data.chainPosition = 2;     // a bought pack, nothing waiting
    EXPECT_FALSE(M().HasRedDot());  // spent for today
    // From 23:59:30 this reaches 00:00:30 of the next day.
    clock->Advance(60);
    EXPECT_TRUE(M().CheckDayFirstOpen());
    // Still true after CheckDayFirstOpen has used its answer for the new day, so the two keep
    // separate day marks.
    EXPECT_TRUE(M().HasRedDot());
    // Resting: false, and nothing stored, so the first opening after the rest answers true.
    clock->Advance(96 * kHour);
    // At most about a day of the cycle had gone before the 96 h jump, so the time is past the open
    // window but short of 132 h: resting, not a new cycle.
    M().Init();
    ASSERT_FALSE(M().IsActive());
    const std::string stored = Engine::Preferences::GetString(EndlessTreasureManager::DayOpenFirstKey);
    EXPECT_FALSE(M().CheckDayFirstOpen());
    EXPECT_EQ(Engine::Preferences::GetString(EndlessTreasureManager::DayOpenFirstKey), stored);
}

TEST_F(EndlessTreasureManagerTest, AnUnreadableRecordIsKeptAsideAndTheEventStartsFresh) {
    // Text stands where a number belongs. It has to be stored before the manager is first created,
    // or the fresh record would already be in memory.
    Engine::Preferences::SetString(EndlessTreasureManager::DataKey, R"({"collectedCount":"many"})");
    OpenFirstCycle();
    EXPECT_EQ(CountLogs("cannot be read"), 1);
    // The bad text is copied unchanged under a second key before the fresh record takes its place.
    EXPECT_EQ(Engine::Preferences::GetString(std::string(EndlessTreasureManager::DataKey) + ".unreadable"),
              R"({"collectedCount":"many"})");
    EXPECT_EQ(M().Data.collectedCount, 0);
    EXPECT_NE(Saved().find("\"cycleStartTicks\""), std::string::npos);
    // The saved form: compact, every field, in order.
    EXPECT_EQ(
        Saved().rfind(R"({"collectedCount":0,"milestoneClaimed":[false,false,false],"chainPosition":0,)", 0),
        0u);
}

TEST_F(EndlessTreasureManagerTest, RewardStringsReadAndWriteBackAndAPieceWithoutAColonIsRefused) {
    EXPECT_EQ(EndlessTreasureItemData(-1, "2:100,1005:1,1003:1").GetRewardStr(), "2:100,1005:1,1003:1");
    // An empty reward string becomes one item of id 0 and count 0, not an empty list.
    EXPECT_EQ(EndlessTreasureItemData(44, "").GetRewardStr(), "0:0");
    // A count that is not a number reads as 0 and its item is kept, while a piece with no colon is
    // dropped and logged.
    EXPECT_EQ(EndlessTreasureItemData(-1, "2:x").GetRewardStr(), "2:0");
    EXPECT_EQ(EndlessTreasureItemData(-1, "2:100,oops").GetRewardStr(), "2:100");
    EXPECT_EQ(CountLogs("without ':'"), 1);
}

}  // namespace
