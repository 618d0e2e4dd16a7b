/*
 * Runs a dialog's open and close around the scale-in. An open passes through the base open, the
 * two hooks that come before the animation and the backdrops, and only then builds the sequence,
 * so a hook that sets DlgScale takes effect in the same open. A close kills the sequence before
 * the base close runs.
 */
#include "shell/ui/BaseDialog.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "shell/ui/DialogBackdrop.h"
#include "shell/ui/UISound.h"

namespace DrelkGame {

Engine::Coroutine BaseDialog::DelayAction(float delay, std::function<void()> action) {
    co_await Engine::WaitForSeconds(delay);
    if (action) action();
}

void BaseDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    BeforeScaleAnimation(userData);
    if (OnOpenAction) OnOpenAction();
    // The dim covers the screen whatever the dialog's scale.
    DialogBackdrop::Attach(gameObject());
    if (NeedAnimation) {
        AnimationFinish = false;
        // A reopen during the animation starts it over instead of running two at once.
        m_ScaleIn.Kill();
        Engine::Transform* root = transform();
        // The root starts at zero before the tweens run: with DlgScale 0.7 it grows to 0.756, then
        // settles at 0.7.
        root->SetLocalScale({0.0f, 0.0f, 0.0f});
        m_ScaleIn = Engine::Sequence::Create();
        m_ScaleIn.Append(Engine::Tweens::Scale(root, 1.08f * DlgScale, 0.2f))
            .Append(Engine::Tweens::Scale(root, DlgScale, 0.1f))
            .SetTarget(this)
            .OnComplete([this, userData] {
                AnimationFinish = true;
                AfterScaleAnimation(userData);
            });
    }
    UISound::Play(OpenSoundId);
}

void BaseDialog::OnClose(bool isShutdown, const std::any& userData) {
    m_ScaleIn.Kill();
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace DrelkGame
