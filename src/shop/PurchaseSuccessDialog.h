#pragma once
// The purchase success dialog (form 10073): up to three rows of what the player has just been
// given, and one collect button that flies the first cell of each kind to its counter and closes
// 1.2 s later. It grants nothing: its openers have granted (and saved) before opening it, so a
// kill while it shows loses nothing.
//
// Template fields are paths below the dialog.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundations/pool/ChildItemPool.h"
#include "player/item/RewardItem.h"
#include "shell/ui/BaseDialog.h"
#include "shop/PurchaseSuccessCell.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRShop;
class PurchaseSuccessParams;

class PurchaseSuccessDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10073;
    static constexpr float BoosterFlyDuration = 0.8f;
    static constexpr float BoosterFlyBase = 0.6f;
    static constexpr float BoosterFlyStep = 0.03f;
    static constexpr float ExitDelay = 1.2f;

    // design names
    std::string panel = "Panel";
    std::string bg = "Bg";
    std::string verticalContent = "Panel/Content";
    std::string firstRow = "Panel/Content/FirstRow";
    std::string secondRow = "Panel/Content/SecondRow";
    std::string thirdRow = "Panel/Content/ThirdRow";
    std::string itemCell = "Panel/ItemCell";
    std::string itemCell120 = "Panel/ItemCell120";
    std::string coinCellIcon = "Targets/Coin";
    std::string diamondCellIcon = "Targets/Diamond";
    std::string liveCellIcon = "Targets/Live";
    std::string itemCellIcon = "Targets/Item";
    std::string PurchsaeIitle = "Panel/PurchaseTitle";
    std::string CommonTitle = "Panel/CommonTitle";
    std::string EmailImage = "Panel/EmailImage";
    std::string getButton = "Panel/BtnGet";
    std::string lifeNoConsumeSprite = "atlas/Flight:life";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    // The home page's crystal gain, registered at start-up (the home page sits above the shop).
    static void SetHomeCrystalGain(std::function<void(int)> gain) { s_HomeCrystalGain = std::move(gain); }

    void OnGetClick();
    // Fills the rows from the list; a missing or empty list leaves them as they are.
    void DirectShowReward(const std::vector<RewardItem>* rewards, const DRShop* row, bool doubled);

    ChildItemPool<PurchaseSuccessCell>& Row(int index) { return m_Rows[index]; }
    int SizeMode() const { return m_SizeMode; }
    bool IsCollecting() const { return isCollecting; }

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void ShowEmailReward(const std::any& itemModel);
    void ShowShopReward(const DRShop& row);
    void ClearRows();
    void FillRow(int index, std::vector<PurchaseRewardItemData>& entries);
    PurchaseSuccessCell* FindCell(PurchaseRewardItemType kind);
    void PickTargets();
    void PlayFlights();
    void CloseAndNotify();

    ChildItemPool<PurchaseSuccessCell> m_Rows[3];
    std::shared_ptr<PurchaseSuccessParams> openParams;
    bool isCollecting = false;
    const DRShop* shopData = nullptr;
    static inline std::function<void(int)> s_HomeCrystalGain;
    int m_SizeMode = 0;
    // Where this opening's flights land.
    Engine::Ref<Engine::GameObject> m_CoinTarget, m_DiamondTarget, m_LiveTarget;
};

}  // namespace DrelkGame
