#pragma once
// What the player spent within the level being played, for the level's tracking: the count starts
// at 0 with every level start.
namespace DrelkGame {

class LevelSessionTracker {
  public:
    static void StartLevel() { s_DiamondSpent = 0; }
    static void AddDiamondSpent(int diamonds) { s_DiamondSpent += diamonds; }
    static int DiamondSpent() { return s_DiamondSpent; }

  private:
    static inline int s_DiamondSpent = 0;
};

}  // namespace DrelkGame
