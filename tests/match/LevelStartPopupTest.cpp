/*
 * Starts levels on a scene without a level file and checks which popup opens. Start copies a
 * StartCase into the scene, the current level's records and the hooks, calls ShowPopup, and runs
 * two frames before the forms are looked up. The default case is one that gets the slot offer, and
 * the rows expecting no popup each change one field of it. Tips are remembered in the settings,
 * which the tests check by starting again.
 */
#include <gtest/gtest.h>

#include "MatchUiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "match/BoosterStore.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/dialogs/FirstHardLevelTipDialog.h"

using DrelkGame::PuzzleMatchManager;
using DrelkGame::TileGameScene;

namespace {

// What a level start opens: the first hard or super hard level tip, else the extra-slot offer for
// a level already failed, else nothing.
struct StartCase {
    // Also used as the test's name by the suite's name generator, so it has to be unique and made
    // of letters, digits or underscores.
    const char* name;
    int position = 0;
    int failedBefore = 1;
    int level = 20;
    float limitedSlotSeconds = 0.0f;
    int vipFreeSlots = 0;
    int slots = 7;
    bool tipSeenBefore = false;
    int tip = 0;  // the tip's position, 0 for none
    bool offer = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase; failures then show the case's name instead of raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter interface adds GetParam for the table-driven test. A plain TEST_F can share the
// fixture as long as it does not call GetParam.
class LevelStartPopupTest : public MatchUiTest, public ::testing::WithParamInterface<StartCase> {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        oldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        MakeScene();
    }
    // Called again after Restart, when a test needs a new scene; the scene pointer then refers to
    // the new one.
    void MakeScene() {
        Engine::GameObject* go = Engine::GameObject::Create("TileGameScene");
        scene = go->AddComponent<TileGameScene>();
        scene->boardEntering = true;  // no level file: the test sets the level's record
        scene->recycleBin->Init(0);
    }
    void TearDown() override {
        // The flag is static and outlives the scene, so a test that turned the event on would
        // otherwise pass it on to the next.
        TileGameScene::CollectEventRunning = false;
        Engine::Application::SetDataPath(oldData);
        MatchUiTest::TearDown();
    }
    void Start(const StartCase& c) {
        // A new record replaces the previous start's, so nothing but the position set below
        // carries over into the level.
        scene->levelInfo.emplace();
        scene->levelInfo->position = c.position;
        scene->recycleBin->MaxTileNum = c.slots;
        PuzzleMatchManager::SetCurrentLevel(c.level);
        PuzzleMatchManager::SetCurrentLevelFailTime(c.failedBefore);
        DrelkGame::BoosterStore::SetUnlimitedLeftTime(DrelkGame::BoosterType::Limit_AddSlot,
                                                      c.limitedSlotSeconds);
        const int vip = c.vipFreeSlots;
        // The count is copied into the lambda because the hook outlives the case, which is often a
        // temporary.
        DrelkGame::TileBoardHooks::Get().vipFreeSlotsLeft = [vip](bool) { return vip; };
        scene->ShowPopup();
        Frames(2);
    }
    int TipShown() {
        auto* tip = dynamic_cast<DrelkGame::FirstHardLevelTipDialog*>(Form(kTip));
        // No form, a form of another type and a tip without data all give 0, the same value a case
        // uses for no tip.
        return tip && tip->data() ? tip->data()->levelPosition : 0;
    }

    TileGameScene* scene = nullptr;
    std::string oldData;
};

TEST_P(LevelStartPopupTest, OpensTheTipOrTheOfferAsTheStartAsks) {
    const StartCase c = GetParam();
    if (c.tipSeenBefore) {
        Settings().SetBool(DrelkGame::FirstHardLevelTipDialog::HardShownSetting, true);
        Settings().SetBool(DrelkGame::FirstHardLevelTipDialog::SuperHardShownSetting, true);
    }
    Start(c);
    EXPECT_EQ(TipShown(), c.tip);
    EXPECT_EQ(Form(kSlot) != nullptr, c.offer);
    // The rest concerns cases that opened a tip.
    if (c.tip == 0) return;
    // Seen once: the tip of that difficulty never shows again, even after a restart.
    EXPECT_TRUE(Settings().GetBool(c.tip == 1 ? DrelkGame::FirstHardLevelTipDialog::HardShownSetting
                                              : DrelkGame::FirstHardLevelTipDialog::SuperHardShownSetting,
                                   false));
    Click(Form(kTip), DrelkGame::FirstHardLevelTipDialog::tapToContinue);
    Frames(2);
    Restart();
    MakeScene();
    // The same case again: the tip is now recorded as seen, and with one earlier failure the start
    // goes on to the slot offer.
    Start(c);
    EXPECT_EQ(TipShown(), 0);
    EXPECT_NE(Form(kSlot), nullptr) << "the next start of the failed level offers the slot";
}

// While the tile-collection event runs, a level start shows its tip once per installation; with
// no tip dialog to show it the tip stays unseen.
TEST_F(LevelStartPopupTest, TheCollectionTipShowsOnceWhileTheEventRuns) {
    int opened = 0;
    bool dialogShips = false;
    DrelkGame::TileBoardHooks::Get().openCollectTip = [&] {
        if (dialogShips) ++opened;
        // The result tells the scene whether a tip really opened; on false the shown setting must
        // stay unset.
        return dialogShips;
    };
    // No earlier failure, so the slot offer does not open alongside.
    Start(StartCase{.name = "NoEvent", .failedBefore = 0});
    EXPECT_EQ(opened, 0);
    TileGameScene::CollectEventRunning = true;
    Start(StartCase{.name = "NoDialog", .failedBefore = 0});
    EXPECT_FALSE(Settings().GetBool(TileGameScene::kCollectTipShownSetting, false));
    dialogShips = true;
    Start(StartCase{.name = "Shown", .position = 1});  // after the hard level tip, independently
    EXPECT_EQ(TipShown(), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Settings().GetBool(TileGameScene::kCollectTipShownSetting, false));
    EXPECT_TRUE(scene->inputReady);
    // The event still runs and the dialog could open, so the unchanged count comes from the stored
    // setting.
    Start(StartCase{.name = "Again", .failedBefore = 0});
    EXPECT_EQ(opened, 1);
}

// Designated initializers must follow the order in which the fields are declared; a field left out
// keeps its default.
INSTANTIATE_TEST_SUITE_P(
    Starts, LevelStartPopupTest,
    ::testing::Values(
        StartCase{.name = "FirstHardLevel", .position = 1, .tip = 1},
        StartCase{.name = "FirstSuperHardLevel", .position = 2, .tip = 2},
        StartCase{.name = "HardLevelAfterItsTip", .position = 1, .tipSeenBefore = true, .offer = true},
        StartCase{.name = "FailedNormalLevel", .offer = true},
        StartCase{.name = "FirstAttempt", .failedBefore = 0}, StartCase{.name = "LevelTen", .level = 10},
        StartCase{.name = "LimitedSlotRunning", .limitedSlotSeconds = 30.0f},
        StartCase{.name = "VipSlotLeft", .vipFreeSlots = 1}, StartCase{.name = "EightSlots", .slots = 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
