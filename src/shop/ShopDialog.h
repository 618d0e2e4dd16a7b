#pragma once
// The shop (form 10154): one vertical list of the special offers, the diamond packs and the hot
// packs, three tabs that jump to them, the free diamonds (100 up to 10 times a day, 600 s apart,
// every claim after the day's first paid by a rewarded ad) and the coin, diamond and crystal
// counters on its "LeftBar". The cells buy; the dialog fills them from the shop data on every
// opening and on every UpdateShopInfo (808), which it hears for as long as its object lives.
//
// Template fields are paths below the dialog.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "shell/ui/BaseDialog.h"
#include "shop/ShopFreeDiamonds.h"
#include "shop/ShopOpenParams.h"

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class DRShop;
class GemCell;
class ShopItemCell;

class ShopDialog : public BaseDialog {
  public:
    using ShopOpenParams = DrelkGame::ShopOpenParams;

    static constexpr int FormId = 10154;
    // The free claims' rules are the claim's own: the dialog only shows them.
    static constexpr int DailyAdCount = ShopFreeDiamonds::DailyAdCount;      // design name
    static constexpr int FreeAdCooldown = ShopFreeDiamonds::FreeAdCooldown;  // design name
    static constexpr int kFreeDiamonds = ShopFreeDiamonds::kDiamonds;
    static constexpr const char* kAdPlacement = "KZ_shop_free_ads";

    // Shows the free claim's diamonds, already granted and saved, and runs `closed` when that
    // dialog goes; the home area's reward dialog registers itself at start-up.
    static inline std::function<void(int diamonds, std::function<void()> closed)> showClaimedDiamonds;

    // design names; paths below the dialog
    std::string titleOne = "Top";
    std::string titleTwo = "LeftBar";
    std::vector<std::string> tabArr = {"Tabs/Tab0", "Tabs/Tab1", "Tabs/Tab2"};
    std::vector<std::string> tabSelectArr = {"Tabs/Tab0/Select", "Tabs/Tab1/Select", "Tabs/Tab2/Select"};
    std::string scrollRect = "Scroll";
    std::string content = "Scroll/Viewport/Content";
    std::string specialOffersObj = "Scroll/Viewport/Content/Title1/SpecialOffers";
    std::string hotsPacksObj = "Scroll/Viewport/Content/Title3/HotPacks";
    std::string ShopItem = "Templates/ShopItem";
    std::string vibeThemePackItem = "Scroll/Viewport/Content/Title1/SpecialOffers/VibeThemePackCell";
    std::vector<std::string> gemPackList;
    std::string freeAdTxt = "Scroll/Viewport/Content/Title2/Gems/Free/AdButton/Text";
    std::string grayAdTxt = "Scroll/Viewport/Content/Title2/Gems/Free/GrayAdButton/Text";
    std::string adButton = "Scroll/Viewport/Content/Title2/Gems/Free/AdButton";
    std::string grayAdButton = "Scroll/Viewport/Content/Title2/Gems/Free/GrayAdButton";
    std::string goldVipIcon = "Scroll/Viewport/Content/Title2/Gems/Free/AdButton/GoldVip";
    std::string diamondVipIcon = "Scroll/Viewport/Content/Title2/Gems/Free/AdButton/DiamondVip";
    std::string addSliverCoinAnim = "AddSliverCoinAnim";
    std::string title1 = "Scroll/Viewport/Content/Title1";
    std::string title2 = "Scroll/Viewport/Content/Title2";
    std::string title3 = "Scroll/Viewport/Content/Title3";
    std::string total = "Scroll/Viewport/Content";
    std::string adIcon = "Scroll/Viewport/Content/Title2/Gems/Free/AdButton/AdIcon";
    std::string redHint = "Scroll/Viewport/Content/Title2/Gems/Free/RedHint";
    std::string redHint1 = "Tabs/Tab1/RedHint";
    std::string CrystalCurrentCell = "LeftBar/CrystalCurrentCell";
    std::string RewardCrystalTips = "LeftBar/RewardCrystalTips";
    std::string scrollNevi = "Scroll";
    std::string closeButton = "Top/BtnClose";

    ShopDialog();
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowTab(int index);
    void OnClickCloseBtn();
    void FreeAdDiamond();
    void OnClickGrayBtn();
    // Pays one free claim (refused, with nothing changed, outside the count or the pause).
    void FreeAdDiamondReward(bool fromAd);
    Engine::Coroutine DelayScroll(Engine::RectTransform* rect);

    int CurrentTab() const { return currentTab; }
    int LimitedPackCount() const { return limitedPackCount; }
    const std::vector<ShopItemCell*>& SpecialOfferCells() const { return specialOfferCells; }
    const std::vector<ShopItemCell*>& HotPackCells() const { return hotPackCells; }
    std::vector<GemCell*> GemCells() const;
    // Whether the special offers section is hidden (case a of the offers: nothing to show).
    bool SpecialOffersAbsent() const;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    Engine::RectTransform* Rect(const std::string& path) const;
    void Bind(const std::string& path, std::function<void()> action);

    void RefreshShopList();
    void FillCells(const std::vector<const DRShop*>& rows, std::vector<ShopItemCell*>& cells,
                   const std::string& parent);
    void RefreshFreeAdState();
    void RefreshFreeAdButtons();
    void UpdateFreeAdCountdown();
    void OnUpdateShopInfo(const EventArgs& args);
    void OnFreeAdRewarded();
    Engine::Coroutine ResetScrollAfterFrame();

    std::vector<ShopItemCell*> specialOfferCells;  // design name
    std::vector<ShopItemCell*> hotPackCells;       // design name
    int limitedPackCount = 0;                      // design name
    int currentTab = 0;                            // design name
    float countdownTimer = 0;                      // design name
    std::function<void()> m_CloseAction;
};

}  // namespace DrelkGame
