// The endless treasure on its shipped template: three chain entries with only the top one open, a
// free pack paid at the tap and the column moved on when its popup closes (the close waits for
// that), the lock tip, the milestone gift packs, the bar's fill and the home cell's countdown.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "events/season/VelmoraSeasonTips.h"
#include "events/treasure/EndlessTreasureCell.h"
#include "events/treasure/EndlessTreasureComponents.h"
#include "events/treasure/EndlessTreasureDialog.h"
#include "events/treasure/EndlessTreasureManager.h"
#include "events/treasure/TreasureItem.h"
#include "match/PuzzleMatchManager.h"
#include "support/ShippedDialogFixture.h"
#include "support/UtcZone.h"
#include "themes/vibe/VibeThemeManager.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"
#include "ui/layout/GiftPackIcon.h"

using namespace DrelkGame;

namespace {

// Opens the endless treasure dialog from its shipped template and plays it against the live
// manager. Taps go straight to the entries and gift packs; payments are read from the player's
// balance and progress from the manager's data. Reward popups are recorded instead of shown, and
// running a popup's close callback is what sets the column moving. The manager has to be active
// before the dialog opens, which AfterStart() arranges by moving the clock.
class EndlessTreasureDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = EndlessTreasureDialog::FormId;

    EndlessTreasureDialogTest() : ShippedDialogTest(kId, "EndlessTreasureDialog") {}
    void SetUp() override {
        RegisterUiComponents();
        RegisterEndlessTreasureComponents();
        ShippedDialogTest::SetUp();
    }
    // The popup recorder captures this fixture, so it is replaced before the fixture goes; both
    // managers are dropped so that no state reaches the next test.
    void TearDown() override {
        UIManager::SetRewardDialogs({});
        EndlessTreasureManager::DestoryInstance();
        VibeThemeManager::DestroyInstance();
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        // The template's gift packs and tip use these two components, so they are registered
        // before a test opens the dialog.
        Engine::ComponentRegistry::Register<GiftPackIcon>("GiftPackIcon");
        Engine::ComponentRegistry::Register<VelmoraSeasonTips>("VelmoraSeasonTips");
        UIManager::RewardDialogs dialogs;
        dialogs.purchaseSuccess = [this](UIManager::PurchaseSuccessRequest r) {
            popups.push_back(std::move(r));
        };
        UIManager::SetRewardDialogs(std::move(dialogs));
        EndlessTreasureManager::DestoryInstance();
        VibeThemeManager::DestroyInstance();
        PuzzleMatchManager::SetCurrentLevel(40);
        // The order counts: the theme manager is asked for its active day first, then the clock
        // goes 48 hours on, and only then does Init() run. The treasure is then active with 96
        // hours left.
        VibeThemeManager::Instance().GetActiveDay();
        clock->Advance(48 * 3600.0);
        M().Init();
    }
    EndlessTreasureManager& M() { return *EndlessTreasureManager::Instance(); }
    EndlessTreasureDialog* Open() {
        UIExtension::OpenUIForm(ui, kId, std::any(), true, false);
        Seconds(0.5);
        return Dialog();
    }
    // Looked up anew on each call and null once the form is closed, so tests see a closed dialog
    // instead of keeping a stale pointer.
    EndlessTreasureDialog* Dialog() const { return dynamic_cast<EndlessTreasureDialog*>(Form(kId)); }

    std::vector<UIManager::PurchaseSuccessRequest> popups;
    UtcZone utc;
};

TEST_F(EndlessTreasureDialogTest, AFreePackPaysAtTheTapAndTheColumnMovesOnWhenItsPopupCloses) {
    ASSERT_TRUE(M().IsActive());
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Dialog()->treasureItems.size(), 3u);
    EXPECT_FALSE(Dialog()->treasureItems[0]->IsLock);
    EXPECT_TRUE(Dialog()->treasureItems[1]->IsLock && Dialog()->treasureItems[2]->IsLock);
    EXPECT_EQ(Dialog()->treasureItems[2]->Index(), 2);

    const int diamonds = Model().DiamondCount;
    Dialog()->treasureItems[0]->ClickPurchase();
    EXPECT_EQ(Model().DiamondCount, diamonds + 100);  // paid at the tap, with the chain's step
    EXPECT_EQ(M().Data.chainPosition, 1);
    ASSERT_EQ(popups.size(), 1u);
    // The popup is still open at the kill. The diamonds and the chain's step were saved together
    // at the tap, so the restart neither loses the reward nor offers the same pack again.
    KillAndRestart();
    EXPECT_EQ(Model().DiamondCount, diamonds + 100);
    M().Init();
    EXPECT_EQ(M().Data.chainPosition, 1);
}

TEST_F(EndlessTreasureDialogTest, TheCloseWaitsForTheColumnToMoveAndTheNewTopEntryOpens) {
    ASSERT_NE(Open(), nullptr);
    Dialog()->treasureItems[0]->ClickPurchase();
    ASSERT_EQ(popups.size(), 1u);
    popups[0].close();
    EXPECT_TRUE(Dialog()->isAnimating);
    // A close click while the column moves is dropped, not remembered: the dialog is still there
    // four seconds later and needs a second click.
    Dialog()->OnCloseClick();
    Frames(2);
    ASSERT_NE(Dialog(), nullptr);
    Seconds(4);
    EXPECT_FALSE(Dialog()->isAnimating);
    ASSERT_EQ(Dialog()->treasureItems.size(), 3u);
    // The three entries showed chain positions 0 to 2 and now show 1 to 3, with the new top one
    // unlocked.
    EXPECT_EQ(Dialog()->treasureItems[0]->Index(), 1);
    EXPECT_FALSE(Dialog()->treasureItems[0]->IsLock);
    EXPECT_EQ(Dialog()->treasureItems[2]->Index(), 3);
    Dialog()->OnCloseClick();
    Frames(30);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(EndlessTreasureDialogTest, ALockedEntryShowsItsTipAndBuysNothing) {
    ASSERT_NE(Open(), nullptr);
    const int diamonds = Model().DiamondCount;
    // Entry 1 is locked while position 0 is unpaid, so the tap must leave both the diamonds and
    // the chain as they were.
    Dialog()->treasureItems[1]->ClickPurchase();
    EXPECT_EQ(Model().DiamondCount, diamonds);
    EXPECT_EQ(M().Data.chainPosition, 0);
    EXPECT_NE(Dialog()->LastTip().find("30603"), std::string::npos);  // the dictionary is not loaded here
    Engine::Transform* tip = Dialog()->transform()->Find("Panel/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    // Hiding only starts the fade; the object is switched off when the fade ends, hence the wait
    // before the check.
    Dialog()->HideTips();
    Seconds(0.5);  // it fades out
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(EndlessTreasureDialogTest, AReachedMilestoneIsClaimedOnceAndTheBarFillsByItsGoals) {
    // Set before the dialog opens, so the first gift pack is already unlocked when it is first
    // shown.
    M().Data.collectedCount = 6;
    ASSERT_NE(Open(), nullptr);
    auto* gift =
        Dialog()->transform()->Find("Panel/Process/Gift0")->gameObject()->GetComponent<GiftPackIcon>();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->UnLock());
    EXPECT_FALSE(gift->HasTrick());
    const int coins = Model().CoinCount;
    Dialog()->OnclickGiftPack(gift);
    EXPECT_EQ(Model().CoinCount, coins + 400);
    ASSERT_EQ(popups.size(), 1u);
    popups[0].close();
    EXPECT_TRUE(gift->HasTrick());
    // A second tap on a claimed pack must pay nothing, so the balance stays at the one reward of
    // 400.
    Dialog()->OnclickGiftPack(gift);
    EXPECT_EQ(Model().CoinCount, coins + 400);

    struct Case {
        int count;
        float fill;
    };
    // The goals are 6, 12 and 21, and each stretch between them takes a third of the bar whatever
    // its length. A count of 9 is 3 of 6 into the second stretch, 1/3 + 3/18 = 0.5; 15 is 3 of 9
    // into the third, 2/3 + 3/27, about 0.78. Past 21 the bar stays full.
    for (const Case c :
         {Case{0, 0.0f}, Case{3, 1.0f / 6}, Case{6, 1.0f / 3}, Case{9, 1.0f / 3 + 3.0f / 18},
          Case{12, 2.0f / 3}, Case{15, 2.0f / 3 + 3.0f / 27}, Case{21, 1.0f}, Case{30, 1.0f}}) {
        M().Data.collectedCount = c.count;
        EXPECT_NEAR(Dialog()->GetProcessFillAmount(), c.fill, 0.011f) << c.count;
    }
}

TEST_F(EndlessTreasureDialogTest, TheHomeCellCountsDownInDaysAndHoursThenInClockTime) {
    // 95 hours are 3 * 24 + 23, and minutes are not shown in this form. One second under a day,
    // 86399, is already written as clock time.
    EXPECT_EQ(EndlessTreasureCell::CountDownText(95 * 3600), "3d23h");
    EXPECT_EQ(EndlessTreasureCell::CountDownText(86399), "23:59:59");
    EXPECT_EQ(EndlessTreasureCell::CountDownText(5 * 3600 + 7 * 60 + 9), "05:07:09");
    EXPECT_EQ(M().GetLeftTime(), 96 * 3600);
}

}  // namespace
