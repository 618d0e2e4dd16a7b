/*
 * On each enable, waits for the end of the frame and then scales the particle system by BaseHeight
 * over the canvas height.
 */
#include "ui/effects/WipesAdapter.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace DrelkGame {

void WipesAdapter::Awake() {
    m_System = GetComponent<Engine::ParticleSystem>();
}

void WipesAdapter::OnEnable() {
    StartCoroutine(Adapt());
}

Engine::Coroutine WipesAdapter::Adapt() {
    co_await Engine::EndOfFrame();
    auto* canvas = GetComponentInParent<Engine::Canvas>(true);
    if (!canvas || !m_System) co_return;
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // Pixels over the scale factor give canvas units: 1624 pixels at factor 2 are 812, which keeps
    // the base scale.
    const float height = canvas->pixelRect().height / scale;
    if (height <= 0) co_return;
    // Taken once, with zero meaning not yet taken, so repeated enables don't compound.
    if (m_BaseScale == Engine::Vector3(0, 0, 0)) m_BaseScale = m_System->transform()->localScale();
    m_System->transform()->SetLocalScale(m_BaseScale * (BaseHeight / height));
}

}  // namespace DrelkGame
