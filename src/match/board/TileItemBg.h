#pragma once
// One grid cell of the level editor: the layers used on it and its coordinates. The editor fills
// and reads it; the cell itself does nothing.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class TileItemBg : public Engine::MonoBehaviour {
  public:
    // design names
    std::vector<int> fillList;
    int x = 0, y = 0;
    std::string tileName;

    bool WantsUpdates() const override { return false; }
    void Click() {}
};

}  // namespace DrelkGame
