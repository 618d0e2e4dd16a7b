#pragma once
// The view of one charm reward level: its number, reward, progress bar, claim button and claimed
// mark, and whether it is the level reached now.
#include <cstdint>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace DrelkGame {

class CharmRewardSubject : public Engine::MonoBehaviour {
  public:
    // Child paths (design names).
    std::string BottomBarFill = "BottomBar/Fill";
    std::string ClaimedImage = "Claimed";
    std::string DefaultBG = "DefaultBG";
    std::string CurLevelBG = "CurLevelBG";
    std::string ClaimTextID = "30056";
    std::string LevelText = "Level";
    std::string RewardText = "Reward";
    std::string BottomBarParent = "BottomBar";
    std::string ClaimButton = "ClaimButton";

    uint32_t Level() const;
    void SetLevel(uint32_t level);
    float FillAmount() const;
    void SetFillAmount(float amount);
    bool Reach() const { return FillAmount() == 1.0f; }
    uint32_t Reward() const { return m_Reward; }
    void SetReward(uint32_t reward);
    bool Claimed() const;
    void SetClaimed(bool claimed);
    bool IsCurLevel() const { return m_IsCurLevel; }
    void SetIsCurLevel(bool current);
    bool BottomSubject() const;
    void SetBottomSubject(bool hidden);

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;

  private:
    Engine::GameObject* Child(const std::string& path) const;
    Engine::Image* ImageAt(const std::string& path) const;
    uint32_t m_Reward = 0;
    bool m_IsCurLevel = false;
};

}  // namespace DrelkGame
