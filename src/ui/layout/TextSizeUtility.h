#pragma once
// The size a text wants in a text component within a maximum width, in the component's canvas
// units (toasts and message bubbles size their boxes with it).
#include <string>

#include "engine/math/Vector.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

class TextSizeUtility {
  public:
    // (preferred width capped at `width`, preferred height when wrapped at `width`).
    static Engine::Vector2 GetPreferredSize(const std::string& text, Engine::Text* component, float width);
};

}  // namespace DrelkGame
