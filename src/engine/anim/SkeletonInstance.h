#pragma once
// What both skeleton views (world and UI) hold: the data reference and start-up settings they
// reflect, the live skeleton and its animation state, and the quads of the current attachments.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class FieldVisitor;

struct AttachmentQuad {
    const Slot* slot = nullptr;
    std::shared_ptr<Sprite> sprite;
    Matrix4x4 placement;  // attachment space -> the view's local space
    Rect rect;            // in attachment space, centred
    Color color;
};

class SkeletonInstance {
  public:
    // The reflected settings: data path, skin and animation to start with.
    void ReflectFields(FieldVisitor& v);
    const std::string& dataRef() const { return m_DataRef; }
    void SetDataRef(const std::string& ref);
    void SetData(std::shared_ptr<SkeletonData> data);

    // (Re)builds the skeleton and state from the data; with `overwrite` false an existing skeleton
    // of the same data is kept. False when there is no data.
    bool Initialize(bool overwrite);
    bool valid() const { return m_Skeleton != nullptr; }
    Skeleton* skeleton() const { return m_Skeleton.get(); }
    AnimationState* state() const { return m_State.get(); }
    const std::shared_ptr<SkeletonData>& data() const { return m_Data; }

    std::string initialSkinName;
    bool loop = false;
    float timeScale = 1;
    bool unscaledTime = false;
    const std::string& animationName() const { return m_AnimationName; }
    // Plays `name` on track 0 with `loop` (empty clears the track); the same name again does nothing.
    void SetAnimationName(const std::string& name);

    // Moves the state on by `dt` (times timeScale) and shows its keys on the skeleton.
    void Tick(float dt);
    // The visible attachments in draw order; `unitScale` turns skeleton units into view units.
    std::vector<AttachmentQuad> Quads(float unitScale) const;

  private:
    std::string m_DataRef, m_AnimationName;
    std::shared_ptr<SkeletonData> m_Data;
    std::unique_ptr<Skeleton> m_Skeleton;
    std::unique_ptr<AnimationState> m_State;
};

}  // namespace Engine
