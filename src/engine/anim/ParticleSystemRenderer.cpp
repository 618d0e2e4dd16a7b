/*
 * Turns the live particles of the sibling ParticleSystem into world quads. The system is looked up
 * again on each use, so no pointer to it is kept, and its particles are only read here.
 * SetSpriteRef resolves the picture when the reference is set; Emit then takes texture, UV and
 * side ratio from it, or plain white without one.
 */
#include "engine/anim/ParticleSystemRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/world/WorldQuads.h"

namespace Engine {

ParticleSystem* ParticleSystemRenderer::System() const {
    return gameObject() ? gameObject()->GetComponent<ParticleSystem>() : nullptr;
}

void ParticleSystemRenderer::Reflect(FieldVisitor& v) {
    WorldRenderer::Reflect(v);
    std::string ref = m_SpriteRef;
    v.Field("sprite", ref);
    // Only changed text goes through SetSpriteRef, so reading the same value back does not resolve
    // the picture again.
    if (v.reading() && ref != m_SpriteRef) SetSpriteRef(ref);
    v.Field("endSize", m_EndSize);
    v.Field("spin", m_Spin);
}

void ParticleSystemRenderer::SetSpriteRef(const std::string& ref) {
    m_SpriteRef = ref;
    m_Sprite = ref.empty() ? nullptr : UIAssetResolver::ResolveSprite(ref);
}

Bounds ParticleSystemRenderer::bounds() const {
    ParticleSystem* ps = System();
    Vector3 at = transform() ? transform()->position() : Vector3{};
    if (!ps || ps->particles().empty()) return Bounds(at, {});
    // Half the largest size over a life: start 2 with end size 3 gives 3, while end size 0.5 keeps
    // 1, the half size at birth.
    float h = ps->startSize() * 0.5f * (m_EndSize > 1 ? m_EndSize : 1.0f);
    // Starts at a particle, not at the object, which may be far from its particles.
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
    std::shared_ptr<Texture2D> texture = m_Sprite ? m_Sprite->texture() : Texture2D::White();
    Vector4 uv = m_Sprite ? m_Sprite->outerUV() : Vector4(0, 0, 1, 1);
    // A picture keeps its shape: the start size is its larger side.
    float w = 1, hgt = 1;
    if (m_Sprite && m_Sprite->rect().width > 0 && m_Sprite->rect().height > 0) {
        const Rect r = m_Sprite->rect();
        // A 200 by 100 picture gives w 1 and hgt 0.5.
        if (r.width >= r.height)
            hgt = r.height / r.width;
        else
            w = r.width / r.height;
    }
    WorldQuads::Builder b(ctx, Matrix4x4::identity(), texture, sharedMaterial());
    for (auto& p : ps->particles()) {
        // A lifetime of zero or less counts as newborn, which avoids the division.
        const float life = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 0.0f;
        Color c = ps->startColor();
        c.a *= 1.0f - life;
        const float size = ps->startSize() * (1.0f + (m_EndSize - 1.0f) * life);
        const float hw = size * w * 0.5f, hh = size * hgt * 0.5f;
        Matrix4x4 at = Matrix4x4::TRS(p.position, Quaternion::Euler(0, 0, m_Spin * p.age), {1, 1, 1});
        b.AddQuad(at, {-hw, -hh, 2 * hw, 2 * hh}, uv, c);
    }
    b.Finish(out);
}

}  // namespace Engine
