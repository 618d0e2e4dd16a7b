/*
 * Keeps the tray's tiles in a list whose index decides each tile's place and row. Adding or
 * removing a tile changes only the list; the tiles move to match when Layout runs. Clear resets
 * each tile before handing it back.
 */
#include "match/board/TileRollBackHelper.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "match/board/TileItem.h"

namespace DrelkGame {

TileRollBackHelper::TileRollBackHelper(const std::vector<Engine::Transform*>& posList) {
    for (Engine::Transform* t : posList) {
        Engine::Vector3 p = t->position();
        p.y += 1.5f;
        trayPositions.push_back(p);
    }
}

// Indexes wrap round the row: with seven anchors, index 9 gives place 2.
Engine::Vector3 TileRollBackHelper::Place(size_t index) const {
    if (trayPositions.empty()) return {};
    const size_t places = std::min<size_t>(kPlaces, trayPositions.size());
    return trayPositions[index % places];
}

void TileRollBackHelper::Remove(TileItem* item) {
    auto it = std::find(trayTiles.begin(), trayTiles.end(), item);
    if (it != trayTiles.end()) trayTiles.erase(it);
}

void TileRollBackHelper::Layout() {
    for (size_t i = 0; i < trayTiles.size(); ++i) {
        Engine::Tweens::Move(trayTiles[i]->transform(), Place(i), 0.5f).SetEase(Engine::Ease::Linear);
        trayTiles[i]->ForceAddLayer(static_cast<int>(i) / kPlaces);
    }
}

// countIndex numbers from 0 the tiles not yet added: with 5 in the tray, 2 gives index 7, the
// first place again.
Engine::Vector3 TileRollBackHelper::GetNextPosition(int countIndex) const {
    return Place(static_cast<size_t>(countIndex) + trayTiles.size());
}

void TileRollBackHelper::Clear(const std::function<void(TileItem*)>& returnToPool) {
    for (TileItem* t : trayTiles) {
        t->ResetItem();
        if (returnToPool) returnToPool(t);
    }
    trayTiles.clear();
}

}  // namespace DrelkGame
