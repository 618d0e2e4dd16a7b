// Auto play and the automatic matching of the slot bar.
#include <algorithm>
#include <map>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/board/TileRollBackHelper.h"

namespace DrelkGame {

// Plays the board without taps and completes triples in the slot bar. While its looped timer runs,
// each 0.2 s tick picks one tile by what the bar holds and moves it from tileItems to the bar. The
// second path starts at MatchAllItemInRecycleBin: it reads the face of the bar's last tile, sends
// the missing tiles of that face, and goes on from the landing callback. Both paths take a tile
// off its list before AddTile, and neither adds one unless the bar has a free anchor.
void TileGameScene::AutoPlay() {
    if (autoPlayTimer) {
        autoPlayTimer->Cancel();
        autoPlayTimer.reset();
        return;
    }
    Engine::Ref<TileGameScene> self(this);
    autoPlayTimer =
        Engine::Timer::Start(0.2f,
                             [self] {
                                 if (self) self->AutoPlayStep();
                             },
                             {.looped = true, .realTime = true, .owner = Engine::Ref<Engine::Object>(this)});
}

void TileGameScene::AutoPlayStep() {
    if (!recycleBin) return;
    if (recycleBin->IsFull()) {
        GameOver(false);
        return;
    }
    if (!recycleBin->HasFreeAnchor()) return;  // wait for the triple in flight to clear
    TileItem* t = PickAutoPlayTile();
    if (!t) {
        // AutoPlay is a toggle: with the timer running, this call cancels it, so the play ends
        // once no tile can be pressed.
        AutoPlay();
        return;
    }
    tileItems.erase(std::remove(tileItems.begin(), tileItems.end(), t), tileItems.end());
    t->RiseLayer();
    TileBoardHooks::Get().PlaySound("qizi_dianji");
    TileBoardHooks::Get().Vibrate();
    recycleBin->AddTile(t, false, nullptr);
    UpdateSceneTile();
}

// Looks for a face with two tiles in the bar, else the face that came into the order last. Bar
// faces 4, 4, 7 give the order 4, 7 and the counts 2 and 1, so the target starts as 7 and becomes
// 4. Without a free tile of that face it falls back to a face with three free tiles, then to the
// first free tile.
TileItem* TileGameScene::PickAutoPlayTile() {
    int target = 0;
    if (recycleBin && !recycleBin->tileItems.empty()) {
        std::vector<int> order;
        std::map<int, int> counts;
        for (TileItem* t : recycleBin->tileItems) {
            if (!counts.count(t->tileType)) order.push_back(t->tileType);
            ++counts[t->tileType];
        }
        target = order.back();
        for (int f : order)
            if (counts[f] == 2) {
                target = f;
                break;
            }
    }
    std::vector<TileItem*> free;
    for (TileItem* t : tileItems)
        if (t->canResponse) free.push_back(t);
    for (TileItem* t : free)
        if (t->tileType == target) return t;
    std::map<int, int> seen;
    for (TileItem* t : free)
        if (++seen[t->tileType] == 3) return t;
    return free.empty() ? nullptr : free.front();
}

void TileGameScene::MatchAllItemInRecycleBin() {
    matchRound = 0;
    MatchLastItemInRecycle();
}

void TileGameScene::MatchLastItemInRecycle() {
    ++matchRound;
    auto& bar = recycleBin->tileItems;
    if (bar.empty()) {
        autoMatching = false;
        return;
    }
    const int face = bar.back()->tileType;
    // A bar ending in 5, 5 needs one more tile; one ending in 2, 5, or holding a single tile,
    // needs two. The size test comes first because size() - 2 would wrap around for one tile.
    const int need = bar.size() >= 2 && bar[bar.size() - 2]->tileType == face ? 1 : 2;
    struct Pick {
        TileItem* tile;
        bool fromTray;
    };
    // The picks are gathered before anything moves, since the loop below erases from the lists
    // searched here. Free tiles come first, then covered ones, then the tray.
    std::vector<Pick> picked;
    for (TileItem* t : tileItems)
        if (static_cast<int>(picked.size()) < need && t->canResponse && t->tileType == face)
            picked.push_back({t, false});
    for (TileItem* t : tileItems)
        if (static_cast<int>(picked.size()) < need && !t->canResponse && t->tileType == face)
            picked.push_back({t, false});
    if (tileRollBackHelper)
        for (TileItem* t : tileRollBackHelper->trayTiles)
            if (static_cast<int>(picked.size()) < need && t->tileType == face) picked.push_back({t, true});
    Engine::Log::Info(Engine::Str("Time: ", matchRound, "match count:  ", picked.size()));
    Engine::Ref<TileGameScene> self(this);
    for (size_t j = 0; j < picked.size(); ++j) {
        TileItem* t = picked[j].tile;
        // A tile leaves the board or the tray only when the bar has an anchor for it.
        if (!recycleBin->HasFreeAnchor()) {
            Engine::Log::Warning("MatchLastItemInRecycle: the bar has no free anchor; the matching stops");
            autoMatching = false;
            break;
        }
        t->RiseLayer();
        if (picked[j].fromTray) {
            tileRollBackHelper->Remove(t);
        } else {
            tileItems.erase(std::remove(tileItems.begin(), tileItems.end(), t), tileItems.end());
            if (t->NeedFlyTop()) CollectGoldTile(t);
        }
        if (static_cast<int>(j) + 1 == need) UpdateSceneTile();
        recycleBin->AddTile(t, picked[j].fromTray, [self](bool match) {
            if (self) self->OnAutoMatchLanded(match);
        });
    }
    // With nothing sent no landing callback will come, so the flag has to be cleared here.
    if (picked.empty()) autoMatching = false;
}

// A landing without a match only logs; the one that completes a triple starts the next round or,
// on an empty bar, ends the matching.
void TileGameScene::OnAutoMatchLanded(bool match) {
    Engine::Log::Info(Engine::Str("Time: ", matchRound, "match sucess: ", match,
                                  " callback count:  ", recycleBin->tileItems.size()));
    if (!match) return;
    if (recycleBin->tileItems.empty())
        autoMatching = false;
    else
        MatchLastItemInRecycle();
}

}  // namespace DrelkGame
