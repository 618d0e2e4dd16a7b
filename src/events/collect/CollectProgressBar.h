#pragma once
// The collect bar of the level success screen and of the continue offers: the tiles gathered in
// the current step against its need, the step number and the step's reward. After a win it plays
// the win's booking (TileCollectManager::BookWin) step by step, showing the passed steps' rewards
// in the common reward popup. The rewards were paid with the booking, so the popup only shows
// them: a kill during the animation loses nothing and pays nothing twice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "player/item/RewardItem.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class CollectProgressBar : public Engine::MonoBehaviour {
  public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kBoxSide = 35.0f, kItemSide = 45.0f;
    static constexpr const char* kPopupTitleKey = "30049";
    static constexpr const char* TemplatePath = "DialogPanel/CollectProgressBar";

    // design names: paths below the bar
    std::string reward = "Reward/Icon";
    std::string nextReward = "NextReward/Icon";
    std::string progressBar = "Bar/Fill";
    std::string text = "Bar/Count";
    std::string rewardObj = "Reward";
    std::string nextRewardObj = "NextReward";
    std::string numTxt = "Reward/Num";
    std::string nextNumTxt = "NextReward/Num";
    std::string collectMoveEffect = "MoveEffect";
    std::string collectStartEffect = "StartEffect";
    std::string levelText = "Level/Text";

    // design names
    int curNum = 0;
    int totalNum = 0;
    std::vector<RewardItem> pendingRewards;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;

    void ShowMax();
    void RefreshBar(bool showMax);
    void SetProgress(float currentNum, int totalNum);
    void MoveProgress(int startNum, int dstNum, int maxNum);
    static std::shared_ptr<Engine::Sprite> GetSprite(int level, bool& isbox);
    void PlayAnim(int num, std::function<void()> action);
    void FillFull(int level, int stepNum, std::function<void()> action);
    void RewardAni(int level, std::function<void()> action);
    Engine::Coroutine NextAni(std::function<void()> action);
    void EndFill(int stepNum, std::function<void()> action);

    // The bar's fill and texts as shown now.
    float Fill() const;
    std::string CountText() const;
    std::string LevelText() const;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    Engine::Image* ImageAt(const std::string& path) const;
    Engine::Text* TextAt(const std::string& path) const;
    void SetFill(float amount);
    // Fills the bar to `to` in half a second, then `done` (dropped with the bar).
    void FillTo(float to, std::function<void()> done);
    // The common reward popup with these rewards; `closed` when it closes.
    void ShowRewards(const std::vector<RewardItem>& rewards, std::function<void()> closed);
    void ShowStepReward(int level, const std::string& picture, const std::string& amount);
    Engine::Coroutine CountUp(int startNum, int dstNum, int maxNum);

    Engine::CoroutineHandle moveRoutine;  // design name
};

}  // namespace DrelkGame
