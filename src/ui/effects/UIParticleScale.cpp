/*
 * Awake records the local scale of each particle system, and Resize multiplies those recorded
 * scales by a factor taken from the nearest canvas scaler above. If no scaler with a canvas is
 * found, or the height is not positive, the scales stay as they are.
 */
#include "ui/effects/UIParticleScale.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace DrelkGame {

void UIParticleScale::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("AutoStart", AutoStart);
}

void UIParticleScale::Awake() {
    scaleDatas.clear();
    for (Engine::ParticleSystem* ps : GetComponentsInChildren<Engine::ParticleSystem>(true))
        scaleDatas.push_back({ps->transform(), ps->transform()->localScale()});
}

void UIParticleScale::Start() {
    if (AutoStart) Resize();
}

void UIParticleScale::Resize() {
    Engine::CanvasScaler* scaler = nullptr;
    for (Engine::GameObject* g = gameObject()->parent(); g && !scaler; g = g->parent())
        scaler = g->GetComponent<Engine::CanvasScaler>();
    auto* canvas = scaler ? scaler->GetComponent<Engine::Canvas>() : nullptr;
    if (!scaler || !canvas) return;
    // Pixels become canvas units: 2400 pixels at scale factor 2 are 1200 units, and a reference
    // height of 1080 then gives a factor of 0.9.
    const float canvasHeight =
        canvas->pixelRect().height / (canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1);
    if (canvasHeight <= 0) return;
    const float factor = scaler->referenceResolution().y / canvasHeight;
    // Starting from beginScale keeps repeated calls from compounding.
    for (ScaleData& d : scaleDatas)
        if (d.transform) d.transform->SetLocalScale(d.beginScale * factor);
}

}  // namespace DrelkGame
