#pragma once
// The season pass cell of the level success dialog, in its small form until the event code exists:
// it shows nothing and reports its end at once.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class VelmoraSeasonLevelSuccessCell : public Engine::MonoBehaviour {
  public:
    bool bonusLevel = false;
    void SetBonusLevel(bool bonus) { bonusLevel = bonus; }
    void RefreshUI(bool /*anim*/) {}
    // Adds the crowns of the won level, then `done`.
    virtual void AddCrownOnTargetLevel(int /*level*/, std::function<void()> done) {
        if (done) done();
    }
    void Close() {}
};

}  // namespace DrelkGame
