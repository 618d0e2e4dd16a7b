#pragma once
// Scrolls a scroll view so that an item sits at the viewport's anchor point, at once or animated.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace DrelkGame {

class ScrollViewNevigation : public Engine::MonoBehaviour {  // design name
  public:
    bool WantsUpdates() const override { return false; }
    // Finds what is missing: the scroll view on this object, "Viewport" and "Viewport/Content".
    void Init();
    void NevigateImmediate(Engine::RectTransform* item, bool isCenter, float offestY);  // design name
    void Nevigate(Engine::RectTransform* item, bool isCenter, float offestY, float duration,
                  std::function<void()> doneCallback = {});  // design name

    // The normalized position that puts `item` at the viewport's anchor point.
    Engine::Vector2 Target(Engine::RectTransform* item, bool isCenter, float offestY) const;

    // design names
    Engine::ScrollRect* scrollRect = nullptr;
    Engine::RectTransform* viewport = nullptr;
    Engine::RectTransform* content = nullptr;
};

}  // namespace DrelkGame
