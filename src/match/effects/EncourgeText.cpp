/*
 * Shows the goal-complete picture at full opacity and, once StartAnimation is called, fades it out
 * in a coroutine. Enabling the object again restores the opacity for another run.
 */
#include "match/effects/EncourgeText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "match/effects/MatchUiBuild.h"

namespace DrelkGame {

EncourgeText* EncourgeText::Create(Engine::Transform* parent) {
    Engine::GameObject* go = MatchUiBuild::Rect(parent, "EncourgeText", {0.5f, 0.5f}, {0, 300}, {460, 200});
    return go->AddComponent<EncourgeText>();
}

void EncourgeText::Awake() {
    goalCompleteSprite = Engine::UIAssetResolver::ResolveSprite("atlas/MatchFx/goal_complete");
    encourgeImage = gameObject()->GetComponent<Engine::Image>();
    if (!encourgeImage) encourgeImage = MatchUiBuild::AddImage(gameObject(), "atlas/MatchFx/goal_complete");
    // Sets the opacity as soon as the image exists; a further OnEnable only repeats it.
    OnEnable();
}

void EncourgeText::OnEnable() {
    MatchUiBuild::SetAlpha(encourgeImage, 1.0f);
}

// The type is ignored, as the enum has one value. The sprite's own size replaces the 460 by 200
// from Create.
void EncourgeText::SetEncourgeType(EncourgeType) {
    if (!encourgeImage) return;
    encourgeImage->SetSprite(goalCompleteSprite);
    encourgeImage->SetNativeSize();
}

std::shared_ptr<Engine::Sprite> EncourgeText::GetEncourgeSprite(EncourgeType) const {
    return goalCompleteSprite;
}

void EncourgeText::StartAnimation() {
    StartCoroutine(FadeTo(0.0f, kFadeTime));
}

// Waits one second in all before fading; time is a divisor and must be above zero.
Engine::Coroutine EncourgeText::FadeTo(float target, float time) {
    co_await Engine::WaitForSeconds(0.5f);
    co_await Engine::WaitForSeconds(0.5f);
    if (!encourgeImage) co_return;
    const Engine::Color start = encourgeImage->color();
    float t = 0.0f;
    while (true) {
        co_await Engine::EndOfFrame();
        t += Engine::Time::deltaTime() / time;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Smooth step: k = 0.25 gives 0.0625 * 2.5 = 0.156, so the opacity falls from 1 to 0.844.
        const float f = k * k * (3.0f - 2.0f * k);
        encourgeImage->SetColor({start.r, start.g, start.b, start.a + (target - start.a) * f});
        if (t >= 1.0f) break;
    }
}

}  // namespace DrelkGame
