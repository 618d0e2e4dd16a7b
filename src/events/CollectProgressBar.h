#pragma once
// The tile collection's progress bar of the level success dialog, in its small form until the
// event code exists: it shows nothing and reports its end at once.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class CollectProgressBar : public Engine::MonoBehaviour {
  public:
    // Counts the collected tiles up, then `done`.
    virtual void PlayAnim(int /*count*/, std::function<void()> done) {
        if (done) done();
    }
};

}  // namespace DrelkGame
