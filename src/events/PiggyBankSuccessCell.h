#pragma once
// The piggy bank's cell of the level success dialog, in its small form until the event code
// exists: it shows nothing and reports its end at once.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class PiggyBankSuccessCell : public Engine::MonoBehaviour {
  public:
    // Plays the filling of this win, then `done`.
    virtual void StartAnim(std::function<void()> done) {
        if (done) done();
    }
};

}  // namespace DrelkGame
