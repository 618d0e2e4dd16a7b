#pragma once
// The streak-win cell of the level success dialog, in its small form until the event code exists:
// it shows nothing and reports its end at once.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class WinStreakSuccessCell : public Engine::MonoBehaviour {
  public:
    void Refresh() {}
    // Plays this win's step, then `done`.
    virtual void ShowAnim(std::function<void()> done) {
        if (done) done();
    }
};

}  // namespace DrelkGame
