#pragma once
// What the world and the UI skeleton views both give their callers: the data, the skeleton, the
// animation state and the start settings of their one skeleton instance.
#include <memory>
#include <string>

#include "engine/anim/SkeletonInstance.h"

namespace Engine {

template <class Base>
class SkeletonAccess : public Base {
  public:
    std::shared_ptr<SkeletonData> skeletonData() const { return m_Skel.data(); }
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

  protected:
    SkeletonInstance m_Skel;
};

}  // namespace Engine
