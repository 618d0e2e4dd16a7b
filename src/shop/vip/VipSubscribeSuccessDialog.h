#pragma once
// The tier success dialog (form 10156): a tier's privileges when it has just started, opened with
// the tier's VipRewardEntry. A first tap turns to the privileges list, a second one closes it,
// flying a life to the lives cell when the tier gives extra lives.
#include <any>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "shell/ui/BaseDialog.h"
#include "shop/vip/VipTypes.h"

namespace DrelkGame {

class VipSubscribeSuccessPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* vipView = "VipView";
    static constexpr const char* vipRewardView = "RewardView";
    static constexpr const char* topBar = "TopBar";
    static constexpr const char* liveCellIcon = "TopBar/LiveIcon";
    static constexpr const char* txtTitle = "VipView/Title";
    static constexpr const char* imgVip = "VipView/Badge";
    static constexpr const char* imgBg = "Background";
    static constexpr const char* vipEffect[3] = {"VipView/Badge/GlowSliver", "VipView/Badge/GlowGold",
                                                 "VipView/Badge/GlowCrown"};
    static constexpr const char* privObj[3] = {"RewardView/SliverPriv", "RewardView/GoldPriv",
                                               "RewardView/CrownPriv"};
    static constexpr const char* txtExtraSlot = "RewardView/SliverPriv/Slot/Value";
    static constexpr const char* txtMaxLive = "RewardView/SliverPriv/Live/Value";
    static constexpr const char* txtDiamondBonusRate = "RewardView/GoldPriv/Bonus/Value";

    void Awake() override;
    void Open(const std::shared_ptr<VipRewardEntry>& entry);
    void TapToContinue();
    void TapToReturn();

    const std::shared_ptr<VipRewardEntry>& Data() const { return data; }

  private:
    std::shared_ptr<VipRewardEntry> data;
    bool m_Returning = false;
};

class VipSubscribeSuccessDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10156;
    VipSubscribeSuccessPanel* panel = nullptr;
    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
