/*
 * Shows the celebration object, grows it from 0.3 to full size over 0.35 s and starts its
 * particles.
 */
#include "makeover/decoration/DecorationCelebration.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace DrelkGame {

void DecorationCelebration::Play(Engine::GameObject* celebration) {
    if (!celebration) return;
    celebration->SetActive(true);
    Engine::Transform* t = celebration->transform();
    // The getter reads the current scale, so the small size has to be set before the tween is
    // made.
    t->SetLocalScale({0.3f, 0.3f, 1.0f});
    Engine::Ref<Engine::Transform> target(t);
    Engine::Tween::To([target] { return target ? target->localScale().x : 1.0f; },
                      [target](float s) {
                          if (target) target->SetLocalScale({s, s, 1.0f});
                      },
                      1.0f, 0.35f)
        .SetTarget(t);
    // Particles are optional: without a ParticleSystem the object just grows.
    if (auto* particles = celebration->GetComponentInChildren<Engine::ParticleSystem>()) particles->Play();
}

}  // namespace DrelkGame
