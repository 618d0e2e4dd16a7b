#pragma once
// Form 10163: a row's free reward, and its bonus after a rewarded ad. Each claim is granted and
// recorded in one write when it is made; the flights to the currency bar only show it.
#include <any>
#include <string>

#include "events/season/SeasonDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class PassFreeBonusRewardDialog : public BaseDialog {
  public:
    using Data = PassFreeBonusRewardData;
    // design names
    std::string panel = "Panel";
    std::string imgFreeReward = "Panel/Free/Icon";
    std::string imgBonusReward = "Panel/Bonus/Icon";
    std::string topBar = "Panel/TopBar";
    std::string txtCoinFree = "Panel/Free/Count";
    std::string txtCoinAd = "Panel/Bonus/Count";
    std::string lockSpine = "Panel/Bonus/Lock";
    std::string bottomBtns = "Panel/BottomBtns";
    std::string bubble = "Panel/Bonus/Bubble";
    std::string effectBubbleBreak = "Panel/Bonus/BubbleBreak";

    void Awake() override;
    void ClickClaim();
    void ClickUnlockBonus();
    void OnClickBecomeVip();

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    // Grants and records the free claim (and the bonus) in one write, at once.
    void Claim(bool hasBonus);
    // Shows what Claim granted, then closes.
    void ShowReward(bool hasBonus);
    Engine::Coroutine UnlockBonus();
    void ShowRewardAnim(const std::string& from, int itemId, std::function<void()> done);
    Data m_Data;
    bool m_Claimed = false, m_FreeGranted = false, m_BonusGranted = false;
};

}  // namespace DrelkGame
