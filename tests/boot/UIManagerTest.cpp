/*
 * Checks which forms UIManager and the common message dialog open, in what queue order, and with
 * what data. A case asks for a dialog, lets the pending open happen by running frames or closing
 * the form in front, and then reads the fixture's record of opens, where each form's data sits in
 * a std::any. Two fixtures share the start-up hooks, and one of them also runs a story procedure,
 * which changes what the purchase dialog is told. The last case damages a save file on disk to
 * bring up the notice about it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "boot/entry/AreaHooks.h"
#include "boot/launch/SaveProblemNotice.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/season/VelmoraSeasonRewardDialog.h"
#include "home/CommonRewardsData.h"
#include "shell/ShellUiFixture.h"
#include "shell/ui/CommonDialogData.h"
#include "shell/ui/UICommonDialog.h"
#include "shop/PurchaseSuccessParams.h"
#include "ui/UIManager.h"

using namespace shelltest;
using namespace DrelkGame;

namespace {

// Needs no behaviour of its own, but its name matters: the story test asserts that the current
// procedure is called "ProcedureStory".
class ProcedureStory : public Framework::ProcedureBase {};

// Finds the first recorded open of the form, so an earlier open hides a later one with the same
// id. Null means that no such open was recorded, or that a null pointer was passed. The any_cast
// wants exactly shared_ptr<T>; a form opened with another type throws std::bad_any_cast.
template <class T>
std::shared_ptr<T> DataOf(int formId) {
    for (auto& o : Opened())
        if (o.formId == formId) return std::any_cast<std::shared_ptr<T>>(o.userData);
    return nullptr;
}

// Leaves random_ids in its default state when no candidates are given, so a plain item differs
// from one holding an empty list.
OldItemData Item(int id, int num, std::vector<int32_t> randomIds = {}) {
    OldItemData item;
    item.id = id;
    item.num = num;
    if (!randomIds.empty()) item.random_ids = randomIds;
    return item;
}

// The reward dialogs reach the UI manager through the start-up hooks.
class UIManagerTest : public ShellUiTest {
  protected:
    // The hook is assigned before the base SetUp, since anything the base does with wireAreas
    // during start-up would miss a later assignment.
    void SetUp() override {
        wireAreas = &DrelkGame::RegisterAreaHooks;
        ShellUiTest::SetUp();
    }
};

TEST_F(UIManagerTest, ToastOpensWithItsText) {
    UIManager::Toast(std::string("Saved"));
    Frames(1);
    UIManager::Toast("{0} coins", "5");  // single instance: waits for nothing, opens nothing more now
    Frames(1);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(Opened()[0].userData), "Saved");
    Close(Ids::Toast);
    UIManager::Toast("{0} coins", "5");
    Frames(1);
    EXPECT_EQ(std::any_cast<std::string>(Opened().back().userData), "5 coins");

    // The toast is closed and the record emptied first: a toast still on screen would hold back a
    // new one, and a wrong open after the null format would go unseen.
    Close(Ids::Toast);
    Opened().clear();
    EXPECT_THROW(UIManager::Toast(nullptr, "5"), std::invalid_argument);
    Frames(1);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UIManagerTest, ServerRewardsReachTheCommonRewardsDialog) {
    // A occupies the screen, so B and the reward dialog have to wait and their order can be read
    // from the queue.
    OpenNow(Ids::A);
    Open(Ids::B);
    std::vector<OldItemData> rewards{Item(3, 300), Item(OldItemData::RandomId, 1, {1001, 1002})};
    int closed = 0;
    // The options 2 | 8 arrive unchanged as 10. With both trailing arguments true the dialog goes
    // ahead of B; the single-item case leaves them out and its dialog lands behind B.
    UIManager::PopRewards(
        "Title", rewards, [&] { ++closed; }, "Sub", 2 | 8, true, true);
    EXPECT_EQ(QueuedIds(), (std::vector<int>{Ids::C, Ids::B}));  // it jumped the queue
    // Closing A lets the head of the queue open, and only then is there a record of C to read.
    Close(Ids::A);
    auto data = DataOf<CommonRewardsData>(Ids::C);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TitleStr, "Title");
    EXPECT_EQ(data->SubTitleStr, "Sub");
    EXPECT_EQ(data->Options, 10);
    ASSERT_EQ(data->ItemDatas.size(), 2u);
    EXPECT_EQ(data->ItemDatas[0].rewardID, 3);
    EXPECT_EQ(data->ItemDatas[0].rewardNum, 300);
    int picked = data->ItemDatas[1].rewardID;
    EXPECT_TRUE(picked == 1001 || picked == 1002) << picked;
    EXPECT_EQ(rewards[1].RealId(), picked);  // the caller's record resolved to the item shown
    ASSERT_TRUE(data->CloseAction);
    // Run by hand, so this shows that the caller's callback was handed over, not that closing the
    // dialog runs it.
    data->CloseAction();
    EXPECT_EQ(closed, 1);
}

TEST_F(UIManagerTest, SingleServerRewardQueuesBehindOthers) {
    OpenNow(Ids::A);
    Open(Ids::B);
    OldItemData one = Item(2, 20);
    UIManager::PopRewards("One", one, nullptr);
    EXPECT_EQ(QueuedIds(), (std::vector<int>{Ids::B, Ids::C}));
    Close(Ids::A);
    Close(Ids::B);
    auto data = DataOf<CommonRewardsData>(Ids::C);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TitleStr, "One");
    ASSERT_EQ(data->ItemDatas.size(), 1u);
    EXPECT_EQ(data->ItemDatas[0].rewardID, 2);
    EXPECT_EQ(data->ItemDatas[0].rewardNum, 20);
}

TEST_F(UIManagerTest, RewardItemsGoToThePurchaseDialogAtTheBack) {
    // The row is changed and loaded before the first open, so the purchase form takes its place in
    // the queue instead of opening beside A.
    rows[Ids::Purchase].mutex = true;
    LoadRows();
    OpenNow(Ids::A);
    Open(Ids::B);
    // The element type picks the dialog: RewardItem lists go to the purchase form, OldItemData to
    // the common rewards form. Here the two trailing true values do not move it ahead of B.
    UIManager::PopRewards("t", std::vector<RewardItem>{RewardItem(3, "coin", 100)}, nullptr, "s", 2, true,
                          true);
    EXPECT_EQ(QueuedIds(), (std::vector<int>{Ids::B, Ids::Purchase}));
    Close(Ids::A);
    Close(Ids::B);
    auto data = DataOf<PurchaseSuccessParams>(Ids::Purchase);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Rewards.size(), 1u);
    EXPECT_EQ(data->Rewards[0].rewardNum, 100);
    EXPECT_EQ(data->Mode, PurchaseSuccessMode::Congratulation);
    EXPECT_TRUE(data->ShowFlyEffects);  // no game procedure runs
}

// Adds an entrance procedure to the same hooks, so that its tests run while a game procedure is
// current.
class UIManagerInStoryTest : public ShellUiTest {
  protected:
    void SetUp() override {
        addProcedures = [](Framework::ProcedureComponent& p) {
            p.AddProcedure<ProcedureStory>();
            p.SetEntranceProcedure<ProcedureStory>();
        };
        wireAreas = &DrelkGame::RegisterAreaHooks;
        ShellUiTest::SetUp();
    }
};

TEST_F(UIManagerInStoryTest, StoryPlaysNoRewardFlights) {
    Frames(1);
    // Makes sure the story procedure is running; without it the flag would be true, as in the
    // purchase test above.
    ASSERT_EQ(Framework::Components::Get<Framework::ProcedureComponent>()->CurrentProcedureName(),
              "ProcedureStory");
    UIManager::PopRewards("t", std::vector<RewardItem>{RewardItem(2, "", 5)}, nullptr);
    Frames(1);
    auto data = DataOf<PurchaseSuccessParams>(Ids::Purchase);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->ShowFlyEffects);
}

TEST_F(UIManagerTest, SeasonPassRewardsCarryBothLists) {
    UIManager::PopFantasyPassRewards(FantasyPassType::V2, "T", {Item(3, 1)}, "V", {Item(2, 2), Item(1, 3)},
                                     nullptr, "S", 4);
    Frames(1);
    auto data = DataOf<VelmoraSeasonRewardDialog::Data>(10110);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Title, "T");
    EXPECT_EQ(data->VipTitle, "V");
    EXPECT_EQ(data->SubText, "S");
    // The lists have different lengths, 1 and 2, so swapping them would fail here.
    EXPECT_EQ(data->ItemDatas.size(), 1u);
    EXPECT_EQ(data->VipItemDatas.size(), 2u);
    EXPECT_EQ(data->Options, 4);
    EXPECT_EQ(data->passType, FantasyPassType::V2);
}

// The common message dialog, opened straight through the framework (it has no form id).
TEST_F(UIManagerTest, CommonDialogShowsItsButtonsAndRunsThem) {
    // Pressing cancel without a cancel callback is left out of the cases, because that button is
    // then inactive.
    struct Case {
        bool withCancel;
        bool pressConfirm;
    };
    for (Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.withCancel) + std::to_string(c.pressConfirm));
        std::vector<std::string> ran;
        // Stays empty when the case has no cancel action. The label "No" is passed all the same,
        // so it is the missing callback that hides the button.
        std::function<void()> cancel;
        if (c.withCancel) cancel = [&] { ran.push_back("cancel"); };
        // The data comes from the reference pool and travels as a raw pointer. The dialog gives it
        // back on closing, which the usingCount check after the click confirms.
        CommonDialogData* data = CommonDialogData::Create(
            "Really?", "Yes", [&] { ran.push_back("confirm"); }, "No", cancel);
        int serial = ui->OpenUIForm("ui/UICommonDialog.json", "Dialog-0", 0, false, std::any(data));
        Frames(1);
        auto* dialog = dynamic_cast<UICommonDialog*>(ui->GetUIForm(serial)->Logic());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ContextText()->text(), "Really?");
        EXPECT_EQ(dialog->ConfirmText()->text(), "Yes");
        EXPECT_TRUE(dialog->ConfirmGo()->activeSelf());
        EXPECT_EQ(dialog->CancelGo()->activeSelf(), c.withCancel);
        if (c.withCancel) {
            EXPECT_EQ(dialog->CancelText()->text(), "No");
        }
        // Beside the cancel button, or alone in the middle.
        const float confirmX = dialog->ConfirmGo()->rectTransform()->anchoredPosition().x;
        // Compares two truth values: x must be exactly 0 without a cancel button and anything else
        // with one.
        EXPECT_EQ(confirmX == 0, !c.withCancel) << confirmX;

        Engine::GameObject* button = c.pressConfirm ? dialog->ConfirmGo() : dialog->CancelGo();
        button->GetComponent<Engine::Button>()->onClick().Invoke();
        EXPECT_EQ(ran, std::vector<std::string>{c.pressConfirm ? "confirm" : "cancel"});
        EXPECT_EQ(ui->GetUIForm(serial), nullptr);
        // Back in the pool, cleared.
        EXPECT_EQ(Framework::ReferencePool::Info<CommonDialogData>().usingCount, 0);
        // Reads through the pointer after its release, which relies on the pool keeping the object
        // alive and merely clearing it.
        EXPECT_TRUE(data->Context().empty());
        Frames(1);
    }
}

TEST_F(UIManagerTest, CommonDialogWithoutDataClosesItself) {
    int serial = ui->OpenUIForm("ui/UICommonDialog.json", "Dialog-0", 0, false, {});
    Frames(1);
    EXPECT_EQ(ui->GetUIForm(serial), nullptr);
    EXPECT_EQ(CountLogs("UICommonDialog Open Fail data is null"), 1);
}

}  // namespace

namespace {

// A save the game cannot keep progress in is told over the launch page; a working one is not.
TEST_F(UIManagerTest, APlayerWhoseProgressCannotBeKeptIsTold) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart, and remove_all drops what an earlier run
    // with that id left behind.
    const fs::path dir = fs::temp_directory_path() / ("drelk-notice-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
    Engine::Preferences::SetInt("coins", 5);
    ASSERT_TRUE(Engine::Preferences::Save());
    EXPECT_EQ(SaveProblemNotice::ShowIfNeeded(ui), 0);
    // Closed before the file is edited by hand, so the store is not holding it open while its
    // bytes change.
    Engine::Preferences::Close();

    // The schema version is four bytes at offset 60 of the file: a newer build's save.
    {
        // Opening with both in and out keeps the existing content, so only the four bytes change.
        // The enclosing block closes the stream, and so flushes it, before the store opens the
        // file again.
        std::fstream file(dir / "save.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(60);
        const char version[4] = {0, 0, 0, 9};
        file.write(version, 4);
    }
    EXPECT_FALSE(Engine::Preferences::Open(dir.string()));
    // Asked after the failed open and before Close, while the store still has that failure to
    // report. A serial above 0 means a form was opened; the working save gave 0.
    int serial = SaveProblemNotice::ShowIfNeeded(ui);
    ASSERT_GT(serial, 0);
    Frames(1);
    auto* dialog = dynamic_cast<UICommonDialog*>(ui->GetUIForm(serial)->Logic());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ContextText()->text(), SaveProblemNotice::NewerSaveText);
    EXPECT_EQ(dialog->ConfirmText()->text(), "OK");
    dialog->ConfirmGo()->GetComponent<Engine::Button>()->onClick().Invoke();
    EXPECT_EQ(ui->GetUIForm(serial), nullptr);
    Engine::Preferences::Close();
    fs::remove_all(dir);
}

}  // namespace
