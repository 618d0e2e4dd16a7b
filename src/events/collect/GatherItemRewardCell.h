#pragma once
// The reward of one collect-item task: a plain item with its amount, or a chest that idles and
// opens, with the cell's enlarge and shrink states and a burst effect.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class DRCollectItemTask;

class GatherItemRewardCell : public Engine::MonoBehaviour {
  public:
    // design names: paths below the cell
    std::string rewardImg = "Reward";
    std::string bannerImg = "Banner";
    std::string rewardTxt = "Banner/Num";
    std::string treasureSG = "Chest";
    std::string burstParticle = "Burst";
    float closeTime = 0.3f;
    float endTime = 0.25f;

    // design names
    const DRCollectItemTask* task = nullptr;
    bool IsTreasure = false;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    void SetData(const DRCollectItemTask* task, bool setIdleStatus);
    void Idle();
    void Enlarge();
    void Shrink();
    void DisableAnimator();
    void ShowBurst();
    void HideBurst();
    void OpenChest(std::function<void()> action);

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void SetStatus(int status);
};

}  // namespace DrelkGame
