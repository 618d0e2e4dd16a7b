#pragma once
// The tile collection event as the level screens ask it, in its small form until the event code
// exists: no event runs, so levels carry no collect tiles.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class TileCollectManager : public Singleton<TileCollectManager> {
  public:
    // Whether the event runs.
    bool running = false;

    void Init() {}
    bool IsCollectEnable() const { return running; }
    // Starts the event at its first tap and tells whether it did; with no event there is none.
    bool FirstOpen() { return false; }
    // Whether levels (the previous level with `previousLevel`) carry collect tiles.
    bool HasCollect(bool /*previousLevel*/ = false) const { return running; }
    // Whether `collectNum` tiles of this attempt complete the current collection step.
    bool ShowCollectProgressContinue(int /*collectNum*/) const { return false; }
};

}  // namespace DrelkGame
