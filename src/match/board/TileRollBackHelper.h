#pragma once
// The roll-back tray: a row of places above the slot bar where the Rollback booster puts tiles it
// takes out of the bar. Tray tiles stay in play: a tap sends one back to the bar, the revive's
// automatic matching takes them, and a level is won only with the tray empty too. Seven places a
// row; later rows lie on the same places, drawn above the earlier ones.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace DrelkGame {

class TileItem;

class TileRollBackHelper {
  public:
    static constexpr int kPlaces = 7;

    // The places are the anchors' world positions raised by 1.5.
    explicit TileRollBackHelper(const std::vector<Engine::Transform*>& posList);
    explicit TileRollBackHelper(std::vector<Engine::Vector3> places) : trayPositions(std::move(places)) {}

    std::vector<Engine::Vector3> trayPositions;  // design name
    std::vector<TileItem*> trayTiles;            // design name

    void Add(TileItem* tileItem) { trayTiles.push_back(tileItem); }
    void Remove(TileItem* item);
    // Moves every tile to its place in 0.5 s with the draw order of its row.
    void Layout();
    Engine::Vector3 GetNextPosition(int countIndex) const;
    int RowCount() const { return static_cast<int>(trayTiles.size()) / kPlaces; }
    bool IsEmpty() const { return trayTiles.empty(); }
    // Every tile goes back to the pool (reset); the tray is then empty.
    void Clear(const std::function<void(TileItem*)>& returnToPool);

  private:
    Engine::Vector3 Place(size_t index) const;
};

}  // namespace DrelkGame
