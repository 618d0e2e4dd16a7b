#pragma once
// Base of the pop-up dialogs: on every open the dialog scales in from nothing, overshooting to
// 1.08 x DlgScale in 0.2 s and settling at DlgScale 0.1 s later, and plays the open sound 2003.
// Subclasses hook in before the animation (BeforeScaleAnimation) and after it
// (AfterScaleAnimation), and read AnimationFinish to ignore taps until the dialog has settled.
// The dialog's full-screen dims keep the screen's size through it (DialogBackdrop).
#include <any>
#include <functional>

#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Sequence.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class BaseDialog : public UGuiForm {
  public:
    static constexpr int OpenSoundId = 2003;

    float DlgScale = 1.0f;  // design name
    // Run at every open, before the animation.
    std::function<void()> OnOpenAction;
    bool AnimationFinish = false;  // design name
    bool NeedAnimation = true;     // design name

    // Waits `delay` seconds of game time, then runs `action`. Not started: a dialog starts it on
    // itself, so closing the dialog cancels it.
    Engine::Coroutine DelayAction(float delay, std::function<void()> action);

  protected:
    BaseDialog() = default;

    void OnOpen(const std::any& userData) override;
    // A dialog closed mid-animation stops it: the hook must not run on a closed dialog.
    void OnClose(bool isShutdown, const std::any& userData) override;
    virtual void BeforeScaleAnimation(const std::any& /*userData*/) {}
    virtual void AfterScaleAnimation(const std::any& /*userData*/) {}

  private:
    Engine::Sequence m_ScaleIn;
};

}  // namespace DrelkGame
