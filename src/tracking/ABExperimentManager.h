#pragma once
// The experiment switches the game reads, in the least form: the wardrobe is on, and its
// new-player group is the reference group; the story directory scrolls freely and shows its
// later stages plainly unless the preference turns the step-by-step look on. Tests may set
// other answers.
#include "engine/io/Preferences.h"

namespace DrelkGame {

enum class ABExperimentGroup { Ref = 0, Exp_1 = 1 };  // design names

class ABExperimentManager {
  public:
    static bool IsWardrobeEnabled() { return s_WardrobeEnabled; }
    static ABExperimentGroup GetWardrobeNewPlayerGroup() { return s_WardrobeNewPlayerGroup; }

    // The home background's group for story line 1; above Ref shows that line's own picture.
    static ABExperimentGroup GetStoryLineHomeBgGroup() { return s_StoryLineHomeBgGroup; }
    static void SetStoryLineHomeBgGroup(ABExperimentGroup group) { s_StoryLineHomeBgGroup = group; }

    static bool IsStoryDirFreeScroll() { return true; }
    // "DirSystemShowStepByStep": above 0 on; a missing value is written as 0 (off).
    static bool IsDirSystemShowStepByStep() {
        const int value = Engine::Preferences::GetInt("DirSystemShowStepByStep", -1);
        if (value >= 0) return value > 0;
        Engine::Preferences::SetInt("DirSystemShowStepByStep", 0);
        return false;
    }

    static void SetWardrobeSwitches(bool enabled, ABExperimentGroup group) {
        s_WardrobeEnabled = enabled;
        s_WardrobeNewPlayerGroup = group;
    }

  private:
    static inline bool s_WardrobeEnabled = true;
    static inline ABExperimentGroup s_WardrobeNewPlayerGroup = ABExperimentGroup::Ref;
    static inline ABExperimentGroup s_StoryLineHomeBgGroup = ABExperimentGroup::Ref;
};

}  // namespace DrelkGame
