/*
 * Runs two looping button decorations from OnEnable and OnDisable, with tweens instead of
 * per-frame updates. Each component finds its child by a path in a reflected field and does
 * nothing if that child is missing. Tweens carry the animated transform as their target, so they
 * can be stopped through it when the button is hidden or shown again.
 */
#include "ads/AdButtonDecorations.h"

#include "ads/AdsGameState.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void AdIconFingerAction::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("finger", finger);
}

Engine::Transform* AdIconFingerAction::Finger() const {
    return finger.empty() ? nullptr : transform()->Find(finger);
}

bool AdIconFingerAction::fingerShown() const {
    Engine::Transform* f = Finger();
    return f && f->gameObject()->activeSelf();
}

// Restarts from a hidden finger, so the first wiggle comes a full WaitSeconds after enabling.
void AdIconFingerAction::OnEnable() {
    m_Loop.Kill();
    Engine::Transform* f = Finger();
    if (!f) return;
    Engine::Tween::KillTarget(f);
    f->gameObject()->SetActive(false);
    Engine::Ref<Engine::Transform> t(f);
    // The next wait starts when the wiggle starts: shown for 4 s of every 10 s.
    m_Loop = Engine::Sequence::Create();
    m_Loop.AppendInterval(WaitSeconds);
    // The callback takes no time in the sequence, so the wiggle overlaps the next wait: 10 legs of
    // 0.4 s last 4 s, then the finger is hidden for the other 6 s. Legs times LegSeconds has to
    // stay below WaitSeconds or two wiggles would overlap. An even number of legs brings the yoyo
    // back to angle 0.
    m_Loop.AppendCallback([t] {
        if (!t) return;
        t->SetLocalEulerAngles({0, 0, 0});
        t->gameObject()->SetActive(true);
        Engine::Tweens::LocalRotate(t.get(), {0, 0, -13}, LegSeconds)
            .SetLoops(Legs, Engine::LoopType::Yoyo)
            .SetTarget(Engine::Ref<Engine::Object>(t.get()))
            .OnComplete([t] {
                if (t) t->gameObject()->SetActive(false);
            });
    });
    m_Loop.SetLoops(-1);
    m_Loop.SetTarget(Engine::Ref<Engine::Object>(this));
}

void AdIconFingerAction::OnDisable() {
    m_Loop.Kill();
    if (Engine::Transform* f = Finger()) {
        // The wiggle is a tween of its own, outside m_Loop, so killing the loop does not stop it.
        Engine::Tween::KillTarget(f);
        f->gameObject()->SetActive(false);
    }
}

void AdAddSliverView::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("txtNum", txtNum);
    v.Field("obj", obj);
}

Engine::Transform* AdAddSliverView::At(const std::string& path) const {
    return path.empty() ? nullptr : transform()->Find(path);
}

void AdAddSliverView::OnEnable() {
    if (!m_Named) {
        // Set before the lookup: the label is written at the first enable and not tried again.
        m_Named = true;
        if (Engine::Transform* t = At(txtNum))
            if (auto* text = t->gameObject()->GetComponent<Engine::Text>())
                text->SetText("+" + std::to_string(2));
    }
    Engine::Transform* tag = At(obj);
    if (!tag) return;
    // A pulse left running would overwrite the zero scale set next.
    Engine::Tween::KillTarget(tag);
    tag->SetLocalScale({0, 0, 0});
    // Asked at each enable, so a change while the button is visible shows at the next one.
    if (!AdsGameState::ShowAdRewardSliverTip()) {
        tag->gameObject()->SetActive(false);
        return;
    }
    tag->gameObject()->SetActive(true);
    Engine::Ref<Engine::Transform> t(tag);
    // Grows from 0 to full size in 0.2 s, then pulses between 1 and 0.93 without end. The pulse
    // starts on completion so that the two tweens do not fight over the scale.
    Engine::Tweens::Scale(tag, 1.0f, 0.2f).SetTarget(Engine::Ref<Engine::Object>(tag)).OnComplete([t] {
        if (!t) return;
        Engine::Tweens::Scale(t.get(), 0.93f, 0.6f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetTarget(Engine::Ref<Engine::Object>(t.get()));
    });
}

void AdAddSliverView::OnDisable() {
    if (Engine::Transform* tag = At(obj)) Engine::Tween::KillTarget(tag);
}

}  // namespace DrelkGame
