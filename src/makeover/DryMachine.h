#pragma once
// The hair dryer placed next to a character (other than the first) in a dry-hair step. Its own
// animation "dryerhair" plays from its setup; when it ends the machine goes back to the pool and
// reports the end of the step.
#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "foundations/pool/ActivatablePoolPrefabBase.h"

namespace Engine {
class AnimationState;
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine

namespace DrelkGame {

class DryMachine : public ActivatablePoolPrefabBase {
  public:
    static constexpr const char* kDryerHair = "dryerhair";

    DryMachine() = default;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDestroy() override;
    // Each hand-out starts "dryerhair" afresh: a reused machine plays it again.
    void OnSpawn(PrefabPoolManager* ppm) override;

    // design names
    std::function<void()> AnimationCompletion;
    // Wears `skinName` (the whole skin) when the machine's data has it; otherwise nothing changes.
    void ChangeSkinPath(const std::string& skinName);
    void OnDryAnimationComplete(Engine::TrackEntry* entry);
    Engine::SkeletonAnimation* skeletonAnimation() const;

  private:
    void Subscribe();
    void Unsubscribe();
    mutable Engine::Ref<Engine::SkeletonAnimation> m_Skeleton;
    Engine::AnimationState* m_Subscribed = nullptr;
    Engine::Action<Engine::TrackEntry*>::Handle m_Handle = 0;
};

}  // namespace DrelkGame
