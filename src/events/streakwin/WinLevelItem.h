#pragma once
// One level marker of the streak track, and the reward box that hangs beside a marker.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "player/item/RewardItem.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class Outline8;

// A box's tap: the box and its rewards.
class RewardBoxClickData {
  public:
    Engine::Transform* target = nullptr;
    std::vector<RewardItem> rewards;
};

class WinStreakRewardBox : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void SetRewards(const std::string& rewards, std::function<void(const RewardBoxClickData&)> clickBox);
    // `saveLevel` below 0 keeps the leaves; an empty `box_img` keeps the picture.
    void UpdateState(int level, const std::string& box_img, bool hasGet, int saveLevel);
    void ClickBox();
    void ClickBubble();

    // design names
    int level = 0;
    std::vector<std::string> spriteLeaves;
    Engine::GameObject* safeZoneTips = nullptr;
    Engine::Image* imgLeaves = nullptr;
    Engine::Image* imgBox = nullptr;
    Engine::GameObject* box = nullptr;
    Engine::GameObject* got = nullptr;
    std::function<void(const RewardBoxClickData&)> clickBox;
    RewardBoxClickData clickData;
};

class WinLevelItem : public Engine::MonoBehaviour {
  public:
    static constexpr float kReachedOutline[3] = {66, 143, 209};
    static constexpr float kAheadOutline[3] = {224, 116, 11};

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void SetWinLevel(int level, int curWinCount);
    void UpateUI(int curWinCount);  // design name
    WinStreakRewardBox* AddRewardBox(Engine::GameObject* boxObj);
    bool Reached() const { return reached; }

    // design names
    std::vector<std::string> bgSprites;
    Engine::Text* txtWinLevel = nullptr;
    Engine::Image* imgLevelBg = nullptr;
    Outline8* txtOutline = nullptr;
    int winLevel = 0;

  private:
    bool reached = false;
};

}  // namespace DrelkGame
