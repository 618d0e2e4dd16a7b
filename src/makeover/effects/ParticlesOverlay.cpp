/*
 * Draws the effects manager's particles as quads in UI meshes. ParticlesOverlay borrows the
 * enabled world renderers: Capture turns them off and groups them into one graphic per texture,
 * and Release turns them on again. LateUpdate captures anew when the manager changes and marks the
 * meshes dirty while particles live. The rebuild then runs OnPopulateMesh, which reads the systems
 * and places each particle through the main camera.
 */
#include "makeover/effects/ParticlesOverlay.h"

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/world/Camera.h"
#include "makeover/effects/ParticlesManager.h"

namespace DrelkGame {

// Plain white lets sources without a picture show as quads in their particle colour.
std::shared_ptr<Engine::Texture2D> ParticlesOverlayGraphic::mainTexture() const {
    return texture ? texture : Engine::Texture2D::White();
}

namespace {

// A system on an inactive object counts as none, so the flying particle is not drawn while its
// flight keeps it hidden.
Engine::ParticleSystem* SystemOf(const Engine::ParticleSystemRenderer& r) {
    return r.gameObject() && r.gameObject()->activeInHierarchy()
               ? r.gameObject()->GetComponent<Engine::ParticleSystem>()
               : nullptr;
}

}  // namespace

bool ParticlesOverlayGraphic::HasParticles() const {
    for (const auto& r : sources)
        if (Engine::ParticleSystem* ps = r ? SystemOf(*r) : nullptr; ps && ps->particleCount() > 0)
            return true;
    return false;
}

// The screen point is passed on as a world point of the canvas, which holds where the canvas's
// world units are screen pixels.
Engine::Vector3 ParticlesOverlayGraphic::LocalOf(const Engine::Camera& camera, Engine::Vector3 world) const {
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
    Engine::Vector3 local = transform()->InverseTransformPoint({screen.x, screen.y, 0});
    local.z = 0;
    return local;
}

// Clearing first means that a missing camera leaves an empty mesh, not the last frame's.
void ParticlesOverlayGraphic::OnPopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    // One world unit in this graphic's units (the home camera is orthographic, so it is the same
    // everywhere on the screen).
    const float unit = (LocalOf(*camera, {1, 0, 0}) - LocalOf(*camera, {0, 0, 0})).magnitude();
    for (const auto& ref : sources) {
        Engine::ParticleSystemRenderer* r = ref.get();
        // Only sources whose world renderer is off are drawn; one switched back on would otherwise
        // show twice.
        Engine::ParticleSystem* ps = r && !r->enabled() ? SystemOf(*r) : nullptr;
        if (!ps || ps->particleCount() == 0) continue;
        const std::shared_ptr<Engine::Sprite>& sprite = r->sprite();
        const Engine::Vector4 uv = sprite ? sprite->outerUV() : Engine::Vector4(0, 0, 1, 1);
        // A picture keeps its shape, as the world renderer draws it.
        float w = 1, h = 1;
        // The longer side stays 1: a 200 by 100 picture gives w 1 and h 0.5. An empty rect keeps
        // the square and avoids a division by zero.
        if (sprite && sprite->rect().width > 0 && sprite->rect().height > 0) {
            const Engine::Rect rect = sprite->rect();
            if (rect.width >= rect.height)
                h = rect.height / rect.width;
            else
                w = rect.width / rect.height;
        }
        for (const Engine::Particle& p : ps->particles()) {
            const float life = p.lifetime > 0 ? Engine::Mathf::Clamp01(p.age / p.lifetime) : 0.0f;
            Engine::Color c = ps->startColor();
            c.a *= 1.0f - life;
            // endSize is a factor on the start size. Start size 0.4 and endSize 0.5 at half life
            // give 0.4 * 0.75 = 0.3 world units, then scaled by unit.
            const float size = ps->startSize() * (1.0f + (r->endSize() - 1.0f) * life) * unit;
            const float hw = size * w * 0.5f, hh = size * h * 0.5f;
            const float angle = r->spin() * p.age * Engine::Mathf::Deg2Rad;
            const float cs = std::cos(angle), sn = std::sin(angle);
            const Engine::Vector3 at = LocalOf(*camera, p.position);
            // Turns the corner about the particle's centre before moving it there.
            auto corner = [&](float x, float y) {
                return Engine::Vector3(at.x + x * cs - y * sn, at.y + x * sn + y * cs, 0);
            };
            // Particles share one mesh, so the triangle indices count from the vertices already in
            // it.
            const int start = vh.currentVertCount();
            const Engine::Color32 c32 = c;
            vh.AddVert(corner(-hw, -hh), c32, {uv.x, uv.y, 0, 0});
            vh.AddVert(corner(-hw, hh), c32, {uv.x, uv.w, 0, 0});
            vh.AddVert(corner(hw, hh), c32, {uv.z, uv.w, 0, 0});
            vh.AddVert(corner(hw, -hh), c32, {uv.z, uv.y, 0, 0});
            vh.AddTriangle(start, start + 1, start + 2);
            vh.AddTriangle(start + 2, start + 3, start);
        }
    }
}

void ParticlesOverlay::OnEnable() {
    Capture();
}

void ParticlesOverlay::OnDisable() {
    Release();
}

void ParticlesOverlay::Capture() {
    Release();
    ParticlesManager* manager = ParticlesManager::Instance();
    // Kept even when null, so LateUpdate captures again only once the instance differs.
    m_Manager = manager;
    if (!manager) return;
    // Inactive children are included, since the flying particle may be hidden at this moment.
    for (Engine::ParticleSystemRenderer* r :
         manager->GetComponentsInChildren<Engine::ParticleSystemRenderer>(true)) {
        // A renderer that was already off is not taken, so Release will not switch it on.
        if (!r->enabled()) continue;
        const std::shared_ptr<Engine::Texture2D> texture =
            r->sprite() ? r->sprite()->texture() : Engine::Texture2D::White();
        ParticlesOverlayGraphic* graphic = nullptr;
        // Graphics outlive a release, so a new capture reuses the one with the same texture.
        for (const auto& g : m_Graphics)
            if (g && g->texture == texture) graphic = g.get();
        if (!graphic) {
            Engine::GameObject* go = Engine::GameObject::CreateUI("Effects", transform());
            Engine::RectTransform* rt = go->rectTransform();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
            rt->SetAnchoredPosition({0, 0});
            graphic = go->AddComponent<ParticlesOverlayGraphic>();
            graphic->SetRaycastTarget(false);
            graphic->texture = texture;
            m_Graphics.emplace_back(graphic);
        }
        graphic->sources.emplace_back(r);
        r->SetEnabled(false);
        m_Captured.emplace_back(r);
    }
}

// Runs on disable, on destroy and before each capture; a repeat finds no renderer left to hand
// back. The graphics stay, but lose their sources and are rebuilt empty.
void ParticlesOverlay::Release() {
    for (const auto& r : m_Captured)
        if (r) r->SetEnabled(true);
    m_Captured.clear();
    for (const auto& g : m_Graphics)
        if (g) {
            g->sources.clear();
            g->SetVerticesDirty();
        }
    m_Manager.reset();
}

void ParticlesOverlay::LateUpdate() {
    // The manager of a later scene, or the first one made after the page.
    if (ParticlesManager::Instance() != m_Manager.get()) Capture();
    bool any = false;
    for (const auto& g : m_Graphics)
        if (g && g->HasParticles()) any = true;
    // Particles move every frame; once the last has died one more rebuild empties the meshes.
    if (any || m_HadParticles)
        for (const auto& g : m_Graphics)
            if (g) g->SetVerticesDirty();
    // Remembers this frame's state, which gives the next frame its one last rebuild.
    m_HadParticles = any;
}

}  // namespace DrelkGame
