#pragma once
// Corner positions of UI rectangles, in world space or on the screen.
#include <array>

#include "engine/math/Vector.h"

namespace Engine {
class RectTransform;
}

namespace DrelkGame {

class ScreenUtil {
  public:
    // The rectangle's four corners in world space (lower-left, upper-left, upper-right,
    // lower-right). With `isScreenSpaceCamera`, each goes through the camera of its root canvas to
    // a screen point (z 0). Screen canvases are laid out in screen pixels, so their corners come
    // back as they are; a rectangle under no canvas with a camera keeps its world corners, and the
    // log says so.
    static std::array<Engine::Vector3, 4> GetCorners(const Engine::RectTransform* rectTransform,
                                                     bool isScreenSpaceCamera);
};

}  // namespace DrelkGame
