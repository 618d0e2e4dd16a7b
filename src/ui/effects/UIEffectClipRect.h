#pragma once
// Hands a scroll view's world rectangle (left, bottom, right, top) to the own materials of the
// renderers below it as "_ClipRect", once when it starts, so effects drawn by renderers rather
// than the UI stay inside the view.
#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class RectTransform;
}

namespace DrelkGame {

class UIEffectClipRect : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;

    // A path from this object to the scroll view; empty for this object itself.
    std::string scrollViewPath;
    Engine::RectTransform* m_ScrollView = nullptr;          // design name
    std::array<Engine::Vector3, 4> cornersForScrollView{};  // design name
};

}  // namespace DrelkGame
