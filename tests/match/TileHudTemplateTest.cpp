// The tile game scene's own HUD as it builds it: the silver coin pop-up and the balloon gift box
// are in it with their art, the pop-up plays after an ad reward only when the VIP club says so, and
// a stuck player without boosters gets the balloon.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/GiftArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/BoosterStore.h"
#include "match/MatchComponents.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/TileGameLink.h"
#include "match/ui/TileGameUi.h"
#include "support/EngineTest.h"
#include "support/TestFolder.h"
#include "ui/effects/AddSliverCoinAnim.h"

namespace {

class TileHudTemplateTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);
        dir = TestSupport::FreshTestFolder("drelk-tile-hud");
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        DrelkGame::TileBoardHooks::Get() = {};
        DrelkGame::LevelDialogServices::Get().Clear();
        DrelkGame::RegisterMatchComponents();
        Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        scene = Engine::GameObject::Create("TileGameScene")->AddComponent<DrelkGame::TileGameScene>();
        scene->boardEntering = true;  // keeps the delayed start from loading a level file
        ASSERT_NE(scene->ui, nullptr);
        hud = scene->ui->transform();
        Frames(2);
    }
    void TearDown() override {
        EngineTest::TearDown();
        DrelkGame::TileGameLink::Get().Clear();
        DrelkGame::LevelDialogServices::Get().Clear();
        DrelkGame::TileBoardHooks::Get() = {};
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    Engine::GameObject* At(const std::string& path) const {
        Engine::Transform* t = hud->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    bool HasArt(const std::string& path) const {
        Engine::GameObject* go = At(path);
        auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
        return image && image->sprite() && !image->sprite()->isPlaceholder();
    }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }

    std::filesystem::path dir;
    DrelkGame::TileGameScene* scene = nullptr;
    Engine::Transform* hud = nullptr;
};

TEST_F(TileHudTemplateTest, TheSilverCoinPopUpAndTheBalloonAreOnTheScreenWithTheirArt) {
    Engine::GameObject* popup = At(scene->ui->addSliverCoinAnim);
    ASSERT_NE(popup, nullptr);
    auto* anim = popup->GetComponent<DrelkGame::AddSliverCoinAnim>();
    ASSERT_NE(anim, nullptr);
    for (const std::string& part :
         {anim->coin, anim->from, anim->to, anim->txtCount, anim->effect, anim->txtSliverCount}) {
        SCOPED_TRACE(part);
        EXPECT_NE(popup->transform()->Find(part), nullptr);
    }
    // The hop works on anchored positions: coin, start and panel share their parent.
    EXPECT_EQ(popup->transform()->Find(anim->coin)->parent(), popup->transform()->Find(anim->to)->parent());
    EXPECT_EQ(popup->transform()->Find(anim->from)->parent(), popup->transform()->Find(anim->to)->parent());
    for (const char* art : {"SliverCoinAnim/Coin", "SliverCoinAnim/Panel", "SliverCoinAnim/Panel/Icon",
                            "SliverCoinAnim/Panel/Effect", "BallonView/Balloon", "BallonView/Balloon/Box"}) {
        SCOPED_TRACE(art);
        EXPECT_TRUE(HasArt(art));
    }
    EXPECT_FALSE(At("SliverCoinAnim/Panel")->activeSelf());
    EXPECT_FALSE(At("SliverCoinAnim/Coin")->activeSelf());
    ASSERT_NE(At(scene->ui->BallonView), nullptr);
    EXPECT_NE(At(scene->ui->BallonView)->GetComponent<DrelkGame::GiftArea>(), nullptr);
    // The balloon waits off the screen at the start of its way until it flies.
    EXPECT_EQ(At("BallonView/Balloon")->transform()->localPosition(),
              At("BallonView/StartPos")->transform()->localPosition());
}

TEST_F(TileHudTemplateTest, AnAdRewardShowsTheSilverCoinsOnlyWhenTheVipClubSaysSo) {
    bool vipTip = false;
    DrelkGame::LevelDialogServices::Get().showAdRewardSliverTip = [&] { return vipTip; };
    // The revive dialog's ad reward reaches the screen through the tile game link.
    const auto& link = DrelkGame::TileGameLink::Get();
    ASSERT_TRUE(link.showAddSliverAnim);
    link.showAddSliverAnim();
    Frames(5);
    EXPECT_FALSE(At("SliverCoinAnim/Panel")->activeSelf());
    EXPECT_FALSE(At("SliverCoinAnim/Coin")->activeSelf());

    vipTip = true;
    link.showAddSliverAnim();
    Frames(5);
    EXPECT_TRUE(At("SliverCoinAnim/Panel")->activeSelf());
    EXPECT_TRUE(At("SliverCoinAnim/Coin")->activeSelf());
    EXPECT_EQ(At("SliverCoinAnim/Coin/Count")->GetComponent<Engine::Text>()->text(), "+2");
    Seconds(3.5);
    EXPECT_FALSE(At("SliverCoinAnim/Panel")->activeSelf());
    EXPECT_EQ(At("SliverCoinAnim/Panel/Count")->GetComponent<Engine::Text>()->text(),
              DrelkGame::AddSliverCoinAnim::BalanceText(0, 100));
}

// From level 11, a player who has sat idle for 6 s with no boosters and a bar more than
// two-thirds full gets the balloon gift, once an attempt.
TEST_F(TileHudTemplateTest, AnIdlePlayerWithoutBoostersAndANearlyFullBarGetsTheBalloonOnce) {
    for (auto t :
         {DrelkGame::BoosterType::Fan, DrelkGame::BoosterType::Gloves, DrelkGame::BoosterType::Magnet,
          DrelkGame::BoosterType::Rollback, DrelkGame::BoosterType::AddSlot})
        ASSERT_EQ(DrelkGame::BoosterStore::GetBoosterCount(t), 0);
    auto* gift = At(scene->ui->BallonView)->GetComponent<DrelkGame::GiftArea>();
    scene->recycleBin->Init(0);
    auto fillBar = [&](int tiles) {
        for (int i = 0; i < tiles; ++i) {
            auto* t = DrelkGame::TileItem::Create(scene->transform());
            t->UpdateData(1, 10 + i, 0, 0);
            ASSERT_TRUE(scene->recycleBin->AddTile(t, false, [](bool) {}));
        }
    };
    struct Case {
        int level, barTiles;
        bool balloon;
    };
    for (Case c : {Case{10, 3, false}, Case{11, 2, false}, Case{11, 3, true}}) {
        SCOPED_TRACE(c.level);
        scene->recycleBin->Init(0);
        fillBar(c.barTiles);
        scene->playLevel = c.level;
        scene->balloonAllowed = true;
        Seconds(6.2);
        EXPECT_EQ(gift->isFlying(), c.balloon) << c.barTiles;
        EXPECT_EQ(scene->balloonAllowed, !c.balloon);
    }
}

}  // namespace
