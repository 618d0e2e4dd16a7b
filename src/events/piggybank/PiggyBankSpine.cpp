/*
 * Builds each animation as one tween sequence on the object's own transform, with an optional
 * child "Drop" as the falling coin. SetAnimation stops the running sequence, restores the rest
 * pose, appends the steps for the name and ends with a callback that reports that name. Only one
 * sequence is held at a time, so a new animation replaces the old one.
 */
#include "events/piggybank/PiggyBankSpine.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void PiggyBankSpine::SetToSetupPose() {
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalEulerAngles({0, 0, 0});
    // A fall cut short would otherwise leave its coin in view.
    if (Engine::Transform* drop = transform()->Find("Drop")) drop->gameObject()->SetActive(false);
}

void PiggyBankSpine::ClearTracks() {
    m_Playing.Kill();
    m_Current.clear();
}

void PiggyBankSpine::SetAnimation(const std::string& name, bool loop) {
    // Stopped before the pose is restored, or the old tweens could go on changing the scale and
    // rotation just reset.
    ClearTracks();
    SetToSetupPose();
    m_Current = name;
    Engine::Transform* t = transform();
    // Turns speed into a factor on durations: at 1.5 it is about 0.67, so the 0.35 second drop
    // takes 0.23. Zero or less counts as normal speed. It is read here only, so a later change
    // waits for the next SetAnimation.
    const float k = timeScale > 0 ? 1.0f / timeScale : 1.0f;
    m_Playing = Engine::Sequence::Create();
    if (name == "fall") {
        Engine::Transform* drop = t->Find("Drop");
        if (drop) {
            drop->gameObject()->SetActive(true);
            if (auto* r = drop->gameObject()->rectTransform()) {
                r->SetAnchoredPosition({0, 260});
                m_Playing.Append(Engine::Tweens::AnchorPosY(r, 60, 0.35f * k).SetEase(Engine::Ease::InQuad));
            }
            m_Playing.AppendCallback([drop] { drop->gameObject()->SetActive(false); });
        }
        m_Playing.Append(Engine::Tweens::Scale(t, Engine::Vector3{1.08f, 0.9f, 1}, 0.12f * k));
        m_Playing.Append(Engine::Tweens::Scale(t, 1.0f, 0.18f * k).SetEase(Engine::Ease::OutBack));
    } else if (name == "fall1") {
        m_Playing.Append(Engine::Tweens::Scale(t, Engine::Vector3{1.06f, 0.95f, 1}, 0.2f * k));
        m_Playing.Append(Engine::Tweens::Scale(t, 1.0f, 0.2f * k));
        m_Playing.Append(Engine::Tweens::ShakeRotation(t, 0.4f * k, Engine::Vector3{0, 0, 8}, 8));
        m_Playing.AppendInterval(0.4f * k);
    } else {
        // Any name other than the two above gets this breath, but is still reported under its own
        // name.
        m_Playing.Append(Engine::Tweens::Scale(t, 1.04f, 0.8f * k).SetEase(Engine::Ease::InOutSine));
        m_Playing.Append(Engine::Tweens::Scale(t, 1.0f, 0.8f * k).SetEase(Engine::Ease::InOutSine));
    }
    Engine::Ref<PiggyBankSpine> self(this);
    // Part of the sequence itself, so a looped animation reports after every pass.
    m_Playing.AppendCallback([self, name] {
        if (self && self->onComplete) self->onComplete(name);
    });
    if (loop) m_Playing.SetLoops(-1);
}

}  // namespace DrelkGame
