#pragma once
// The world view of a skeleton: plays its animation state on game time and draws the current
// attachments (their images, or flat placeholders) through the world cameras, at the data's scale
// (skeleton units * scale = world units) around the object's origin. Without data it draws one
// placeholder square of one unit.
#include <memory>
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

class SkeletonAnimation : public WorldRenderer {
  public:
    // A new object (under `parent`, or at the scene root) with a view of `data`.
    static SkeletonAnimation* NewSkeletonAnimationGameObject(std::shared_ptr<SkeletonData> data,
                                                             Transform* parent = nullptr);

    bool WantsUpdates() const override { return true; }
    void Reflect(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // Sets the data and rebuilds the skeleton.
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    std::shared_ptr<SkeletonData> skeletonData() const { return m_Skel.data(); }
    void Initialize(bool overwrite) { m_Skel.Initialize(overwrite); }
    bool valid() const { return m_Skel.valid(); }
    Skeleton* skeleton() const { return m_Skel.skeleton(); }
    AnimationState* state() const { return m_Skel.state(); }

    const std::string& animationName() const { return m_Skel.animationName(); }
    void SetAnimationName(const std::string& name) { m_Skel.SetAnimationName(name); }
    bool loop() const { return m_Skel.loop; }
    void SetLoop(bool l) { m_Skel.loop = l; }
    float timeScale() const { return m_Skel.timeScale; }
    void SetTimeScale(float s) { m_Skel.timeScale = s; }
    const std::string& initialSkinName() const { return m_Skel.initialSkinName; }
    void SetInitialSkinName(const std::string& n) { m_Skel.initialSkinName = n; }

    Bounds bounds() const override;
    void Emit(const WorldDrawContext& ctx, DrawList& out) override;

  private:
    float UnitScale() const;
    SkeletonInstance m_Skel;
};

}  // namespace Engine
