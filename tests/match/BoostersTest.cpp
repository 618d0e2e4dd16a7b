// Boosters on the board, undo, the tray and auto play.
#include <algorithm>
#include <map>

#include "BoardFixture.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Collider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "match/BoosterStore.h"
#include "match/board/BoosterBtn.h"
#include "match/board/TileFxPool.h"

namespace {

using DrelkGame::BoosterStore;
using DrelkGame::BoosterType;
using DrelkGame::TileItem;

class BoostersTest : public BoardTest {};

TEST_F(BoostersTest, GlovesUndoTheLastTilesInTurn) {
    auto* a = Tile(1, 1, 100, 100);
    auto* b = Tile(2, 1, 300, 100);
    // Copied before the send, because the tile's own position changes once it flies to the bar.
    const auto bFrom = b->transform()->position();
    Send(a);
    Send(b);
    // Lets both tiles land first; a booster pressed while a tile flies is refused.
    Seconds(0.5f);
    // The tests that pass true set no stock beforehand. Those that pass false go through the
    // stock, as where AddSlot drops from 2 to 1.
    scene->HandleBoosterClick(BoosterType::Gloves, true);
    EXPECT_TRUE(scene->InUseBoosterModel);
    Seconds(2.5f);
    EXPECT_FALSE(scene->InUseBoosterModel);
    // The bar held faces 1 and 2 in that order; the undo takes the tile sent last, so 1 stays.
    EXPECT_EQ(BarFaces(), (std::vector<int>{1}));
    EXPECT_NEAR(b->transform()->position().x, bFrom.x, 1e-3f);
    EXPECT_NEAR(b->transform()->position().y, bFrom.y, 1e-3f);
    EXPECT_FALSE(b->isRecycle);
    // Exactly one entry: zero would mean the tile was not given back to the board list, two that
    // it was listed twice.
    EXPECT_EQ(std::count(scene->tileItems.begin(), scene->tileItems.end(), b), 1);
    // The second press goes one step further back and takes the remaining tile, which leaves the
    // bar empty and both tiles on the board.
    scene->HandleBoosterClick(BoosterType::Gloves, true);
    Seconds(2.5f);
    EXPECT_TRUE(bin->tileItems.empty());
    EXPECT_EQ(scene->tileItems.size(), 2u);
}

TEST_F(BoostersTest, NothingToUndoAfterAClearNorDuringIt) {
    BoosterStore::SetStock(BoosterType::Gloves, 3);
    std::vector<std::string> toasts;
    DrelkGame::TileBoardHooks::Get().toast = [&](const std::string& k) { toasts.push_back(k); };
    Send(Tile(4));
    Send(Tile(4));
    Seconds(0.5f);
    Send(Tile(4));
    Seconds(0.27f);  // landed: the clear plays for 0.18 s
    // The bar's list is already empty while the clear still plays, so the press below has no tile
    // to take back.
    ASSERT_TRUE(bin->tileItems.empty());
    scene->HandleBoosterClick(BoosterType::Gloves, false);
    EXPECT_EQ(toasts, (std::vector<std::string>{"30543"}));
    EXPECT_FALSE(scene->InUseBoosterModel);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Gloves), 3);  // nothing taken
    Seconds(1.0f);
    EXPECT_TRUE(scene->tileItems.empty());  // no cleared tile came back to the board
}

// Gloves pressed while the third tile of a triple still flies: refused, nothing taken; the triple
// clears and no tile comes back to the board unseen.
TEST_F(BoostersTest, BoostersWaitWhileATileFlies) {
    BoosterStore::SetStock(BoosterType::Gloves, 3);
    Send(Tile(4));
    Send(Tile(4));
    Seconds(0.5f);
    Send(Tile(4));
    // No time has passed since the send. If the tile were already down, the refusals below would
    // prove nothing.
    ASSERT_TRUE(bin->HasFlyingTile());
    for (BoosterType type : {BoosterType::Gloves, BoosterType::Rollback, BoosterType::Magnet}) {
        scene->HandleBoosterClick(type, false);
        EXPECT_FALSE(scene->InUseBoosterModel);
    }
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Gloves), 3);
    // Long enough for the third tile to land and the triple to clear. The bar, the board and the
    // tray must then all be empty, which shows that no press pulled a tile out of the triple.
    Seconds(1.5f);
    EXPECT_TRUE(bin->tileItems.empty());
    EXPECT_TRUE(scene->tileItems.empty());
    EXPECT_TRUE(scene->tileRollBackHelper->IsEmpty());
}

TEST_F(BoostersTest, RollbackTakesTheSinglesFirst) {
    for (int f : {1, 1, 2, 3, 3, 4}) Send(Tile(f));  // A A B C C D
    // The third pick may come from either pair, so the call is repeated and both faces are
    // accepted. The first two picks have to be the same in each run, which also requires that
    // picking leaves the bar as it was.
    for (int run = 0; run < 5; ++run) {
        auto picks = scene->PickRollbackTiles(false);
        ASSERT_TRUE(picks && picks->size() == 3);
        // The singles come from the end of the bar backwards: D (4) stands behind B (2) and is
        // picked first.
        EXPECT_EQ((*picks)[0]->tileType, 4);
        EXPECT_EQ((*picks)[1]->tileType, 2);
        EXPECT_TRUE((*picks)[2]->tileType == 1 || (*picks)[2]->tileType == 3);
    }
    Seconds(0.5f);
    // The tray's back shows only while the tray holds tiles.
    Engine::Transform* back = scene->transform()->Find("TrayBack");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->gameObject()->activeSelf());
    scene->HandleBoosterClick(BoosterType::Rollback, true);
    // No time passes between the press and this check: unlike Gloves, Rollback is finished by the
    // time the call returns.
    EXPECT_FALSE(scene->InUseBoosterModel);
    EXPECT_EQ(bin->tileItems.size(), 3u);
    ASSERT_EQ(scene->tileRollBackHelper->trayTiles.size(), 3u);
    // The tray's list is filled during the press, but its back is checked after a frame has run.
    Frames(1);
    EXPECT_TRUE(back->gameObject()->activeSelf());
    // Six tiles were sent before, yet no step record may remain after the rollback.
    EXPECT_TRUE(scene->tileStepDatas.empty());
    for (auto* t : scene->tileRollBackHelper->trayTiles) EXPECT_TRUE(t->hasEnterRollBackBar);
    // A board with no tiles but a tray with some is not a win.
    scene->IsGameEnd();
    EXPECT_NE(scene->state(), DrelkGame::TileGameScene::State::Won);
}

// With two tiles the order differs from the longer bar: faces 1 and 2 come out from the front,
// where the six-tile bar gives its last single first.
TEST_F(BoostersTest, RollbackOfTwoTilesTakesBothInBarOrder) {
    Send(Tile(1));
    Send(Tile(2));
    auto picks = scene->PickRollbackTiles(false);
    ASSERT_TRUE(picks);
    ASSERT_EQ(picks->size(), 2u);
    EXPECT_EQ((*picks)[0]->tileType, 1);
    EXPECT_EQ((*picks)[1]->tileType, 2);
    bin->tileItems.clear();
    EXPECT_FALSE(scene->PickRollbackTiles(true));  // empty bar: a toast and no list
}

TEST_F(BoostersTest, MagnetTakesTheFirstThreeOfAFaceWithThreeFree) {
    // Face 3 comes first on the board but has just two tiles, so it has to be passed over.
    Tile(3, 1, 0, 0);
    Tile(3, 1, 100, 0);
    std::vector<TileItem*> fives;
    for (int i = 0; i < 4; ++i) fives.push_back(Tile(5, 1, 200 + 100 * i, 0));
    scene->UpdateSceneTile();
    auto match = scene->GetRadomMatch();
    ASSERT_TRUE(match);
    // The match lists all four free tiles of the face, while the booster takes the first three of
    // them. Of six tiles on the board three stay: both 3s and fives[3].
    EXPECT_EQ(*match, fives);
    scene->HandleBoosterClick(BoosterType::Magnet, true);
    Seconds(1.2f);
    EXPECT_FALSE(scene->InUseBoosterModel);
    EXPECT_EQ(scene->tileItems.size(), 3u);
    EXPECT_EQ(std::count(scene->tileItems.begin(), scene->tileItems.end(), fives[3]), 1);
    EXPECT_TRUE(scene->tileStepDatas.empty() && bin->tileItems.empty());  // bar and records untouched
}

TEST_F(BoostersTest, MagnetPullsCoveredTilesWhenNoFaceHasThreeFreeAndRefusesWithout) {
    Tile(6, 1, 0, 0);
    Tile(6, 1, 100, 0);
    Tile(6, 1, 200, 0);
    // With this tile on top just two 6s are free, so no face has three free tiles and the match
    // has to include the covered one.
    Tile(7, 2, 0, 0);  // covers one 6
    scene->UpdateSceneTile();
    auto match = scene->GetRadomMatch();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->size(), 3u);
    // The tiles come off in reverse order of placing: first the 7, then the last 6.
    scene->tileItems.pop_back();
    scene->tileItems.pop_back();  // faces 6, 6: fewer than three of any face
    std::vector<std::string> toasts;
    DrelkGame::TileBoardHooks::Get().toast = [&](const std::string& k) { toasts.push_back(k); };
    scene->HandleBoosterClick(BoosterType::Magnet, true);
    EXPECT_EQ(toasts, (std::vector<std::string>{"30550"}));
    EXPECT_FALSE(scene->InUseBoosterModel);
}

TEST_F(BoostersTest, FanKeepsPositionsLayersAndFaceCounts) {
    std::map<TileItem*, Engine::Vector3> where;
    for (int i = 0; i < 12; ++i) {
        // Three tiles for each of four faces, on alternating layers, in two rows of six. For i = 7
        // that is face 7 / 3 + 1 = 3, layer 1 + 1 = 2, x 100 and y 100.
        auto* t = Tile(i / 3 + 1, 1 + i % 2, 100 * (i % 6), 100 * (i / 6));
        where[t] = t->transform()->position();
    }
    scene->HandleBoosterClick(BoosterType::Fan, true);
    Seconds(2.0f);
    EXPECT_FALSE(scene->InUseBoosterModel);
    // Positions are looked up by tile pointer, so the same tile objects must end where they began,
    // while faces may move between them. Each face must still count three, or the board could no
    // longer be cleared in triples.
    std::map<int, int> counts;
    for (auto* t : scene->tileItems) {
        ++counts[t->tileType];
        EXPECT_NEAR(t->transform()->position().x, where[t].x, 1e-3f);
        EXPECT_NEAR(t->transform()->position().y, where[t].y, 1e-3f);
    }
    EXPECT_EQ(counts, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(BoostersTest, ASecondExtraSlotIsRefusedWithoutTakingStock) {
    BoosterStore::SetStock(BoosterType::AddSlot, 2);
    scene->HandleBoosterClick(BoosterType::AddSlot, false);
    // Seven tiles fill the bar without the extra slot, as the revive test shows, so one use makes
    // it eight.
    EXPECT_EQ(bin->MaxTileNum, 8);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::AddSlot), 1);
    // Counted after the first use, so the comparison below shows that the refused press adds no
    // further place to the bar.
    const size_t anchors = bin->tilePos.size();
    // One booster is still in stock, so the refusal comes from the slot already being there and
    // not from a lack of stock.
    scene->HandleBoosterClick(BoosterType::AddSlot, false);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::AddSlot), 1);
    EXPECT_EQ(bin->tilePos.size(), anchors);
    EXPECT_FALSE(scene->BoosterCanEffect(BoosterType::AddSlot));
}

TEST_F(BoostersTest, AddSlotWithUnlimitedTimeOrVipSlotsTakesNoStock) {
    // The time is kept under Limit_AddSlot, while the press below names AddSlot. No stock is set
    // in this test, so the slot has to come from the unlimited time.
    BoosterStore::SetUnlimitedLeftTime(BoosterType::Limit_AddSlot, 120);
    scene->HandleBoosterClick(BoosterType::AddSlot, false);
    EXPECT_EQ(bin->MaxTileNum, 8);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::AddSlot), 0);

    // Takes the extra slot away again, since a second one would be refused. Setting the unlimited
    // time to 0 then leaves the VIP slots as the source under test.
    bin->Init(0);
    BoosterStore::SetUnlimitedLeftTime(BoosterType::Limit_AddSlot, 0);
    int used = 0;
    auto& hooks = DrelkGame::TileBoardHooks::Get();
    // The two hooks share one counter: after a use the slots left drop from 2 to 1, as they would
    // for a real player.
    hooks.vipFreeSlotsLeft = [&](bool) { return 2 - used; };
    hooks.useVipFreeSlot = [&] { ++used; };
    scene->HandleBoosterClick(BoosterType::AddSlot, false);
    EXPECT_EQ(bin->MaxTileNum, 8);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::AddSlot), 0);
}

TEST_F(BoostersTest, WithoutStockTheBuyOfferOpensAndNothingActs) {
    int offered = -1;
    DrelkGame::TileBoardHooks::Get().openBuyBooster = [&](int type) {
        offered = type;
        return true;
    };
    Send(Tile(1));
    scene->HandleBoosterClick(BoosterType::Rollback, false);
    // The hook receives the booster type as a number, 1 for Rollback. The start value -1 would
    // show that the offer was not opened.
    EXPECT_EQ(offered, 1);
    EXPECT_FALSE(scene->InUseBoosterModel);
    EXPECT_EQ(bin->tileItems.size(), 1u);
}

TEST_F(BoostersTest, TrayPlacesAndRows) {
    // Nine places whose x equals their index, so an x read back below is directly a place number.
    DrelkGame::TileRollBackHelper tray(std::vector<Engine::Vector3>{
        {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}});
    EXPECT_TRUE(tray.IsEmpty());
    std::vector<TileItem*> tiles;
    for (int i = 0; i < 8; ++i) tiles.push_back(Tile(1));
    for (int i = 0; i < 6; ++i) tray.Add(tiles[static_cast<size_t>(i)]);
    EXPECT_EQ(tray.GetNextPosition(0).x, 6.0f);
    tray.Add(tiles[6]);
    EXPECT_EQ(tray.RowCount(), 1);
    // Seven tiles fill a row even though nine places were given, so the next one starts again at x
    // 0.
    EXPECT_EQ(tray.GetNextPosition(0).x, 0.0f);  // the eighth goes above the first
    tray.Remove(tiles[2]);
    tray.Remove(tiles[7]);  // not in the tray: nothing happens
    EXPECT_EQ(tray.trayTiles.size(), 6u);
    // Closes the gap left by tiles[2]: tiles[3] was fourth, at x 3, and is now third, so it moves
    // to x 2. The move takes time, hence the wait before the check.
    tray.Layout();
    Seconds(0.6f);
    EXPECT_NEAR(tiles[3]->transform()->position().x, 2.0f, 1e-3f);
}

TEST_F(BoostersTest, AutoPlayPicks) {
    // Bar A A B: a free A is chosen.
    auto* b1 = Tile(1);
    auto* b2 = Tile(1);
    auto* b3 = Tile(2);
    for (auto* t : {b1, b2, b3}) Send(t);
    // Placed before freeA, so a pick by board order would return this one. Face 2 is in the bar
    // once and face 1 twice, and the pair decides.
    auto* freeB = Tile(2, 1, 0, 0);
    auto* freeA = Tile(1, 1, 200, 0);
    EXPECT_EQ(scene->PickAutoPlayTile(), freeA);
    // Bar A B C: no face has two, the target is the last face, C.
    bin->tileItems.erase(bin->tileItems.begin());
    auto* c = Tile(3);
    Send(c);
    auto* freeC = Tile(3, 1, 400, 0);
    EXPECT_EQ(scene->PickAutoPlayTile(), freeC);
    (void)freeB;
}

TEST_F(BoostersTest, AutoPlayOnAnEmptyBarTakesTheThirdOfAFace) {
    std::vector<TileItem*> t;
    int i = 0;
    // Face 5 reaches three tiles at index 4, while face 2 stops at two. The tile that completes
    // the three is picked, not the first of the face.
    for (int f : {5, 2, 5, 2, 5}) t.push_back(Tile(f, 1, 100 * i++, 0));
    EXPECT_EQ(scene->PickAutoPlayTile(), t[4]);
    scene->tileItems.clear();
    EXPECT_EQ(scene->PickAutoPlayTile(), nullptr);
}

TEST_F(BoostersTest, TheReviveMatchesTheBarEmptyFromBoardAndTray) {
    // Bar A A B C C D E; the rest of each triple lies on the board, some covered, one in the tray.
    for (int f : {1, 1, 2, 3, 3, 4, 5}) Send(Tile(f));
    Seconds(0.5f);
    ASSERT_TRUE(bin->IsFull());
    // The bar needs one A, two B, one C, two D and two E to complete its triples. Seven tiles of
    // those lie on the board and the last E in the tray: 7 + 8 = 15 tiles, five triples.
    Tile(1, 1, 0, 0);
    Tile(2, 1, 100, 0);
    Tile(2, 1, 200, 0);
    Tile(3, 1, 300, 0);
    Tile(4, 1, 400, 0);
    Tile(4, 1, 500, 0);
    Tile(5, 1, 600, 0);
    Tile(9, 2, 600, 0);  // covers the last E
    auto* trayE = Tile(5, 1, 700, 0);
    // The tile was just placed on the board, so it leaves the board's list before the tray takes
    // it. Otherwise it would be held in both and could be matched twice.
    scene->tileItems.pop_back();
    scene->tileRollBackHelper->Add(trayE);
    trayE->PutInRollBackBar();
    scene->UpdateSceneTile();
    scene->Relive();
    EXPECT_TRUE(scene->autoMatching);
    // The matching plays out over time: the flag is set when Relive returns and has to be off
    // again by the end of this wait.
    Seconds(12.0f);
    EXPECT_TRUE(bin->tileItems.empty());
    EXPECT_FALSE(scene->autoMatching);
    EXPECT_TRUE(scene->tileRollBackHelper->IsEmpty());
    // The 9 has no partner in the bar, so it stays, although the E beneath it was taken.
    ASSERT_EQ(scene->tileItems.size(), 1u);
    EXPECT_EQ(scene->tileItems[0]->tileType, 9);
}

TEST_F(BoostersTest, TileDrawOrdersAndFlights) {
    auto* t = Tile(7, 3, 0, 430);
    // The four sprites lie two orders apart and draw from back to front as main, collect, show and
    // mask.
    EXPECT_EQ(t->mainSprite->sortingOrder(), 92);
    EXPECT_EQ(t->collectSprite->sortingOrder(), 94);
    EXPECT_EQ(t->showSprite->sortingOrder(), 96);
    EXPECT_EQ(t->maskSprite->sortingOrder(), 98);
    t->mainSprite->SetSortingOrder(1200);
    t->RiseLayer();
    // The main sprite keeps the 1200 it was given, and the collect sprite goes from 94 up to the
    // same order.
    EXPECT_EQ(t->mainSprite->sortingOrder(), 1200);
    EXPECT_EQ(t->collectSprite->sortingOrder(), 1200);
    EXPECT_TRUE(t->isRecycle);
    t->ForceAddLayer(1);
    // Unlike RiseLayer, this call replaces a higher order: the main sprite goes from 1200 down to
    // 1002.
    EXPECT_EQ(t->mainSprite->sortingOrder(), 1002);
    // Tiles low on the board (z above 400) take the short flight.
    int landed = 0;
    // The two tiles straddle the limit: 401 takes the short flight, 400 still the long one. Each
    // landing sets its own bit, so after 0.18 s landed is 1 (low alone) and after 0.28 s it is 3
    // (both).
    auto* low = Tile(1, 1, 0, 401);
    auto* high = Tile(1, 1, 0, 400);
    low->FlyToRecycleBin([&](TileItem*) { landed |= 1; }, {0, -8, 0}, false);
    high->FlyToRecycleBin([&](TileItem*) { landed |= 2; }, {0, -8, 0}, false);
    Seconds(0.18f);
    EXPECT_EQ(landed, 1);
    Seconds(0.1f);
    EXPECT_EQ(landed, 3);
}

TEST_F(BoostersTest, GoldStages) {
    auto* t = Tile(1);
    t->UpdateGoldTile(true, 4, false);
    EXPECT_TRUE(t->collectSprite->gameObject()->activeSelf());
    EXPECT_TRUE(t->NeedFlyTop());
    // One stage further the collect sprite is hidden and the tile no longer asks for the flight to
    // the top, so both answers have to turn around together.
    t->UpdateGoldTile(true, 5, false);
    EXPECT_FALSE(t->collectSprite->gameObject()->activeSelf());
    EXPECT_FALSE(t->NeedFlyTop());
    // A covered gold tile does not grow when a tap happens elsewhere.
    auto* gold = Tile(2, 1, 200, 0);
    gold->UpdateGoldTile(true, 1, false);
    // Same place, one layer higher: the gold tile counts as covered once UpdateSceneTile has run,
    // so that call has to come before UpdateGoldTile.
    Tile(3, 2, 200, 0);
    scene->UpdateSceneTile();
    scene->UpdateGoldTile();
    EXPECT_EQ(gold->goldLayer, 1);
}

// A gold tile flies to the top with the pool's trail under it; the trail goes back when it lands
// and the next gold tile takes the same one.
TEST_F(BoostersTest, TheGoldTrailAndTheBurstsComeFromThePoolAndGoBack) {
    DrelkGame::TileFxPool* pool = DrelkGame::TileFxPool::Instance();
    ASSERT_NE(pool, nullptr);
    Engine::GameObject* firstTrail = nullptr;
    // The first round remembers the trail object and the second compares against it; in the first
    // round that comparison holds by itself.
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        auto* gold = Tile(1, 1, 100 * n, 0);
        // Stage 4 is a stage at which the tile needs the flight to the top.
        gold->UpdateGoldTile(true, 4, false);
        scene->CollectGoldTile(gold);
        Engine::Transform* fly = scene->transform()->Find("Board/GoldFly");
        ASSERT_NE(fly, nullptr);
        Engine::Transform* trail = fly->Find("fishTrailFx");
        ASSERT_NE(trail, nullptr) << "the copy carries the trail";
        if (n == 0) firstTrail = trail->gameObject();
        EXPECT_EQ(trail->gameObject(), firstTrail) << "one trail serves every flight";
        auto* line = trail->gameObject()->GetComponent<Engine::LineRenderer>();
        ASSERT_NE(line, nullptr);
        // The copy is checked here in mid-flight, then again a second later, when it has landed.
        Seconds(0.6f);
        EXPECT_GT(line->positionCount(), 3) << "the trail follows the flight";
        EXPECT_LE(line->positionCount(), DrelkGame::GoldTrail::kPoints);
        Seconds(1.0f);
        EXPECT_EQ(scene->transform()->Find("Board/GoldFly"), nullptr);
        // The trail was a child of the flying copy but must outlast it. One idle trail after both
        // rounds means that the second flight reused the first one and the pool did not grow.
        EXPECT_EQ(pool->Idle(DrelkGame::TileFxPool::Kind::FishTrail), 1u)
            << "back in the pool when it landed";
        EXPECT_FALSE(firstTrail->activeSelf());
        EXPECT_EQ(scene->collectNum, n + 1);
    }
}

// A kill right after a booster is spent or gained: the file (read by another connection, nothing
// closed) already holds the new stock.
TEST_F(BoostersTest, AStockChangeIsOnTheDiskAtOnce) {
    // Opens its own connection on each call, so it sees what is in the file and not what the store
    // holds in memory. A missing row gives -1, which keeps "not written" apart from a stock of 0.
    auto onDisk = [this](BoosterType type) {
        Engine::KeyValueDatabase db;
        EXPECT_TRUE(db.OpenInFolder(dir.string()));
        auto rows = db.LoadAll(Engine::Preferences::kTable);
        auto it = rows.find("num_tile_boosters_" + std::to_string(static_cast<int>(type)));
        return it == rows.end() ? -1 : static_cast<int>(std::get<int64_t>(it->second));
    };
    BoosterStore::SetStock(BoosterType::Gloves, 2);
    Send(Tile(1, 1, 100, 100));
    Seconds(0.5f);
    scene->HandleBoosterClick(BoosterType::Gloves, false);
    Seconds(2.5f);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Gloves), 1);
    EXPECT_EQ(onDisk(BoosterType::Gloves), 1);
    BoosterStore::AddBoosterCount(BoosterType::Magnet, 3, "balloon", false);
    // No frame runs between the change and this read, so the write has to happen inside
    // AddBoosterCount.
    EXPECT_EQ(onDisk(BoosterType::Magnet), 3);
}

TEST_F(BoostersTest, BoosterStoreAndButtons) {
    BoosterStore::SetStock(BoosterType::Fan, 5);
    // The result is the new stock, and it stops at zero: 5 - 999 gives 0, not -994.
    EXPECT_EQ(BoosterStore::AddBoosterCount(BoosterType::Fan, -999, "test", false), 0);
    EXPECT_EQ(BoosterStore::AddBoosterCount(BoosterType::Fan, 0, "test", false), 0);
    EXPECT_EQ(BoosterStore::GetBoosterItemId(BoosterType::Limit_AddSlot), 1006);
    EXPECT_EQ(BoosterStore::GetBoosterItemId(BoosterType::AddSlot), 1005);
    BoosterStore::AddUnlimitedTime(BoosterType::Magnet, 600);
    // Running unlimited time counts as one booster while the stock itself stays 0. One second
    // after the 600 have passed the count is 0 again.
    EXPECT_EQ(BoosterStore::GetBoosterCount(BoosterType::Magnet), 1);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Magnet), 0);
    clock->Advance(601.0);
    EXPECT_EQ(BoosterStore::GetBoosterCount(BoosterType::Magnet), 0);

    Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
    auto* add = DrelkGame::BoosterBtn::Create(canvas->transform(), BoosterType::AddSlot, 100);
    DrelkGame::TileBoardHooks::Get().vipFreeSlotsLeft = [](bool) { return 2; };
    add->RefreshAmount();
    EXPECT_TRUE(add->amountGroup->activeSelf());
    // The AddSlot button shows the free VIP slots as its amount.
    EXPECT_EQ(add->amountText->text(), "2");
    add->ShowAmountGroup(false);
    EXPECT_FALSE(add->amountGroup->activeSelf() || add->moreGroup->activeSelf());
    add->ShowAmountGroup(true);
    // Showing again brings back exactly one of the two groups; both or neither would fail.
    EXPECT_TRUE(add->amountGroup->activeSelf() != add->moreGroup->activeSelf());
    auto bg = add->bg->sprite();
    add->SetBg(2);
    EXPECT_EQ(add->bg->sprite(), bg);  // the AddSlot button keeps its background
    auto* fan = DrelkGame::BoosterBtn::Create(canvas->transform(), BoosterType::Fan, 100);
    fan->RefreshAmount();
    // The stock of Fan was brought to 0 above, so the button shows the "more" group in place of an
    // amount.
    EXPECT_TRUE(fan->moreGroup->activeSelf());
    EXPECT_FALSE(fan->amountGroup->activeSelf());
}

}  // namespace

namespace {

// Tiles made without a board: they have no parent, and their colliders are triggers. Covers are
// therefore found from contacts while frames run, not by a scene's refresh.
class EditorTileTest : public EngineTest {
  protected:
    static DrelkGame::TileItem* EditorTile(int layer, float x, float y) {
        auto* t = DrelkGame::TileItem::Create(nullptr);
        t->GetComponent<Engine::Collider2D>()->SetIsTrigger(true);
        t->UpdateData(layer, x, y, 3, 0, 0);
        return t;
    }
};

TEST_F(EditorTileTest, NudgesAndTriggerCovers) {
    auto* low = EditorTile(1, 0, 0);
    EXPECT_TRUE(low->CanMove(DrelkGame::NudgeDirection::right));
    // A direction already set on the tile blocks another nudge the same way until it is put back
    // to 0.
    low->tileDir.x = 1;
    EXPECT_FALSE(low->CanMove(DrelkGame::NudgeDirection::right));
    low->tileDir.x = 0;
    EXPECT_TRUE(low->CanMove(DrelkGame::NudgeDirection::right));
    low->UpdateOffsetData(1, -1);
    EXPECT_EQ(low->tileInfo.lx, 50);
    // The y step is applied with its sign turned: x 1 and y -1 both end at 50.
    EXPECT_EQ(low->tileInfo.ly, 50);

    // Two higher tiles touch it: it stays masked until both have left; a lower one never masks.
    auto* a = EditorTile(2, 0.5f, 0);
    auto* b = EditorTile(2, -0.5f, 0);
    EditorTile(0, 0.2f, 0);
    Engine::Runtime::RunFrames(3);
    // Three tiles touch this one, but the tile on layer 0 lies below it and is not counted.
    EXPECT_EQ(low->coverCount, 2);
    EXPECT_FALSE(low->canResponse);
    // Moves one of the two covers far away. The other still touches, so the tile has to stay
    // blocked; this fails if the first exit unmasks it.
    a->transform()->SetPosition({20, 0, 1});
    Engine::Runtime::RunFrames(3);
    EXPECT_FALSE(low->canResponse);
    b->transform()->SetPosition({-20, 0, 1});
    Engine::Runtime::RunFrames(3);
    EXPECT_TRUE(low->canResponse);
    EXPECT_EQ(low->coverCount, 0);
}

}  // namespace
