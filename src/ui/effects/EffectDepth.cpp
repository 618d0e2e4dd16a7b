/*
 * Gathers the enabled renderers once in Start and moves their sorting orders there and on later
 * calls. Before Start the list is empty, so ManualDepth then only stores the value.
 */
#include "ui/effects/EffectDepth.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/world/WorldRenderer.h"

namespace DrelkGame {

void EffectDepth::Start() {
    renderers.clear();
    for (Engine::WorldRenderer* r : GetComponentsInChildren<Engine::WorldRenderer>(false))
        if (r->enabled()) renderers.emplace_back(r);
    Shift();
}

void EffectDepth::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("m_ManualDepth", m_ManualDepth);
}

void EffectDepth::Refresh() {
    Shift();
}

void EffectDepth::ManualDepth(int manualDepth) {
    m_ManualDepth = manualDepth;
    Shift();
}

// Adds to the current order, so calls accumulate: order 3 with depth 10 becomes 13, then 23.
void EffectDepth::Shift() {
    for (auto& r : renderers)
        if (r) r->SetSortingOrder(r->sortingOrder() + m_ManualDepth);
}

}  // namespace DrelkGame
