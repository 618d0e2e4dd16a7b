#pragma once
// A template's own tutorial highlight: with the mask view beside it, it darkens the screen with a
// hole around its target, points a pulsing finger at it, and goes away when its close control is
// tapped (allowed after 0.5 s) or after 5 s. The template binds onOpen and onClose.
#include <string>

#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class MaskView;

class GuideTip : public Engine::MonoBehaviour {
  public:
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void CloseGuide();

    // design names
    MaskView* maskView = nullptr;
    Engine::RectTransform* highlightArea = nullptr;
    Engine::Transform* fingerTrans = nullptr;
    Engine::RectTransform* highlightTarget = nullptr;
    Engine::Tween fingerTween;
    bool closeAllowed = false;
    bool isAutoClose = true;
    bool maskCloseSlow = true;
    bool fingerOnHighlightCenter = true;
    std::string type;
    Engine::Action<> onOpen, onClose;

    // The path of the target, from the tip's parent (the template's field).
    std::string highlightTargetPath;

  private:
    Engine::Coroutine After(float seconds, void (GuideTip::*step)());
    void AllowClose() { closeAllowed = true; }
};

}  // namespace DrelkGame
