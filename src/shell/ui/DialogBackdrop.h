#pragma once
// A dialog's full-screen dim (or backdrop picture) stays at the screen's size while the dialog
// scales: its own scale undoes its parent's, so the screen's edges never show undimmed during
// the scale-in nor under a dialog that rests below scale 1.
#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DialogBackdrop : public Engine::MonoBehaviour {
  public:
    // Direct children of `root` stretched over it with a picture and no children of their own.
    static bool IsBackdrop(Engine::GameObject* child);
    // Gives every backdrop of the dialog `root` this component (once) and fits them at once.
    static void Attach(Engine::GameObject* root);

    void LateUpdate() override;
    // Sets this object's scale to undo its parent's.
    void Fit();
};

}  // namespace DrelkGame
