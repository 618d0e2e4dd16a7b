#pragma once
// Buttons' own motions: a breathing pulse while shown (ButtonScale), and the press shrink of a
// button that only shrinks while interactable (Common::ButtonScale, which needs the template's
// event trigger on the button).
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class Button;
}

namespace DrelkGame {

class ButtonScale : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

namespace Common {

class ButtonScale : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void Press();
    void Release();

  private:
    Engine::Button* button = nullptr;    // design name
    Engine::Vector3 restScale{0, 0, 0};  // design name
};

}  // namespace Common

}  // namespace DrelkGame
