#pragma once
// One undo step: the tile that went into the slot bar and the world position it left from.
#include "engine/math/Vector.h"

namespace DrelkGame {

class TileItem;

struct TileStepRecord {
    TileItem* tile = nullptr;
    Engine::Vector3 position;
};

}  // namespace DrelkGame
