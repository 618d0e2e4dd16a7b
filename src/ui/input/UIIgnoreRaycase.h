#pragma once
// Puts every drawable UI element under its object on the scene-touch ignore list when it starts,
// and takes them off again when it is destroyed.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class Graphic;
}

namespace DrelkGame {

class UIIgnoreRaycase : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnDestroy() override;

  private:
    std::vector<Engine::Ref<Engine::GameObject>> graphics;  // design name
};

}  // namespace DrelkGame
