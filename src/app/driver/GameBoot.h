#pragma once
// Brings the game up on a ready engine (paths, clock, log and preferences are set), and down again.
#include "app/driver/DriverOptions.h"

namespace DrelkGame {

class GameBoot {
  public:
    static bool Boot(const DriverOptions& options);
    static void Shutdown();
};

}  // namespace DrelkGame
