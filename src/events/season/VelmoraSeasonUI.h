#pragma once
// The season screen's panel: the countdown, the grade worked towards and its crowns, the pass's
// price, the coin bank, and the list of grade rows. It replays a grade-up after a level and shows
// tips for locked or boxed rewards. Template fields are paths below the panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "events/season/SeasonDialogData.h"
#include "events/season/VelmoraSeasonReward.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class VelmoraSeasonRewardGroup;

class VelmoraSeasonUI : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/VelmoraSeasonPanel";
    static constexpr int TOP_PADDING_OFFSET = 30;  // design name
    static constexpr float kRowHeight = 130.0f;
    // The new player guide's steps on this screen (start-up fills it): reason 1 with the grade check
    // 0.5 s after opening, the reason of every guide change after.
    static inline std::function<void(VelmoraSeasonUI& panel, int reason, bool checkGrade)> guideHook;
    // Whether the first-reward step waits (the list then starts at the top grade).
    static bool FirstRewardGuidePending();

    // design names
    std::string txtCoinBankProgress = "BigReward/Progress/Text";
    std::string rectCoinBankProgress = "BigReward/Progress/Fill";
    std::string btnCoinBankActive = "BigReward/BtnActive";
    std::string btnCoinBankClaim = "BigReward/BtnClaim";
    std::string bigRewardLock = "BigReward/Lock";
    std::string rectRewards = "Scroll";
    std::string rectTopInfo = "TopInfo";
    std::string m_TextActivePrice = "TopInfo/Buy/Price";
    std::string m_TextCountDown = "TopInfo/CountDown/Text";
    std::string m_TextCrown = "TopInfo/Crown/Num";
    std::string m_Level = "TopInfo/Crown/Level";
    std::string m_RewardRoot = "Scroll/Viewport/Content";
    std::string m_RewardTemp = "Scroll/Viewport/Content/RewardGroup";
    std::string m_ProcessFg = "TopInfo/Crown/Bar/Fill";
    std::string m_GiftTipsText = "TipsText";
    std::string m_GiftTipsReward = "TipsReward";
    std::string m_TipsMask = "TipsMask";
    std::string m_ScrollRect = "Scroll";
    std::string m_Effect = "Effect";
    std::string skeletonGraphic = "BoxOpen";
    std::string m_topImg = "TopInfo/TopImg";
    std::string m_bgImg = "Bg";
    std::string m_topBannerImg = "TopInfo/TopBanner";
    std::string m_TopLink = "TopInfo/TopLink";
    std::string m_HeadRT = "Head";
    std::string m_VipSubscribeBtn = "TopInfo/Buy";

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnOpen(const VelmoraSeasonDialogData& data);
    // The screen's close; at quit (`shutdown`) its close callback, which draws elsewhere, is dropped.
    void OnClose(bool shutdown = false);
    void OnClickClose();
    void OnClickQuestion();
    void OnClickPuchase();  // design name
    void OnClickCoinBankClaim();
    void OnClickRewardTips(const std::vector<RewardItem>* rewards, const std::string& text, bool free,
                           VelmoraSeasonReward& cell);
    void OnClickGiftMasks();
    void PlaySkinBoxAni(int gift_id, std::function<void()> callBack);
    bool CanOption() const { return m_CanOption; }
    void SetCanOption(bool value);
    void UpdateBtnUI();
    void RefreshProcess(bool first);
    void RefreshRewards();
    void LocateTo(int grade);
    void LocateToWithCheckingFirstRewardGuide();
    // Slides the list from one grade's position to another's, options blocked meanwhile.
    void SlipAnimation(int fromGrade, int toGrade, float seconds, std::function<void()> done);
    void CloseBeatLevelGuide();
    void CloseClickVipGuide();
    bool IsOpen() const { return m_Open; }
    float PositionOf(int grade) const;
    int ShownLook() const { return lastCycle; }
    const VelmoraSeasonDialogData& OpenData() const { return m_Data; }
    std::vector<VelmoraSeasonRewardGroup*> Groups() const;

  private:
    void OnFantasyPassInfoUpdate(const EventArgs&);
    void OnPassPurchased(const EventArgs&);
    void OnPassPurchasedAfterAnimation(const EventArgs&);
    void OnNewUSerGuideStatusChanged(const EventArgs&);
    void ApplyLook();
    void SetSlider(float value);
    void WriteProgress(int crowns, int total);
    void SnapTo(float y);
    Engine::Coroutine PlayProcessAnimation();
    Engine::Coroutine ShowGuide(int timer);
    int GetTopPadding() const;

    VelmoraSeasonDialogData m_Data;                                // design name
    std::vector<Engine::Ref<VelmoraSeasonRewardGroup>> m_Rewards;  // design name
    float m_ScrollHeight = 0;                                      // design name
    float m_contentHeight = 0;                                     // design name
    bool m_CanOption = true;                                       // design name
    int lastCycle = -1;                                            // design name
    float m_CountdownTimer = 0;
    int m_GuideTimer = 0;  // design name
    bool m_Open = false;
    Engine::Tween m_Slip;
};

}  // namespace DrelkGame
