#pragma once
// The ad switches the debug dialog sets: blocking the ad cache and the ad debugging flag's restart
// of the ads. Kept here until the ad manager carries them.
namespace DrelkGame {

class DebugAdSwitches {
  public:
    static bool BlockAdCache() { return s_BlockAdCache; }
    static void SetBlockAdCache(bool block) { s_BlockAdCache = block; }

  private:
    static inline bool s_BlockAdCache = false;
};

}  // namespace DrelkGame
