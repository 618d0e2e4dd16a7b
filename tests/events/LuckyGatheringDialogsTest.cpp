// The lucky gathering dialogs on their shipped templates: the reward list's rows and scroll
// position, the box tips, the over dialog's step and its close action on every close, the tip's
// callback once, and the play button without lives.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/EventComponents.h"
#include "events/collect/CollectComponents.h"
#include "events/collect/CollectRewardCell.h"
#include "events/collect/LuckyGatheringDialog.h"
#include "events/collect/LuckyGatheringOverDialog.h"
#include "events/collect/LuckyGatheringRewardDialog.h"
#include "events/collect/LuckyGatheringTipsDialog.h"
#include "events/collect/TileCollectManager.h"
#include "match/PuzzleMatchManager.h"
#include "player/tables/DRCollectReward.h"
#include "support/ShippedDialogFixture.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

using M = TileCollectManager;

// Runs four lucky gathering dialogs on one fixture, with the form id and template name as template
// arguments. Each start loads the reward table and rebuilds the manager at level 30 with the event
// already opened, so a dialog finds a running event. Tests set the manager's step or the player's
// lives, open the form with its data and then read the shipped objects by path. Close actions and
// callbacks are counted, to show that they run once.
template <int Id, const char* Name>
class GatheringTest : public ShippedDialogTest {
  protected:
    GatheringTest() : ShippedDialogTest(Id, Name) {}
    // Three sets of components are registered ahead of the base set-up, so that the templates'
    // component types are known before a form is opened.
    void SetUp() override {
        RegisterUiComponents();
        RegisterCollectComponents();
        RegisterEventComponents();
        ShippedDialogTest::SetUp();
    }
    // The manager is a singleton and would otherwise carry its step into the next test.
    void TearDown() override {
        M::DestroyInstance();
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        // The reward table and the level come before Init, and FirstOpen comes after it, so the
        // manager starts with its data in place.
        LoadShippedTable<DRCollectReward>("CollectReward");
        M::DestroyInstance();
        PuzzleMatchManager::SetCurrentLevel(30);
        M::Instance().Init();
        M::Instance().FirstOpen();
    }
    // Returns null if the form did not open or is not a D. Left out, the data is an empty
    // std::any, which is how a dialog is opened with nothing passed to it.
    template <class D>
    D* Open(std::any data = {}) {
        UIExtension::OpenUIForm(ui, Id, std::move(data), true, false);
        Frames(1);
        return dynamic_cast<D*>(Form(Id));
    }
    // Requires every parent to be active too, and answers false when the form is closed, so a
    // closed dialog needs no check of its own.
    bool Shown(const std::string& path) const {
        Engine::Transform* t = Form(Id) ? Form(Id)->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
};

// Named arrays, because a string literal cannot be a template argument.
constexpr char kRewards[] = "LuckyGatheringRewardDialog";
constexpr char kOver[] = "LuckyGatheringOverDialog";
constexpr char kTips[] = "LuckyGatheringTipsDialog";
constexpr char kGathering[] = "LuckyGatheringDialog";

using RewardListTest = GatheringTest<10178, kRewards>;
using OverTest = GatheringTest<10181, kOver>;
using TipsTest = GatheringTest<10179, kTips>;
using GatheringPlayTest = GatheringTest<10177, kGathering>;

TEST_F(RewardListTest, TheListShowsEveryStepScrolledToTheCurrentOneAndABoxShowsItsContents) {
    // The position is the number of passed steps over 25: step 13 gives 12/25 and step 23 gives
    // 22/25. From step 24 on it goes straight to 1, where the same formula would give 23/25, and
    // step 26, past the last row, stays at 1.
    for (auto [step, at] :
         {std::pair{1, 0.0f}, {13, 12.0f / 25.0f}, {23, 22.0f / 25.0f}, {24, 1.0f}, {25, 1.0f}, {26, 1.0f}})
        EXPECT_FLOAT_EQ(LuckyGatheringRewardDialog::ScrollPosition(step), at) << step;

    // Puts the event on step 13 before the dialog opens, since the list is scrolled for the step
    // it finds.
    M::Instance().GmSetInfo(13, 0);
    auto* dialog = Open<LuckyGatheringRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    Seconds(0.6);
    ASSERT_EQ(dialog->cellPool.Count(), 25);
    auto* scroll = dialog->transform()
                       ->Find(LuckyGatheringRewardDialog::scrollRect)
                       ->gameObject()
                       ->GetComponent<Engine::ScrollRect>();
    // The list on screen must agree with the formula checked above. The tolerance allows for the
    // scroll view's own rounding.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 12.0f / 25.0f, 1e-3);
    // Items count from 0 and steps from 1, so item 0 is step 1 and item 24 is step 25.
    CollectRewardCell* first = dialog->cellPool.GetItem(0);
    CollectRewardCell* last = dialog->cellPool.GetItem(24);
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->transform()->Find("Done")->gameObject()->activeSelf()) << "step 1 is passed";
    // Item 12 is step 13, the current one, so it is not marked done yet.
    EXPECT_FALSE(dialog->cellPool.GetItem(12)->transform()->Find("Done")->gameObject()->activeSelf());
    EXPECT_FALSE(last->transform()->Find("Progress")->gameObject()->activeSelf()) << "no connector after 25";
    // Item 23 is the last row with a row after it, so it still has its connector.
    EXPECT_TRUE(dialog->cellPool.GetItem(23)->transform()->Find("Progress")->gameObject()->activeSelf());
    // A plain item shows no tips; a box shows its rewards until the mask is tapped.
    dialog->cellPool.GetItem(13)->OnClickRewardTips();  // step 14: diamonds
    EXPECT_FALSE(Shown(LuckyGatheringRewardDialog::m_GiftTipsReward));
    last->OnClickRewardTips();  // step 25: a box of three rewards
    EXPECT_TRUE(Shown(LuckyGatheringRewardDialog::m_GiftTipsReward));
    // The mask comes up together with the tips, and tapping it is what puts them away.
    EXPECT_TRUE(Shown(LuckyGatheringRewardDialog::buttonMask));
    dialog->MaskButton();
    // The tips take a moment to go, so the mask is checked only after the wait.
    Seconds(0.3);
    EXPECT_FALSE(Shown(LuckyGatheringRewardDialog::buttonMask));
    // The time text counts down once a second.
    const std::string before = dialog->transform()
                                   ->Find(LuckyGatheringRewardDialog::leftTimeTxt)
                                   ->gameObject()
                                   ->GetComponent<Engine::Text>()
                                   ->text();
    // The text gives whole days and hours, with no minutes or seconds.
    EXPECT_EQ(before, "5d 0h");
}

// Closes the dialog once from outside and once by its own button, since the caller's action must
// not depend on which way was used.
TEST_F(OverTest, TheOverDialogShowsTheStepReachedAndRunsItsActionOnEveryClose) {
    // A step of 26 means that all 25 are finished, so the text stops at 25.
    EXPECT_EQ(LuckyGatheringOverDialog::StepText(26), "25");
    EXPECT_EQ(LuckyGatheringOverDialog::StepText(25), "25");
    EXPECT_EQ(LuckyGatheringOverDialog::StepText(7), "7");
    // The dialog takes the step from the manager and not from the data passed to it, so it is set
    // before opening.
    M::Instance().SetTileCollectOverStep(7);
    int closed = 0;
    auto data = std::make_shared<LuckyGatheringOverDialogData>();
    data->closeAction = [&closed] { ++closed; };
    auto* dialog = Open<LuckyGatheringOverDialog>(data);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()
                  ->Find(LuckyGatheringOverDialog::maxLevel)
                  ->gameObject()
                  ->GetComponent<Engine::Text>()
                  ->text(),
              "7");
    // Goes round the dialog's own close button.
    UIExtension::CloseUIForm(ui, 10181);
    Frames(2);
    EXPECT_EQ(closed, 1) << "closed another way, the action still runs";
    dialog = Open<LuckyGatheringOverDialog>(std::make_shared<LuckyGatheringOverDialogData>());
    dialog->OnCloseClick();
    Frames(2);
    // The second dialog had no action set. Closing it must work, and must not run the first
    // dialog's action again.
    EXPECT_EQ(closed, 1);
}

// The prompt to continue stays hidden while the tip grows in and is there half a second after the
// opening.
TEST_F(TipsTest, TheTipGrowsInThenATapRunsItsCallbackOnceAndCloses) {
    int called = 0;
    auto data = std::make_shared<LuckyGatheringTipsDialog::Data>();
    data->closeCallBack = [&called] { ++called; };
    auto* dialog = Open<LuckyGatheringTipsDialog>(data);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Shown(LuckyGatheringTipsDialog::tapToContinue));
    Seconds(0.5);
    EXPECT_TRUE(Shown(LuckyGatheringTipsDialog::tapToContinue));
    dialog->TapToContinue();
    // A second tap before the next frame, while the form may still be there. The callback must not
    // run twice.
    dialog->TapToContinue();
    Frames(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Form(10179), nullptr);
    // Without a callback it only closes.
    dialog = Open<LuckyGatheringTipsDialog>();
    ASSERT_NE(dialog, nullptr);
    // Tapped one frame after opening, without waiting for the prompt, and it still closes.
    dialog->TapToContinue();
    Frames(2);
    EXPECT_EQ(Form(10179), nullptr);
}

// With no lives left, the play button opens form 10014 in place of starting a level.
TEST_F(GatheringPlayTest, PlayWithoutLivesOpensTheLifeDialog) {
    Model().LiveCount = 0;
    auto* dialog = Open<LuckyGatheringDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->PlayGame();
    Frames(2);
    EXPECT_NE(Form(10014), nullptr) << "the life dialog takes over";
}

}  // namespace
