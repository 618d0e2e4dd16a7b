#pragma once
// The streak win dialog (form 10184): the reward track as a column of level markers with boxes
// beside the counts that carry one and a big box at the foot. On opening it scrolls from the count
// shown last to the current one, turns the markers on the way, then claims every reached box at
// once (claim and grant in one write; the rewards popup only shows them).
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "events/streakwin/WinLevelItem.h"
#include "foundations/pool/ChildItemPool.h"
#include "player/item/RewardItem.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class ScrollViewNevigation;
class VelmoraSeasonTips;

class StreakWinDlgPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/StreakWinDlgPanel";
    static constexpr const char* kBigBoxClaimed = "WinStreak/ui_ws_haidibaoxiang1";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void Open(const std::any& userData);
    void Close();
    void ClickMask();
    void ClickBigBox();
    void ShowRewardTips(const std::vector<RewardItem>& rewards, Engine::Transform* target);
    void DOScroll(float offset);  // design name
    void UpdateItem(int count);
    void CheckShowRewardDialog();
    void ShowBoxTipGuide();
    void StartBoxTipGuide();
    void MoveManToBottomBox();
    void OnRewardBoxClick(const RewardBoxClickData& data);
    void OnGuideStatusChanged(const EventArgs& args);

    WinLevelItem* Marker(int index);
    const std::vector<WinStreakRewardBox*>& RewardBoxes() const { return rewardBoxes; }
    bool GuideRunning() const { return guideRunning; }

    // design names
    Engine::RectTransform* manRect = nullptr;
    Engine::RectTransform* top = nullptr;
    WinLevelItem* itemCell = nullptr;
    Engine::Transform* itemsParent = nullptr;
    Engine::GameObject* boxItem = nullptr;
    Engine::Transform* bottomBox = nullptr;
    ScrollViewNevigation* nevigation = nullptr;
    Engine::GameObject* mask = nullptr;
    VelmoraSeasonTips* boxRewardTips = nullptr;
    Engine::Transform* bigBoxTrans = nullptr;
    Engine::Image* imgBoxBottom = nullptr;

  private:
    Engine::Coroutine StreakWinScrollRoutine(float offset);
    Engine::Coroutine StreakWinCountRoutine(int count);
    Engine::RectTransform* MarkerRect(int index);
    void Build();

    std::array<Engine::Vector2, 4> viewCorners{};  // design name
    ChildItemPool<WinLevelItem> levelItems;
    std::vector<WinStreakRewardBox*> rewardBoxes;
    bool built = false;
    bool guideRunning = false;
    std::vector<RewardItem> finalRewards;
    std::function<void()> closeAction;
};

class StreakWinDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10184;
    void Awake() override;
    StreakWinDlgPanel* Panel() const { return panel; }

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    StreakWinDlgPanel* panel = nullptr;
};

}  // namespace DrelkGame
