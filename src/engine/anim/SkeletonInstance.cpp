/*
 * Turns a data reference and start-up settings into a live skeleton with its animation state,
 * steps them and lists the quads to draw. Changing the data only swaps the shared pointer: the old
 * skeleton and state stay in use until Initialize runs. From then on Tick moves the state forward
 * and writes its pose to the skeleton, and Quads reads that pose.
 */
#include "engine/anim/SkeletonInstance.h"

#include "engine/core/FieldVisitor.h"
#include "engine/world/AssetRefs.h"

namespace Engine {

void SkeletonInstance::ReflectFields(FieldVisitor& v) {
    std::string ref = m_DataRef;
    // Data without a path is written as its AssetRefs key, which SetDataRef recognises with IsKey
    // on the way back in.
    if (!v.reading() && m_Data)
        ref = m_Data->path().empty() ? AssetRefs<SkeletonData>::KeyOf(m_Data) : m_Data->path();
    v.Field("skeletonData", ref);
    v.Field("initialSkinName", initialSkinName);
    v.Field("animationName", m_AnimationName);
    v.Field("loop", loop);
    v.Field("timeScale", timeScale);
    v.Field("unscaledTime", unscaledTime);
    // An unchanged reference is skipped, so reading the same settings again does not load the data
    // again.
    if (v.reading() && ref != m_DataRef) SetDataRef(ref);
}

void SkeletonInstance::SetDataRef(const std::string& ref) {
    m_DataRef = ref;
    if (ref.empty())
        m_Data.reset();
    else if (AssetRefs<SkeletonData>::IsKey(ref))
        m_Data = AssetRefs<SkeletonData>::Find(ref);
    else
        m_Data = SkeletonData::Load(ref);
}

void SkeletonInstance::SetData(std::shared_ptr<SkeletonData> data) {
    m_Data = std::move(data);
    m_DataRef = m_Data ? m_Data->path() : std::string();
}

bool SkeletonInstance::Initialize(bool overwrite) {
    if (!m_Data) {
        m_Skeleton.reset();
        m_State.reset();
        return false;
    }
    // Data is compared by pointer, so a different object loaded from the same path still causes a
    // rebuild.
    if (!overwrite && m_Skeleton && m_Skeleton->data() == m_Data) return true;
    m_Skeleton = std::make_unique<Skeleton>(m_Data);
    m_State = std::make_unique<AnimationState>(m_Data);
    if (!initialSkinName.empty() && initialSkinName != "default") m_Skeleton->SetSkin(initialSkinName);
    m_Skeleton->SetSlotsToSetupPose();
    if (!m_AnimationName.empty()) m_State->SetAnimation(0, m_AnimationName, loop);
    return true;
}

void SkeletonInstance::SetAnimationName(const std::string& name) {
    // Before Initialize there is no track to play on, so the name is only stored and Initialize
    // starts it.
    if (!m_State) {
        m_AnimationName = name;
        return;
    }
    auto current = m_State->GetCurrent(0);
    // The stored name alone is not enough: track 0 can be changed through state(), and then the
    // same name has to play again.
    if (name == m_AnimationName && current && current->animationName() == name) return;
    m_AnimationName = name;
    if (name.empty())
        m_State->ClearTrack(0);
    else
        m_State->SetAnimation(0, name, loop);
}

void SkeletonInstance::Tick(float dt) {
    if (!m_State || !m_Skeleton) return;
    m_State->Update(dt * timeScale);
    m_State->Apply(*m_Skeleton);
}

std::vector<AttachmentQuad> SkeletonInstance::Quads(float unitScale) const {
    std::vector<AttachmentQuad> out;
    if (!m_Skeleton) return out;
    Color skelColor = m_Skeleton->color();
    // This matrix is applied after each attachment's own placement, so it scales offsets too: with
    // scaleX -1 an attachment at x = 2 lands at x = -2, mirrored.
    Matrix4x4 skelScale =
        Matrix4x4::TRS({}, Quaternion::identity(), {m_Skeleton->scaleX(), m_Skeleton->scaleY(), 1});
    for (const Slot& slot : m_Skeleton->slots()) {
        const auto& a = slot.attachment();
        if (!a) continue;
        AttachmentQuad q;
        // The quad only borrows the slot, so it must not be kept past an Initialize that rebuilds
        // the skeleton.
        q.slot = &slot;
        q.sprite = a->sprite();
        q.color = skelColor * slot.color() * a->color;
        Matrix4x4 place = Matrix4x4::TRS({a->offset.x * unitScale, a->offset.y * unitScale, 0},
                                         Quaternion::Euler(0, 0, a->rotation), {1, 1, 1});
        q.placement = skelScale * place;
        float w = a->size.x * unitScale, h = a->size.y * unitScale;
        // A 64 x 32 attachment at unitScale 0.5 gives {-16, -8, 32, 16}, so rotation turns it
        // about its centre.
        q.rect = {-w / 2, -h / 2, w, h};
        out.push_back(std::move(q));
    }
    return out;
}

}  // namespace Engine
