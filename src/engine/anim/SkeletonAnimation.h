#pragma once
// The world view of a skeleton: plays its animation state on game time and draws the current
// attachments (their images, or flat placeholders) through the world cameras, at the data's scale
// (skeleton units * scale = world units) around the object's origin. Without data it draws one
// placeholder square of one unit.
#include <memory>
#include <string>

#include "engine/anim/SkeletonAccess.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

class SkeletonAnimation : public SkeletonAccess<WorldRenderer> {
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
    void Initialize(bool overwrite) { m_Skel.Initialize(overwrite); }
    Bounds bounds() const override;
    void Emit(const WorldDrawContext& ctx, DrawList& out) override;

  private:
    float UnitScale() const;
};

}  // namespace Engine
