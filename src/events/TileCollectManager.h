#pragma once
// Start-up hook of this event: Init loads the tile collection record once the event code exists; nothing to
// do yet.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class TileCollectManager : public Singleton<TileCollectManager> {
  public:
    void Init() {}
};

}  // namespace DrelkGame
