/*
 * Advances one skeleton instance every Update and draws its quads through the object's transform.
 * Awake initialises without overwriting, while SetSkeletonData forces a rebuild for the new data.
 * bounds and Emit ask for the quads at the same UnitScale, so the box and the picture agree.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/time/Time.h"
#include "engine/world/WorldQuads.h"

namespace Engine {

SkeletonAnimation* SkeletonAnimation::NewSkeletonAnimationGameObject(std::shared_ptr<SkeletonData> data,
                                                                     Transform* parent) {
    // The name is built while `data` is still held; it is moved away below.
    GameObject* go = GameObject::Create(data ? "Skeleton " + data->name() : "Skeleton", parent);
    auto* view = go->AddComponent<SkeletonAnimation>();
    view->SetSkeletonData(std::move(data));
    return view;
}

void SkeletonAnimation::Reflect(FieldVisitor& v) {
    WorldRenderer::Reflect(v);
    m_Skel.ReflectFields(v);
}

void SkeletonAnimation::Awake() {
    m_Skel.Initialize(false);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    m_Skel.SetData(std::move(data));
    m_Skel.Initialize(true);
}

void SkeletonAnimation::Update() {
    m_Skel.Tick(m_Skel.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

float SkeletonAnimation::UnitScale() const {
    return m_Skel.data() ? m_Skel.data()->scale() : 0.01f;
}

Bounds SkeletonAnimation::bounds() const {
    Transform* t = transform();
    if (!t) return {};
    Matrix4x4 m = t->localToWorldMatrix();
    // The same unit square that Emit draws as the placeholder.
    if (!m_Skel.valid()) return WorldQuads::TransformedBounds(m, {-0.5f, -0.5f, 1, 1});
    auto quads = m_Skel.Quads(UnitScale());
    if (quads.empty()) return Bounds(t->position(), {});
    // The box starts from the first quad, so the object's origin is not forced into it when all
    // attachments sit to one side.
    Bounds b = WorldQuads::TransformedBounds(m * quads[0].placement, quads[0].rect);
    for (size_t i = 1; i < quads.size(); ++i) {
        Bounds q = WorldQuads::TransformedBounds(m * quads[i].placement, quads[i].rect);
        b.Encapsulate(q.min());
        b.Encapsulate(q.max());
    }
    return b;
}

void SkeletonAnimation::Emit(const WorldDrawContext& ctx, DrawList& out) {
    Transform* t = transform();
    if (!t) return;
    if (!m_Skel.valid()) {
        auto ph = MakePlaceholderSprite("skeleton " + m_Skel.dataRef());
        WorldQuads::Builder b(ctx, *t, ph->texture(), sharedMaterial());
        b.AddQuad({-0.5f, -0.5f, 1, 1}, ph->outerUV(), Color32(255, 255, 255, 255));
        b.Finish(out);
        return;
    }
    for (auto& q : m_Skel.Quads(UnitScale())) {
        if (q.color.a <= 0 || !q.sprite) continue;
        // A builder takes one texture and attachments may come from different ones, so each quad
        // gets its own builder.
        WorldQuads::Builder b(ctx, *t, q.sprite->texture(), sharedMaterial());
        b.AddQuad(q.placement, q.rect, q.sprite->outerUV(), q.color);
        b.Finish(out);
    }
}

}  // namespace Engine
