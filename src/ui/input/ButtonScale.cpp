/*
 * Holds two independent scale motions. The outer ButtonScale loops while enabled and puts the
 * scale back to 1 on disable. The one in Common listens for pointer down and up from Start on, and
 * tweens between the resting scale and 95 percent of it.
 */
#include "ui/input/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventTrigger.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace DrelkGame {

void ButtonScale::OnEnable() {
    Engine::Tween::KillTarget(transform());
    transform()->SetLocalScale({1, 1, 1});
    // Yoyo plays every second loop backwards, so the scale glides from 0.9 back to 1 rather than
    // jumping.
    Engine::Tweens::Scale(transform(), 0.9f, 0.5f)
        .SetEase(Engine::Ease::InBack)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void ButtonScale::OnDisable() {
    Engine::Tween::KillTarget(transform());
    transform()->SetLocalScale({1, 1, 1});
}

namespace Common {

void ButtonScale::Start() {
    button = GetComponent<Engine::Button>();
    auto* trigger = button ? button->GetComponent<Engine::EventTrigger>() : nullptr;
    if (!trigger) {
        Engine::Log::Warning("Common::ButtonScale: the button has no event trigger to listen on");
        return;
    }
    // The trigger keeps the lambdas, so they hold a Ref and test it in case this component goes
    // first.
    Engine::Ref<ButtonScale> self(this);
    trigger->AddListener(Engine::EventTriggerType::PointerDown, [self](Engine::BaseEventData&) {
        if (self) self->Press();
    });
    trigger->AddListener(Engine::EventTriggerType::PointerUp, [self](Engine::BaseEventData&) {
        if (self) self->Release();
    });
}

void ButtonScale::Press() {
    // The resting scale is taken at the first press, before the interactable test, so Release has
    // a scale to return to even when the press didn't shrink the button.
    if (restScale == Engine::Vector3(0, 0, 0)) restScale = transform()->localScale();
    if (button && button->interactable()) Engine::Tweens::Scale(transform(), restScale * 0.95f, 0.1f);
}

void ButtonScale::Release() {
    Engine::Tweens::Scale(transform(), restScale, 0.1f);
}

}  // namespace Common

}  // namespace DrelkGame
