#pragma once
// Form 10110: a season reward display, with an area offering the pass's rewards to a player who
// has not bought the pass. It only shows rewards: whoever opens it has granted them already, and
// the exit flights only move the pictures to the counters.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "player/item/OldItemData.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/BaseDialog.h"
#include "ui/FantasyPassType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

// The row of pass rewards: one cell a reward, centred, or from the left when there are many.
class VelmoraSeasonVipRewardArea : public Engine::MonoBehaviour {
  public:
    // design names; paths below the area
    std::string layout = "Scroll/Viewport/Content";
    std::string cellTemplate = "Scroll/Viewport/Content/Cell";
    std::string scroll = "Scroll";
    float cellWidth = 170;

    bool WantsUpdates() const override { return false; }
    void Init();
    void RefreshData(const std::vector<OldItemData>& rewards);
    // Back to the start of the row, at rest: the scroll view moves it while the dialog scales in.
    void ResetPosition();
    const std::vector<Engine::Ref<Engine::GameObject>>& Cells() const { return cellPool; }  // design name
    int ShownCells() const;

  private:
    bool m_Init = false;
    std::vector<Engine::Ref<Engine::GameObject>> cellPool;
};

class VelmoraSeasonRewardDialog : public BaseDialog {
  public:
    enum Option : int32_t { GlowEffect = 2, ParticalBg = 4, TrailAnimation = 8 };

    class Data {
      public:
        std::string Title;                      // design name
        std::string VipTitle;                   // design name
        std::string SubText;                    // design name
        std::vector<OldItemData> ItemDatas;     // design name
        std::vector<OldItemData> VipItemDatas;  // design name
        std::function<void()> CloseAction;      // design name
        int32_t Options = 0;                    // design name
        FantasyPassType passType = FantasyPassType::V1;
    };

    // design names; paths below the dialog
    std::string panel = "Panel";
    std::string bg = "Bg";
    std::string title = "Panel/Ribbon/Title";
    std::string subTitle = "Panel/SubTitle";
    std::string itemEffectRoot = "Panel/ItemEffects";
    std::string itemCells = "Panel/ItemCells";
    std::string itemCellTemplate = "Panel/ItemCells/Cell";
    std::string coinCellIcon = "TopBar/CoinCell/Icon";
    std::string diamondCellIcon = "TopBar/DiamondCell/Icon";
    std::string liveCellIcon = "TopBar/LiveCell/Icon";
    std::string vipRewardArea = "Panel/BlockWithoutVip/VipRewardArea";
    std::string blockWithoutVip = "Panel/BlockWithoutVip";
    std::string blockWithVip = "Panel/BlockWithVip";
    std::string purchaseBtnText = "Panel/BlockWithoutVip/PurchaseBtn/Label";
    std::string posWithVip = "Panel/PosWithVip";
    std::string posWithoutVip = "Panel/PosWithoutVip";

    // The dialog of a season pass reward pop-up (UIManager::PopFantasyPassRewards); registered at
    // start-up.
    static void Open(UIManager::SeasonRewardsRequest request);

    void Awake() override;
    void OnDestroy() override;
    void OnGetClick();

    bool ShowsVipItems() const { return m_ShowVipItems; }
    int ShownItemCells() const;
    size_t ItemEffects() const { return m_ItemEffects.size(); }
    const Data& OpenData() const { return m_Data; }

  protected:
    void OnOpen(const std::any& userData) override;
    void AfterScaleAnimation(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void UpdateVipStatus();
    void OnVipChanged(const EventArgs&);
    void ShowItems();
    void ClearItems();
    Engine::Coroutine BuildItemEffects();
    void ReturnItemEffects();
    // The exit's flights by item id; the number started.
    int FlyRewards();
    void Finish();

    Data m_Data;
    bool m_ShowVipItems = false;
    bool m_Leaving = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_ItemCells;
    std::vector<Engine::Ref<Engine::GameObject>> m_ItemEffects;
    Engine::Tween m_Fade;
};

}  // namespace DrelkGame
