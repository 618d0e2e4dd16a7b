#pragma once
// A label that shows a reward multiplier ("x2") on a UI element. Nothing in the game sets it: no
// weekend bonus rule drives it.
#include "engine/core/MonoBehaviour.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class WeekendMultTag : public Engine::MonoBehaviour {
  public:
    // The label is the object's own text, else its child "Label".
    void Awake() override;
    // "<size=xSize>x</size>" and the multiplier in its shortest form (2, 1.5).
    void SetMultiply(float multiply, int xSize);
    float Multiply() const { return m_Multiply; }
    Engine::RectTransform* Rect();

  private:
    Engine::Text* m_mult = nullptr;  // design name
    float m_Multiply = 0.0f;
    Engine::RectTransform* m_rect = nullptr;  // design name
};

}  // namespace DrelkGame
