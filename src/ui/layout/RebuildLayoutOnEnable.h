#pragma once
// Makes self-sizing UI settle in the frame it is shown: at the end of that frame every active size
// fitter beneath rebuilds its layout at once, then every canvas updates.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class RebuildLayoutOnEnable : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override { StartCoroutine(Rebuild()); }

  private:
    Engine::Coroutine Rebuild();
};

}  // namespace DrelkGame
