// The collect bar on its shipped template: a win's tiles counted up within a step, one step passed
// with its popup and the next reward flying in, several steps merged into one popup, the phase
// completed from step 23 and from within step 25; the rewards are paid at the booking, never by
// the popup. And the collect-item lookups of the gathering tasks.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "events/collect/CollectComponents.h"
#include "events/collect/CollectItemTaskLookup.h"
#include "events/collect/CollectProgressBar.h"
#include "events/collect/TileCollectManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/BoosterStore.h"
#include "player/tables/DRCollectItemTask.h"
#include "player/tables/DRCollectItemTaskReward.h"
#include "player/tables/DRCollectReward.h"
#include "player/tables/DRItemCollection.h"
#include "support/ShippedDialogFixture.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

using M = TileCollectManager;

// These tests play the collect bar built from its shipped template against the collect manager.
// GmSetInfo() puts the manager at a step and tile count, MakeBar() builds the bar from that state,
// and Play() books the win before animating it. The reward popup is replaced by a recorder:
// requests pile up in `popups`, and a test closes one by hand to let the bar go on. `done` counts
// the bar's end callback, which has to run once per play.
class CollectProgressBarTest : public ShippedDialogTest {
  protected:
    CollectProgressBarTest() : ShippedDialogTest(10178, "LuckyGatheringRewardDialog") {}
    // The components are registered first, because a template can only be built with component
    // types the registry already knows.
    void SetUp() override {
        RegisterUiComponents();
        RegisterCollectComponents();
        ShippedDialogTest::SetUp();
    }
    // The recorder installed in AfterStart() captures this fixture while UIManager holds it
    // globally, so it is replaced before the fixture goes away.
    void TearDown() override {
        UIManager::SetRewardDialogs({});
        M::DestroyInstance();
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        LoadShippedTable<DRCollectReward>("CollectReward");
        LoadShippedTable<DRCollectItemTask>("CollectItemTask");
        LoadShippedTable<DRCollectItemTaskReward>("CollectItemTaskReward");
        LoadShippedTable<DRItemCollection>("ItemCollection");
        // The tables are loaded by now, and dropping the manager makes Init() start afresh with
        // them at level 30.
        M::DestroyInstance();
        PuzzleMatchManager::SetCurrentLevel(30);
        C().Init();
        C().FirstOpen();
        UIManager::RewardDialogs dialogs;
        dialogs.purchaseSuccess = [this](UIManager::PurchaseSuccessRequest r) {
            popups.push_back(std::move(r));
        };
        UIManager::SetRewardDialogs(dialogs);
    }
    static M& C() { return M::Instance(); }

    // Returns null when the template is missing. A failed EXPECT is used because the fatal ASSERT
    // macros work only in functions returning void.
    CollectProgressBar* MakeBar() {
        auto tmpl = cache.Load(std::string(DRELK_DATA) + "/DialogPanel/CollectProgressBar.json");
        EXPECT_NE(tmpl, nullptr);
        Engine::GameObject* go = tmpl ? Engine::Instantiate(*tmpl) : nullptr;
        return go ? go->GetComponent<CollectProgressBar>() : nullptr;
    }
    // Plays `num` tiles booked at a win of level 30 (now at 31).
    void Play(CollectProgressBar* bar, int num) {
        PuzzleMatchManager::SetCurrentLevel(31);
        // The booking has to come first: it pays the rewards and moves the manager on, and the
        // animation afterwards only shows what has already been paid. A failed ASSERT leaves
        // Play() but not the calling test.
        ASSERT_TRUE(C().BookWin(num));
        bar->RefreshBar(false);
        bar->PlayAnim(num, [this] { ++done; });
    }
    void ClosePopup() {
        ASSERT_FALSE(popups.empty());
        // The callback is copied out of the list, so it stays valid if closing this popup adds
        // another.
        auto close = popups.back().close;
        if (close) close();
    }
    // Turns rewards into pairs of item id and amount in their given order, so a comparison checks
    // the order too.
    static std::vector<std::pair<int, int>> Items(const std::vector<RewardItem>& list) {
        std::vector<std::pair<int, int>> out;
        for (const RewardItem& r : list) out.emplace_back(r.rewardID, r.rewardNum);
        return out;
    }
    static std::string Count(int n, int of) { return std::to_string(n) + "/" + std::to_string(of); }

    std::vector<UIManager::PurchaseSuccessRequest> popups;
    int done = 0;
};

TEST_F(CollectProgressBarTest, TilesWithinTheStepCountUpInHalfASecondWithoutAPopup) {
    // Step 3 with 2 tiles in; the 4 played below make 6, still short of the step's need.
    C().GmSetInfo(3, 2);
    CollectProgressBar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CountText(), Count(2, C().LevelNeedFish(3)));
    EXPECT_EQ(bar->LevelText(), "3");
    Play(bar, 4);
    Seconds(0.3);
    // At 0.3 seconds the count is still running, so the end callback must not have come yet.
    EXPECT_EQ(done, 0);
    Seconds(0.4);
    EXPECT_EQ(bar->CountText(), Count(6, C().LevelNeedFish(3)));
    EXPECT_NEAR(bar->Fill(), 6.0f / static_cast<float>(C().LevelNeedFish(3)), 1e-3);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(done, 1);
    bar->ShowMax();
    EXPECT_EQ(bar->CountText(), Count(C().LevelNeedFish(3), C().LevelNeedFish(3)));
}

TEST_F(CollectProgressBarTest, OneStepPassedShowsItsRewardsPaidAtTheBookingAndTheNextRewardFliesIn) {
    // Two tiles short of the end of step 1, so of the 5 played, 2 finish the step and 3 carry over
    // into step 2.
    C().GmSetInfo(1, C().LevelNeedFish(1) - 2);
    CollectProgressBar* bar = MakeBar();
    const int coins = Model().CoinCount;
    Play(bar, 5);
    EXPECT_EQ(Model().CoinCount, coins + 100) << "paid with the win's booking";
    Seconds(0.7);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(Items(popups[0].rewards), (std::vector<std::pair<int, int>>{{3, 100}}));
    ClosePopup();
    EXPECT_EQ(Model().CoinCount, coins + 100) << "the popup pays nothing more";
    EXPECT_EQ(bar->LevelText(), "2");
    // Leaves time for the next reward to fly in and for the 3 carried tiles to be counted.
    Seconds(3.0);
    EXPECT_EQ(bar->CountText(), Count(3, C().LevelNeedFish(2)));
    EXPECT_NEAR(bar->Fill(), 3.0f / static_cast<float>(C().LevelNeedFish(2)), 1e-3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(CollectProgressBarTest, SeveralStepsFillTheBarInTurnAndMergeTheirRewardsIntoOnePopup) {
    struct Case {
        int fromStep;
        int extra;  // tiles past the last threshold (-1: exactly the phase's end)
        std::string lastLevel;
        std::vector<std::pair<int, int>> merged;
    };
    const Case cases[] = {
        // Steps 13, 14 and 15: 400 + 450 coins summed.
        {13, 1, "16", {{3, 850}, {1001, 1}, {1002, 1}, {2, 15}}},
        // From step 23 to the end: 23, 24 and 25 in one popup, the step text ends at 25.
        {23, 0, "25", {{3, 2300}, {1001, 2}, {1002, 2}, {2, 50}, {1005, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromStep);
        popups.clear();
        done = 0;
        // The second case completes the phase, so each case first clears that mark and starts with
        // the phase open.
        C().SetTileCollectOver(false);
        C().GmSetInfo(c.fromStep, 0);
        CollectProgressBar* bar = MakeBar();
        const int last = c.fromStep == 23 ? 25 : 15;
        int num = c.extra;
        // Starting from 0 tiles, the needs of all steps passed are added to `extra`. In the first
        // case the one extra tile lands in step 16, hence the text 16; in the second the sum ends
        // exactly with step 25, which has no successor.
        for (int s = c.fromStep; s <= last; ++s) num += C().LevelNeedFish(s);
        // Read before Play(), since the booking inside it already pays the diamonds.
        const int diamonds = Model().DiamondCount;
        Play(bar, num);
        Seconds(6.0);
        ASSERT_EQ(popups.size(), 1u) << "one popup at the end";
        EXPECT_EQ(Items(popups[0].rewards), c.merged);
        EXPECT_EQ(bar->LevelText(), c.lastLevel);
        // These are the amounts of item 2 in the merged lists above.
        const int paidDiamonds = c.fromStep == 23 ? 50 : 15;
        EXPECT_EQ(Model().DiamondCount, diamonds + paidDiamonds) << "paid once, at the booking";
        ClosePopup();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Model().DiamondCount, diamonds + paidDiamonds);
    }
}

TEST_F(CollectProgressBarTest, CompletingFromWithinTheLastStepFillsOnceAndShowsItsRewards) {
    C().GmSetInfo(25, 10);
    CollectProgressBar* bar = MakeBar();
    // Ten tiles are already in, so the step's whole need is 10 more than is left. The surplus has
    // no step to go to and the bar stops at full.
    Play(bar, C().LevelNeedFish(25));
    Seconds(0.7);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(Items(popups[0].rewards), (std::vector<std::pair<int, int>>{{3, 1500}, {2, 50}, {1005, 2}}));
    EXPECT_NEAR(bar->Fill(), 1.0f, 1e-3);
    ClosePopup();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(C().TileCollectOver());
}

TEST_F(CollectProgressBarTest, TheGatheringTasksLookupsSumRewardsByItemAndLogMissingRows) {
    const auto* tasks =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRCollectItemTask>();
    ASSERT_NE(tasks, nullptr);
    const std::vector<const DRCollectItemTask*> all = tasks->GetAllDataRows();
    const auto sum = CollectItemTaskLookup::SumTaskRewards(all);
    // The next line reads the first entry, so an empty sum has to stop the test here.
    ASSERT_FALSE(sum.empty());
    EXPECT_EQ(sum[0].id, 3) << "coins appear first";
    // Rewards of the same item are added up into one entry: 200 + 300 + 500 + 1000 = 2000 coins,
    // placed where the item first appeared.
    EXPECT_EQ(sum[0].count, 200 + 300 + 500 + 1000);
    ASSERT_NE(CollectItemTaskLookup::GetItemCollection(*all[0]), nullptr);
    EXPECT_EQ(CollectItemTaskLookup::GetItemCollection(*all[0])->Type(), 0);
    EXPECT_EQ(CountLogs("configuration error"), 0);
    DRCollectItemTaskReward missing;
    // A default row points to no item, so the lookup returns null and logs one error instead of
    // failing.
    EXPECT_EQ(CollectItemTaskLookup::GetRewardItem(missing), nullptr);
    EXPECT_EQ(CountLogs("configuration error"), 1);
}

}  // namespace
