#pragma once
// The lucky gathering's reward list (form 10178): the 25 steps with their rewards, scrolled to the
// current step, and the time left in the phase, refreshed once a second.
#include <any>

#include "events/collect/CollectRewardCell.h"
#include "foundations/pool/ChildItemPool.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class LuckyGatheringRewardDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10178;
    static constexpr float kRowHeight = 170.0f;

    // design names: paths below the dialog
    static constexpr const char* leftTimeTxt = "Panel/LeftTime/Text";
    static constexpr const char* itemParent = "Panel/Scroll/Viewport/Content";
    static constexpr const char* itemTemplate = "Panel/Scroll/Viewport/Content/Cell";
    static constexpr const char* scrollRect = "Panel/Scroll";
    static constexpr const char* buttonMask = "ButtonMask";
    static constexpr const char* m_GiftTipsReward = "Tips";

    // design names
    ChildItemPool<CollectRewardCell> cellPool;
    float timeAcc = 0.0f;

    void Awake() override;
    bool WantsUpdates() const override { return true; }
    void Update() override;
    void UpdateList();
    void RefreshLeftTime();
    Engine::Coroutine DelayScroll();
    // The list's vertical position for the current step: (step - 1) / 25, or 1 above step 23.
    static float ScrollPosition(int currentStep);
    void MaskButton();
    void OpenLuckyGatheringDialog();
    void OnCloseClick();

  protected:
    void AfterScaleAnimation(const std::any& userData) override;
};

}  // namespace DrelkGame
