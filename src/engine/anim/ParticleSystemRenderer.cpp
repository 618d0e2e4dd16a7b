#include "engine/anim/ParticleSystemRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/WorldQuads.h"

namespace Engine {

ParticleSystem* ParticleSystemRenderer::System() const {
    return gameObject() ? gameObject()->GetComponent<ParticleSystem>() : nullptr;
}

Bounds ParticleSystemRenderer::bounds() const {
    ParticleSystem* ps = System();
    Vector3 at = transform() ? transform()->position() : Vector3{};
    if (!ps || ps->particles().empty()) return Bounds(at, {});
    float h = ps->startSize() * 0.5f;
    Bounds b(ps->particles()[0].position, {});
    for (auto& p : ps->particles()) {
        b.Encapsulate(p.position - Vector3(h, h, 0));
        b.Encapsulate(p.position + Vector3(h, h, 0));
    }
    return b;
}

void ParticleSystemRenderer::Emit(const WorldDrawContext& ctx, DrawList& out) {
    ParticleSystem* ps = System();
    if (!ps || ps->particles().empty()) return;
    // Particles live in world space: draw them with an identity placement.
    WorldQuads::Builder b(ctx, Matrix4x4::identity(), Texture2D::White(), sharedMaterial());
    float h = ps->startSize() * 0.5f;
    for (auto& p : ps->particles()) {
        Color c = ps->startColor();
        if (p.lifetime > 0) c.a *= 1.0f - Mathf::Clamp01(p.age / p.lifetime);
        Matrix4x4 at = Matrix4x4::TRS(p.position, Quaternion::identity(), {1, 1, 1});
        b.AddQuad(at, {-h, -h, 2 * h, 2 * h}, {0, 0, 1, 1}, c);
    }
    b.Finish(out);
}

}  // namespace Engine
