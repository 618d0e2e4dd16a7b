/*
 * Keeps a reference to the instance that woke last and plays its particle system on request. Start
 * has to run before Play, which does nothing until the system has been fetched.
 */
#include "ui/effects/TicketParticle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"

namespace DrelkGame {

namespace {
Engine::Ref<TicketParticle>& Last() {
    static Engine::Ref<TicketParticle> last;
    return last;
}
}  // namespace

TicketParticle* TicketParticle::Instance() {
    return Last().get();
}

void TicketParticle::Awake() {
    Last() = this;
}

void TicketParticle::OnDestroy() {
    // Another instance may have taken the place since; its reference must stay.
    if (Last().get() == this) Last().reset();
}

void TicketParticle::Start() {
    m_System = GetComponent<Engine::ParticleSystem>();
    if (m_System) m_System->Stop();
}

void TicketParticle::Play(int num, int localY) {
    if (!m_System) return;
    // Replaces the bursts set by an earlier call.
    m_System->emission().SetBursts({Engine::ParticleBurst{0.12f, 1, num, 0.15f}});
    Engine::Ref<Engine::ParticleSystem> system = m_System;
    // The system plays from the completion callback, once the move to the new height is done.
    Engine::Tweens::LocalMoveY(transform(), static_cast<float>(localY), 0.0f).OnComplete([system] {
        if (system) system->Play();
    });
}

}  // namespace DrelkGame
