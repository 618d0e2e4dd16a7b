/*
 * Declares the panel's object paths, its page choice and time formats, and the handlers behind its
 * buttons. The paths are relative to the panel's own transform and have to match the object tree,
 * as they are looked up by text at run time. Callers use Init once for the fixed contents and Open
 * for each showing; Update then keeps the countdowns going. Tier pointers are borrowed from the
 * data manager and the shop, not owned.
 */
#pragma once
// The club screen's panel: one page per tier (0 silver, 1 crown, 2 gold) with the tier's benefits
// and daily rewards, its start button (silver coins, crystals, or the crown product), the time
// left and the time to the next reward, and the claim button.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"
#include "shop/vip/VipTypes.h"

namespace DrelkGame {

class DRShop;

// The club screen's open data.
struct VipClubOpenData {
    // ChoosePage compares this with "gold_guide", which leads to the crown page unless silver can
    // be started; other texts have no influence on the page.
    std::string source;
};

class GlobalVipClubPanel : public Engine::MonoBehaviour {
  public:
    // Sizes the path arrays below and bounds SetPageTo. A further page also needs a background and
    // a tier flag in the arrays inside the implementation.
    static constexpr int kPageCount = 3;

    // Page paths below the panel.
    static constexpr const char* kPage[kPageCount] = {"Pages/Page0", "Pages/Page1", "Pages/Page2"};
    static constexpr const char* kTab[kPageCount] = {"Tabs/Tab0", "Tabs/Tab1", "Tabs/Tab2"};
    // Shown only for the current page while its tier is not running; otherwise the label is
    // hidden.
    static constexpr const char* kTabText[kPageCount] = {"Tabs/Tab0/Label", "Tabs/Tab1/Label",
                                                         "Tabs/Tab2/Label"};
    static constexpr const char* txtVipJoinNum = "Top/JoinNum";
    static constexpr const char* contentTrans = "Pages";
    static constexpr const char* tabTrans = "Tabs";
    static constexpr const char* bottomRect = "Bottom";
    static constexpr const char* txtVipSubsDesc = "Pages/Page1/SubsDesc";
    // Shown together with noAdDetailTip; a click on it hides both.
    static constexpr const char* tipsMask = "TipsMask";
    static constexpr const char* noAdDetailTip = "NoAdDetailTip";
    // Silver page.
    static constexpr const char* txtSliverCoinCount = "Pages/Page0/CoinBar/Count";
    static constexpr const char* txtSliverLive = "Pages/Page0/Benefits/Live/Value";
    static constexpr const char* txtSliverMove = "Pages/Page0/Benefits/Move/Value";
    static constexpr const char* txtSliverDay = "Pages/Page0/Day";
    static constexpr const char* btnSliverBuy = "Pages/Page0/BtnBuy";
    static constexpr const char* btnSliverClaim = "Pages/Page0/BtnClaim";
    static constexpr const char* btnSliverClaimGray = "Pages/Page0/BtnClaimGray";
    static constexpr const char* sliverActiveReDot = "Pages/Page0/BtnBuy/RedDot";
    static constexpr const char* sliverRewardTrans = "Pages/Page0/Rewards";
    // Holds the countdown text below it, so SetRemain hides this object rather than the text when
    // no time is left.
    static constexpr const char* sliverClock = "Pages/Page0/Clock";
    static constexpr const char* txtSliverCountDown = "Pages/Page0/Clock/CountDown";
    static constexpr const char* sliverCoinStart = "Pages/Page0/CoinBar/Icon";
    static constexpr const char* sliverCoinEnd = "Pages/Page0/Badge";
    static constexpr const char* txtSliverTips = "Pages/Page0/Tips";
    // Lies below the gray button, which is shown while the tier runs and today's reward cannot be
    // claimed.
    static constexpr const char* txtSliverRewardCountDown = "Pages/Page0/BtnClaimGray/CountDown";
    static constexpr const char* sliverEffect = "Pages/Page0/Badge/Glow";
    static constexpr const char* sliverRedDot = "Tabs/Tab0/RedDot";
    // Gold page.
    static constexpr const char* txtGoldCostCount = "Pages/Page2/BtnActive/Cost";
    static constexpr const char* txtCrystalCount = "Pages/Page2/CrystalBar/Count";
    static constexpr const char* txtGoldDiamondBonus = "Pages/Page2/Benefits/Bonus/Value";
    static constexpr const char* txtGoldDay = "Pages/Page2/Day";
    static constexpr const char* btnGoldActive = "Pages/Page2/BtnActive";
    static constexpr const char* btnGoldClaim = "Pages/Page2/BtnClaim";
    static constexpr const char* btnGoldClaimGray = "Pages/Page2/BtnClaimGray";
    static constexpr const char* goldRewardTrans = "Pages/Page2/Rewards";
    static constexpr const char* goldActiveRedDot = "Pages/Page2/BtnActive/RedDot";
    static constexpr const char* crystalCostStart = "Pages/Page2/CrystalBar/Icon";
    static constexpr const char* crystalCostEnd = "Pages/Page2/Badge";
    // Counterpart of sliverClock for page 2, driven by the manager's diamondRemainTime.
    static constexpr const char* goldClock = "Pages/Page2/Clock";
    static constexpr const char* txtGoldCountDown = "Pages/Page2/Clock/CountDown";
    static constexpr const char* txtGoldRewardCountDown = "Pages/Page2/BtnClaimGray/CountDown";
    static constexpr const char* txtGoldTips = "Pages/Page2/Tips";
    static constexpr const char* goldRedDot = "Tabs/Tab2/RedDot";
    // Crown page.
    static constexpr const char* txtDiamondLive = "Pages/Page1/Benefits/Live/Value";
    // "Diamond" in this group of names stands for the crown page, not for the gold tier.
    static constexpr const char* btnDiamondClaim = "Pages/Page1/BtnClaim";
    static constexpr const char* btnDiamondClaimGray = "Pages/Page1/BtnClaimGray";
    static constexpr const char* diamondRewardTrans = "Pages/Page1/Rewards";
    static constexpr const char* diamondRedDot = "Tabs/Tab1/RedDot";
    static constexpr const char* txtVipClaimOldTips = "Pages/Page1/ClaimOldTips";
    static constexpr const char* BtnVipBuy = "Pages/Page1/BtnBuy";
    static constexpr const char* txtNewVipPrice = "Pages/Page1/BtnBuy/Price";
    static constexpr const char* txtNewVipOriginPrice = "Pages/Page1/BtnBuy/OriginPrice";
    static constexpr const char* txtNewVipDay = "Pages/Page1/Day";
    // Unlike the other two pages there is no clock object around it; the text itself is shown and
    // hidden.
    static constexpr const char* txtVipCountDown = "Pages/Page1/CountDown";
    static constexpr const char* txtVipRewardCountDown = "Pages/Page1/BtnClaimGray/CountDown";

    // The page the screen opens on, and whether it turns there after 0.3 s.
    struct PageChoice {
        int page;
        // When true, Open shows page 0 first and turns to the crown page afterwards, whatever page
        // says.
        bool delayed;
    };
    // Static and free of side effects, so the opening rules can be checked without a panel.
    // shownLast counts only on later opens where no other rule applies.
    static PageChoice ChoosePage(bool firstOpen, bool canActivateSliver, int level, const std::string& source,
                                 int shownLast);
    // Time left: hidden (empty) below 1 s, hh:mm:ss under a day, "{0}d {1}h" from a day on.
    static std::string RemainTimeText(int64_t seconds);
    // Time to the next reward: hh:mm:ss.
    static std::string RewardTimeText(int64_t seconds);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The argument is not used. It must run before Open, which treats a missing vipShopRow as a
    // crown that cannot be bought.
    void Init(const std::any& userData);
    // Accepts a shared VipClubOpenData, a plain std::string as the source, or anything else as no
    // source.
    void Open(const std::any& userData);

    void OnCloseClick();
    void OnPreviewClick();
    void OnTermOfUseClick();
    void OnSubcriptionTermClick();  // design name
    void OnPrivayPolicyClick();     // design name
    void OnClickAdQuestion();
    void HideNoAdRewardTips();
    void OnClickSliverCoinBar();
    void OnClicCrystalBar();  // design name
    // Ignores an index outside 0 to kPageCount - 1.
    void SetPageTo(int index);
    void SetPageToGold();
    void OnActivateSliverClick();
    void OnActivateGoldClick();
    void OnBuyVipClick();
    // Takes 1 for silver, 2 for gold and 3 for crown, which is not the page order.
    void OnClaimRewardClick(int vipLevel);

    void UpdateSliverState();
    void UpdateGoldState();
    void UpdateDiamondState();
    void UpdateRedDot();

    int CurrentPage() const { return m_Page; }
    bool FirstOpen() const { return firstOpen; }

  private:
    void HandlePageChanged(int index);
    void ActivateSliver();
    void ActivateGold();
    void OnNewVipPurchased(const std::string& productId);
    void AdaptLayout();
    void SetRemain(const char* text, const char* display, int64_t seconds);
    // A negative number of seconds calls refresh instead of writing the text.
    void SetReward(const char* text, int64_t seconds, void (GlobalVipClubPanel::*refresh)());
    void OnTierEnded(const EventArgs&);
    Engine::Transform* Root() const;

    const DRShop* vipShopRow = nullptr;
    // These three point into the manager's list of tiers, which is built once in its Init.
    // Rebuilding that list would leave them dangling.
    const VipRewardEntry* sliverData = nullptr;
    const VipRewardEntry* goldData = nullptr;
    const VipRewardEntry* crownData = nullptr;
    std::shared_ptr<VipClubOpenData> openData;
    // Seconds since the last countdown refresh; 1 or more makes the next Update refresh.
    float secondAccumulator = 1.0f;
    bool firstOpen = true;
    // True from a paid press until the icon has landed; blocks both start buttons.
    bool m_Flying = false;
    // Kept between openings, so a later Open can return to this page.
    int m_Page = 0;
};

}  // namespace DrelkGame
