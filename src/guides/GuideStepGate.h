#pragma once
// When a guide step may show. One overlay at a time: a step shows only while its form is on screen
// and nothing exclusive covers it (a dialog, a notice, a loading screen, a scene change). A step
// asked for while covered waits; an open step whose form is covered or gone closes without
// completing and shows again once its form is back and clear. GuideStepWatch looks every frame.
#include "engine/core/MonoBehaviour.h"
#include "shell/ui/UIFormType.h"

namespace Framework {
class UIComponent;
}

namespace DrelkGame {

class GuideStepGate {
  public:
    // Whether `target` is open, shown, in a scene that is not changing, with no dialog, notice or
    // other overlay above it (toasts and the guide's own overlay aside).
    static bool Clear(Framework::UIComponent* ui, UIFormType target);
    // Whether a step of `target` may wait for it: a page comes back by itself; a dialog that is
    // not open asks its step again when it opens.
    static bool ComesBack(Framework::UIComponent* ui, UIFormType target);
};

// Keeps the waiting step and the overlay in step with the gate (on the UI component's object).
class GuideStepWatch : public Engine::MonoBehaviour {
  public:
    // The watch of the UI component, made on first use; none without a component.
    static GuideStepWatch* Of(Framework::UIComponent* ui);
    void Update() override;
    void OnDestroy() override;
};

}  // namespace DrelkGame
