// The slot bar: insertion, clears, fullness, the extra slot and its badge.
#include <algorithm>

#include "BoardFixture.h"
#include "match/BoosterStore.h"
#include "player/lives/EnergyCDManager.h"

namespace {

using DrelkGame::RecycleBin;

TEST(SlotBarRulesTest, InsertionAndTriples) {
    EXPECT_EQ(RecycleBin::InsertIndex({1, 2, 3}, 2), 2u);  // A B C + B: after the first B
    EXPECT_EQ(RecycleBin::InsertIndex({1, 1, 2}, 1), 2u);  // A A B + A: after the second A
    EXPECT_EQ(RecycleBin::InsertIndex({1, 2}, 5), 2u);
    EXPECT_EQ(RecycleBin::InsertIndex({}, 5), 0u);
    EXPECT_TRUE(RecycleBin::HasTriple({4, 1, 1, 1}));
    EXPECT_FALSE(RecycleBin::HasTriple({1, 1, 2, 1}));
}

TEST(SlotBarRulesTest, UnlimitedBadgeShowsHoursToo) {
    EXPECT_EQ(RecycleBin::LimitTimeText(90), "1m");
    EXPECT_EQ(RecycleBin::LimitTimeText(45), "45s");
    EXPECT_EQ(RecycleBin::LimitTimeText(3700), "1h1m");
    EXPECT_EQ(RecycleBin::LimitTimeText(7200), "2h0m");
}

class SlotBarTest : public BoardTest {};

TEST_F(SlotBarTest, ABCPlusBGoesAfterTheFirstB) {
    auto* a = Tile(1);
    auto* b = Tile(2);
    auto* c = Tile(3);
    for (auto* t : {a, b, c}) Send(t);
    Seconds(0.5f);
    const auto cAt = bin->tilePos[2]->position();
    EXPECT_NEAR(c->transform()->position().x, cAt.x, 1e-3f);
    Send(Tile(2));
    EXPECT_EQ(BarFaces(), (std::vector<int>{1, 2, 2, 3}));
    Seconds(0.3f);
    EXPECT_NEAR(c->transform()->position().x, bin->tilePos[3]->position().x, 1e-3f);  // moved right in 0.2 s
}

TEST_F(SlotBarTest, AAPlusAClearsAndBSlidesOnlyAfterTheClear) {
    auto* a1 = Tile(1);
    auto* a2 = Tile(1);
    auto* b = Tile(2);
    for (auto* t : {a1, a2, b}) Send(t);
    Seconds(0.5f);
    auto* a3 = Tile(1);
    Send(a3);
    EXPECT_EQ(BarFaces(), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(scene->tileStepDatas.size(), 4u);
    // The third A lands after 0.25 s: the triple leaves the list and the records go at once.
    Seconds(0.27f);
    EXPECT_EQ(BarFaces(), (std::vector<int>{2}));
    EXPECT_TRUE(scene->tileStepDatas.empty());
    EXPECT_NEAR(b->transform()->position().x, bin->tilePos[3]->position().x, 1e-3f);
    Seconds(0.5f);  // 0.18 s clear, then 0.2 s to slot 0
    EXPECT_NEAR(b->transform()->position().x, bin->tilePos[0]->position().x, 1e-3f);
    EXPECT_FALSE(a3->gameObject()->activeSelf());  // back in the pool
}

TEST_F(SlotBarTest, NothingClearsUntilTheThirdHasLanded) {
    auto* a1 = Tile(1, 1, 0, 0);
    auto* a2 = Tile(1, 1, 0, 0);
    auto* far = Tile(1, 1, 0, 0);
    Send(a1);
    Send(a2);
    Frames(3);
    Send(far);
    Frames(8);  // a1 and a2 have landed, the third not yet
    EXPECT_EQ(bin->tileItems.size(), 3u);
    Seconds(0.3f);
    EXPECT_TRUE(bin->tileItems.empty());
}

TEST_F(SlotBarTest, FullnessWithAndWithoutTheExtraSlot) {
    for (int f = 1; f <= 6; ++f) Send(Tile(f));
    EXPECT_FALSE(bin->IsFull());
    Send(Tile(7));
    EXPECT_TRUE(bin->IsFull());
    EXPECT_EQ(bin->GetRemainSlotCount(), 0);

    EXPECT_TRUE(bin->AddRecycleSlot());
    EXPECT_EQ(bin->MaxTileNum, 8);
    EXPECT_EQ(bin->GetRemainSlotCount(), 1);
    EXPECT_FALSE(bin->IsFull());
    const size_t anchors = bin->tilePos.size();
    EXPECT_FALSE(bin->AddRecycleSlot());  // a second extra slot adds nothing
    EXPECT_EQ(bin->tilePos.size(), anchors);
    Send(Tile(8));
    EXPECT_TRUE(bin->IsFull());

    // A restart: seven slots again, the extra anchor dropped, the divider hidden.
    bin->Init(1);
    EXPECT_EQ(bin->MaxTileNum, 7);
    EXPECT_EQ(bin->tilePos.size(), 9u);
    EXPECT_FALSE(bin->addLine->activeSelf());
    EXPECT_TRUE(bin->tileItems.empty());
}

TEST_F(SlotBarTest, APendingTripleKeepsASevenTileBarOpenButNeverPastItsAnchors) {
    for (int f = 1; f <= 4; ++f) Send(Tile(f));
    Seconds(0.5f);
    Send(Tile(6));
    Send(Tile(6));
    Seconds(0.5f);
    Send(Tile(6));  // seven tiles, a triple still in flight
    EXPECT_FALSE(bin->IsFull());
    Send(Tile(7));
    Send(Tile(8));  // nine tiles: every anchor taken
    EXPECT_FALSE(bin->HasFreeAnchor());
    auto* extra = Tile(9);
    EXPECT_FALSE(bin->AddTile(extra, false, nullptr));
    EXPECT_EQ(bin->tileItems.size(), 9u);
    EXPECT_EQ(std::count(scene->tileItems.begin(), scene->tileItems.end(), extra), 1);
    EXPECT_EQ(bin->GetCurrentEmptyPos(), Engine::Vector3{});
}

TEST_F(SlotBarTest, TheReviveDialogOpensOnceForOneFullBar) {
    int opened = 0;
    DrelkGame::TileBoardHooks::Get().openReliveDialog = [&](std::function<void()>) {
        ++opened;
        return true;
    };
    for (int f = 1; f <= 5; ++f) Send(Tile(f));
    Seconds(0.5f);
    // Two tiles in flight both land on the full bar.
    Send(Tile(6));
    Send(Tile(7));
    Seconds(2.0f);
    EXPECT_TRUE(bin->IsFull());
    EXPECT_EQ(opened, 1);
    // Declined (no dialog): the attempt is lost.
    DrelkGame::TileBoardHooks::Get().openReliveDialog = nullptr;
    scene->OpenReliveDialog();
    EXPECT_EQ(scene->state(), DrelkGame::TileGameScene::State::Lost);
}

TEST_F(SlotBarTest, AfterAnAdReviveTheNextFullBarOffersTheReviveAgain) {
    int opened = 0;
    DrelkGame::TileBoardHooks::Get().openReliveDialog = [&](std::function<void()>) {
        ++opened;
        return true;
    };
    for (int f = 1; f <= 7; ++f) Send(Tile(f));
    Seconds(2.0f);
    ASSERT_EQ(opened, 1);
    scene->HandleBoosterClick(DrelkGame::BoosterType::Rollback, true);  // the ad revive
    Seconds(1.5f);
    ASSERT_FALSE(bin->IsFull());
    for (int f = 11; !bin->IsFull() && f < 20; ++f) Send(Tile(f));
    Seconds(2.0f);
    EXPECT_TRUE(bin->IsFull());
    EXPECT_EQ(opened, 2);
}

// Room made in the half second before the revive is due (here an extra slot): no dialog over a
// bar with room; the next full bar offers it.
TEST_F(SlotBarTest, TheReviveDialogOpensOnlyOverABarThatIsStillFull) {
    int opened = 0;
    DrelkGame::TileBoardHooks::Get().openReliveDialog = [&](std::function<void()>) {
        ++opened;
        return true;
    };
    for (int f = 1; f <= 7; ++f) Send(Tile(f));
    for (int i = 0; i < 200 && bin->HasFlyingTile(); ++i) Frames(1);
    ASSERT_TRUE(bin->IsFull());
    scene->HandleBoosterClick(DrelkGame::BoosterType::AddSlot, true);
    Seconds(2.0f);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_EQ(opened, 0);
    EXPECT_NE(scene->state(), DrelkGame::TileGameScene::State::Lost);
    Send(Tile(8));
    Seconds(2.0f);
    EXPECT_TRUE(bin->IsFull());
    EXPECT_EQ(opened, 1);
}

// A loss declined in the revive dialog waits on its retry panel; a loss no dialog answers goes home.
TEST_F(SlotBarTest, ALostBoardGoesHomeByItselfOnlyWhenNoDialogAnswersIt) {
    for (bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "declined in the dialog" : "no dialog");
        TearDown();
        SetUp();
        auto& hooks = DrelkGame::TileBoardHooks::Get();
        int home = 0;
        hooks.backToMain = [&] { ++home; };
        if (dialog)
            hooks.openReliveDialog = [](std::function<void()> declined) {
                declined();  // the player gives up at once
                return true;
            };
        for (int f = 1; f <= 7; ++f) Send(Tile(f));
        Seconds(2.0f);
        EXPECT_EQ(scene->state(), DrelkGame::TileGameScene::State::Lost);
        Seconds(10.0f);
        EXPECT_EQ(home, dialog ? 0 : 1);
    }
}

TEST_F(SlotBarTest, TheBadgeHidesWhenTheUnlimitedTimeEnds) {
    auto* badge = Engine::GameObject::Create("badge");
    bin->addSlotLimitState = badge;
    std::string text;
    bin->setLimitTimeText = [&](const std::string& t) { text = t; };
    DrelkGame::EnergyCDManager::Instance().LimitAddSlotLeftTime = 3700;
    bin->UpdateTimeText();
    EXPECT_EQ(text, "1h1m");
    DrelkGame::EnergyCDManager::Instance().LimitAddSlotLeftTime = 0;
    bin->UpdateTimeText();
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
