// The board's moments around play on the scene's own HUD: the revive's mask and its two steps,
// the booster hint of a nearly full bar, a gained booster's flight to its button and where the
// magnet's effect stands.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/BoosterStore.h"
#include "match/MatchComponents.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/BoosterBtn.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/TileGameLink.h"
#include "match/ui/TileGameUi.h"
#include "support/EngineTest.h"
#include "support/TestFolder.h"

namespace {

using DrelkGame::BoosterType;
using DrelkGame::TileGameScene;

// Runs a tile game scene with its own HUD and checks the effects by finding HUD objects by path
// and stepping time. The order in SetUp matters: the hooks, the match components and the canvas
// are ready before the scene component is added, since the scene must have its HUD by the time
// SetUp checks it. boardEntering is set before the first frame runs. Tests then act through the
// scene's own methods or through TileGameLink, and sounds played on the way are collected in
// `sounds`.
class BoardReliveAndTipsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);
        dir = TestSupport::FreshTestFolder("drelk-board-tips");
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        DrelkGame::TileBoardHooks::Get() = {};
        DrelkGame::TileBoardHooks::Get().playSound = [this](const std::string& s) { sounds.push_back(s); };
        DrelkGame::LevelDialogServices::Get().Clear();
        DrelkGame::RegisterMatchComponents();
        Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        scene = Engine::GameObject::Create("TileGameScene")->AddComponent<TileGameScene>();
        scene->boardEntering = true;  // keeps the delayed start from loading a level file
        TileGameScene::gameStart = true;
        ASSERT_NE(scene->ui, nullptr);
        scene->recycleBin->Init(0);
        scene->InitHelper();
        Frames(2);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // This flag is static and the link, services and hooks are shared objects, so they outlive
        // the scene and would carry over into the next test.
        TileGameScene::CollectEventRunning = false;
        DrelkGame::TileGameLink::Get().Clear();
        DrelkGame::LevelDialogServices::Get().Clear();
        DrelkGame::TileBoardHooks::Get() = {};
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    // Gives null when the HUD has nothing at the path, so tests assert the object before they use
    // it.
    Engine::GameObject* Hud(const std::string& path) const {
        Engine::Transform* t = scene->ui->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    float MaskAlpha() const { return Hud(scene->ui->maskImg)->GetComponent<Engine::Image>()->color().a; }
    // Every tile gets a face of its own, counting up from firstFace, so no three match and all of
    // them stay in the bar.
    void FillBar(int tiles, int firstFace = 10) {
        for (int i = 0; i < tiles; ++i) {
            auto* t = DrelkGame::TileItem::Create(scene->transform());
            t->UpdateData(1, firstFace + i, 0, 0);
            ASSERT_TRUE(scene->recycleBin->AddTile(t, false, [](bool) {}));
        }
    }
    // The hint is read from the Fan button, and counts as hidden when the button or its effect is
    // missing.
    bool HintShown() const {
        DrelkGame::BoosterBtn* b = scene->ui->GetBottomBooster(BoosterType::Fan);
        return b && b->effect && b->effect->activeSelf();
    }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }

    std::filesystem::path dir;
    TileGameScene* scene = nullptr;
    std::vector<std::string> sounds;
};

// Revive: the HUD darkens, the glow shows, after 1.5 s the burst takes over, and 1.2 s later it
// ends, the mask lifts and the bar's tiles are matched away.
TEST_F(BoardReliveAndTipsTest, TheReviveDarkensThePlaysItsBurstThenMatchesTheBar) {
    // Two board tiles for each of the faces 1 to 7. With the one of each in the bar that makes
    // three of every face, so the matching after the revive can empty the whole bar.
    for (int face = 1; face <= 7; ++face) {
        auto* board = DrelkGame::TileItem::Create(scene->transform());
        board->UpdateData(1, face, 100 * face, 0);
        scene->tileItems.push_back(board);
        auto* board2 = DrelkGame::TileItem::Create(scene->transform());
        board2->UpdateData(1, face, 100 * face, 100);
        scene->tileItems.push_back(board2);
    }
    FillBar(7, 1);
    Seconds(0.5);
    ASSERT_TRUE(scene->recycleBin->IsFull());
    Engine::GameObject* glow = Hud("ReliveGlow");
    Engine::GameObject* burst = Hud("ReliveBurst");
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->GetComponent<Engine::SkeletonGraphic>(), nullptr);
    EXPECT_TRUE(burst->GetComponent<Engine::SkeletonGraphic>()->valid()) << "the burst has its skeleton";

    scene->Relive();
    // No frame runs between Relive and these checks, so the mask, the glow and the sound have to
    // start within the call itself.
    EXPECT_TRUE(scene->autoMatching);
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.8f);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_EQ(sounds.back(), "superlive");
    // 1.4 s and then 1.6 s bracket the change from glow to burst at 1.5 s.
    Seconds(1.4);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(burst->activeSelf());
    Seconds(0.2);  // 1.6 s
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.8f);
    EXPECT_EQ(scene->recycleBin->tileItems.size(), 7u) << "the bar waits for the burst";
    // The burst ends at 1.5 + 1.2 = 2.7 s, just before this check.
    Seconds(1.2);  // 2.8 s
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.0f);
    // A wide allowance for matching seven faces one after another: the test fixes the outcome, not
    // the pace.
    Seconds(12.0);
    EXPECT_TRUE(scene->recycleBin->tileItems.empty());
    EXPECT_FALSE(scene->autoMatching);
}

TEST_F(BoardReliveAndTipsTest, TheBoosterHintShowsWhenExactlyTwoSlotsAreFreeFromLevelEleven) {
    struct Case {
        int level, barTiles;
        bool hint;
    };
    // The bar has seven slots, so five tiles leave two free. The other cases each miss by one:
    // level 10, then three free slots, then one.
    for (Case c : {Case{11, 5, true}, Case{10, 5, false}, Case{11, 4, false}, Case{11, 6, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.barTiles << " tiles");
        // The four cases share one scene. Without this reset the hint shown by the first case
        // would still be there in the next ones.
        scene->ui->ShowBottomBtnsEffectTips(false);
        scene->recycleBin->Init(0);
        FillBar(c.barTiles);
        DrelkGame::PuzzleMatchManager::SetCurrentLevel(c.level);
        scene->CheckShowBoosterEffect();
        EXPECT_EQ(HintShown(), c.hint);
    }
}

// A booster bought or granted on the board flies to its button; what the buyer wants done next
// (the silver coins, the button's count) waits for the landing.
TEST_F(BoardReliveAndTipsTest, AGainedBoosterFliesToItsButtonThenTheActionRuns) {
    const auto& link = DrelkGame::TileGameLink::Get();
    // The function is set up by the scene's side of the link, so it is checked before the call.
    ASSERT_TRUE(link.playAddBoosterAnimation);
    int done = 0;
    link.playAddBoosterAnimation(
        {BoosterType::Magnet}, [&] { ++done; }, 1.9f);
    EXPECT_EQ(sounds, (std::vector<std::string>{"huodedaoju"}));
    Engine::GameObject* slot = Hud(scene->ui->imagePos[0]);
    ASSERT_NE(slot, nullptr);
    EXPECT_FLOAT_EQ(slot->transform()->localScale().x, 1.9f);
    const Engine::Vector3 button = scene->ui->GetBottomBooster(BoosterType::Magnet)->transform()->position();
    // Measured in x and y only, so a difference in depth between the slot and the button does not
    // count.
    auto distance = [&] {
        const Engine::Vector3 p = slot->transform()->position();
        return std::hypot(p.x - button.x, p.y - button.y);
    };
    const float far = distance();
    ASSERT_GT(far, 0.0f);
    Seconds(1.0);
    EXPECT_EQ(done, 0);
    Seconds(0.75);
    // 1.75 s in, the slot has covered at least nine tenths of the way, yet the action has not run.
    // It runs once, between here and 2.05 s.
    EXPECT_LT(distance(), far * 0.1f) << "the slot reaches the button";
    EXPECT_EQ(done, 0);
    Seconds(0.3);
    EXPECT_EQ(done, 1);
}

TEST_F(BoardReliveAndTipsTest, TheMagnetsEffectStandsOffTheBarsFourthSlot) {
    scene->HandleBoosterClick(BoosterType::Magnet, true);  // nothing to pull: refused, effect shown
    Engine::Transform* magnet = scene->transform()->Find("Magnet");
    ASSERT_NE(magnet, nullptr);
    // Slots count from 0, so index 3 is the fourth. The effect stands half a unit to the right of
    // it and half a unit below, at depth 0 whatever the slot's own depth is.
    const Engine::Vector3 anchor = scene->recycleBin->tilePos[3]->position();
    EXPECT_NEAR(magnet->position().x, anchor.x + 0.5f, 1e-4f);
    EXPECT_NEAR(magnet->position().y, anchor.y - 0.5f, 1e-4f);
    EXPECT_NEAR(magnet->position().z, 0.0f, 1e-4f);
}

}  // namespace
