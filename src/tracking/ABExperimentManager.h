#pragma once
// The experiment switches the game reads, in the least form: the wardrobe is on, and its
// new-player group is the reference group. Tests may set other answers.
namespace DrelkGame {

enum class ABExperimentGroup { Ref = 0, Exp_1 = 1 };  // design names

class ABExperimentManager {
  public:
    static bool IsWardrobeEnabled() { return s_WardrobeEnabled; }
    static ABExperimentGroup GetWardrobeNewPlayerGroup() { return s_WardrobeNewPlayerGroup; }

    static void SetWardrobeSwitches(bool enabled, ABExperimentGroup group) {
        s_WardrobeEnabled = enabled;
        s_WardrobeNewPlayerGroup = group;
    }

  private:
    static inline bool s_WardrobeEnabled = true;
    static inline ABExperimentGroup s_WardrobeNewPlayerGroup = ABExperimentGroup::Ref;
};

}  // namespace DrelkGame
