#pragma once
// The revive dialog (form 10151), opened when the slot bar is full without three equal tiles. It
// offers to go on with the same board for diamonds (900, then 1900, 1900, 2500 within one level),
// for a rewarded ad (one or three per level; it takes tiles back by the rollback booster) or by the
// relive gift pack. Giving up walks through the continue pages of the timed events, then fails the
// level and shows a retry panel.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "match/dialogs/ReliveDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class FieldVisitor;
class GameObject;
class ScrollRect;
class Text;
class Toggle;
}  // namespace Engine

namespace DrelkGame {

class DRShop;
class PageView;

class MatchGameAddStepDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10151;
    static constexpr const char* AdPlacement = "KZ_level_get_step";
    static constexpr const char* CloseWithoutAdKey = "AdAddStep_CloseWithoutAd";
    static constexpr const char* CloseWithoutAdDayKey = "Record_AdAddStep_CloseWithoutAd";
    static const std::vector<int> priceList;

    static constexpr const char* imgTitleBg = "Panel/Title";              // design name
    static constexpr const char* imgPanelBg = "Panel/Bg";                 // design name
    static constexpr const char* imgRewardBg = "Panel/Content/RewardBg";  // design name
    static constexpr const char* levelText = "Panel/Title/Level";         // design name
    static constexpr const char* addStepContent = "Panel/Content";        // design name
    static constexpr const char* retryPanel = "Panel/RetryPanel";         // design name
    // The retry panel's own background, which takes the panel's art of the level's position.
    static constexpr const char* RetryPanelBg = "Panel/RetryPanel/Bg";
    static constexpr const char* txtCostDiamond = "Panel/Content/BtnDiamond/Cost";  // design name
    static constexpr const char* diamondButton = "Panel/Content/BtnDiamond";
    static constexpr const char* diamondIcon = "Panel/Content/BtnDiamond/Icon";   // design name
    static constexpr const char* diamondTransform = "Panel/DiamondCell/Diamond";  // design name
    static constexpr const char* diamondCellValue = "Panel/DiamondCell/Value";
    static constexpr const char* DiamondCell = "Panel/DiamondCell";
    static constexpr const char* guidePerson = "Panel/Content/GuidePerson";  // design name
    static constexpr const char* adBubble = "Panel/Content/AdBubble";        // design name
    static constexpr const char* adButton = "Panel/Content/AdBubble/BtnAd";
    static constexpr const char* objReliveGift = "Panel/Content/GiftBubble";  // design name
    static constexpr const char* giftButton = "Panel/Content/GiftBubble/BtnGift";
    // Both offers on a two-page pager: the ad on page 0, the gift on page 1.
    static constexpr const char* iapAndAdAddStepArea = "Panel/Content/Both";                   // design name
    static constexpr const char* bottomScrollRect = "Panel/Content/Both";                      // design name
    static constexpr const char* pageView = "Panel/Content/Both";                              // design name
    static constexpr const char* bottomScrollContent = "Panel/Content/Both/Viewport/Content";  // design name
    static constexpr const char* BothAdOffer = "Panel/Content/Both/Viewport/Content/AdOffer";
    static constexpr const char* BothGiftOffer = "Panel/Content/Both/Viewport/Content/GiftOffer";
    static constexpr const char* bothAdButton = "Panel/Content/Both/Viewport/Content/AdOffer/BtnAd";
    static constexpr const char* bothGiftButton = "Panel/Content/Both/Viewport/Content/GiftOffer/BtnGift";
    static constexpr const char* objToggleList = "Panel/Content/Both/Toggles";           // design name
    static constexpr const char* btnSwitchAd = "Panel/Content/Both/Toggles/AdTab";       // design name
    static constexpr const char* bgSwitchAdGift = "Panel/Content/Both/Toggles/GiftTab";  // design name
    static constexpr const char* adToggle = "Panel/Content/Both/Toggles/AdTab/On";       // design name
    static constexpr const char* iapToggle = "Panel/Content/Both/Toggles/GiftTab/On";    // design name
    // design name
    static constexpr const char* txtReLiveGiftPrize = "Panel/Content/GiftBubble/BtnGift/Price";
    // design name
    static constexpr const char* txtReLiveGiftPrizeRight =
        "Panel/Content/Both/Viewport/Content/GiftOffer/BtnGift/Price";
    static constexpr const char* txtReLiveGiftDiamod = "Panel/Content/GiftBubble/Diamonds";  // design name
    // design name
    static constexpr const char* txtReLiveGiftDiamodRight =
        "Panel/Content/Both/Viewport/Content/GiftOffer/Diamonds";
    static constexpr const char* txtReLiveGiftBooser = "Panel/Content/GiftBubble/Boosters";  // design name
    // design name
    static constexpr const char* txtReLiveGiftBoosterRight =
        "Panel/Content/Both/Viewport/Content/GiftOffer/Boosters";
    // The gift's amount icons, hidden with an amount the pack does not give.
    static constexpr const char* GiftDiamondIcon = "Panel/Content/GiftBubble/DiamondIcon";
    static constexpr const char* GiftBoosterIcon = "Panel/Content/GiftBubble/BoosterIcon";
    static constexpr const char* BothGiftDiamondIcon =
        "Panel/Content/Both/Viewport/Content/GiftOffer/DiamondIcon";
    static constexpr const char* BothGiftBoosterIcon =
        "Panel/Content/Both/Viewport/Content/GiftOffer/BoosterIcon";
    static constexpr const char* closeButton = "Panel/BtnClose";
    static constexpr const char* tryAgainButton = "Panel/RetryPanel/BtnTryAgain";
    static constexpr const char* retryCloseButton = "Panel/RetryPanel/BtnHome";

    // The diamond price of the revive after `diamondRevives` earlier ones in the level.
    static int PriceOf(int diamondRevives);
    // Ad revives allowed in a level.
    static int AdReviveLimit(bool oldVip, int diamonds, bool english);
    // The relive gift's shop id for the player's spending; 0 for none.
    static int GiftShopId(double totalSpent, int daysSinceLastPurchase);
    // The page the pager opens on: the gift for a player who keeps passing over the ad, or a
    // paying player past level 50; else the ad.
    static int StartPage(bool pagerEnabled, int closeWithoutAd, int level, bool moneySpent);
    // How often today the player passed over the shown ad offer.
    static int CloseWithoutAd();
    static void SetCloseWithoutAd(int value);

    void ClickDiamondGet();
    void ClickADGet();
    void ClickBuyReliveGift();
    void OnCloseClick();
    void TryAgain();
    // Shows the page toggles while the pager scrolls.
    void ShowToggle();
    // Sets the pager up once the offers have popped in: start page, then the toggles.
    Engine::Coroutine DelayShowToggle();

    // Set in the template: whether opening starts DelayShowToggle.
    bool delayShowToggleOnOpen = false;
    // Backgrounds by level position (normal, hard, super hard), so a hard level's loss looks hard.
    // design names
    std::vector<std::string> titleBgSprites = {"atlas/LevelDialogs:ribbon", "atlas/LevelDialogs:ribbon_hard",
                                               "atlas/LevelDialogs:ribbon_super"};
    std::vector<std::string> panelBgSprites = {
        "atlas/LevelDialogs:panel_normal", "atlas/LevelDialogs:panel_hard", "atlas/LevelDialogs:panel_super"};
    std::vector<std::string> rewardBgSprites = {
        "atlas/LevelDialogs:slot_bg", "atlas/LevelDialogs:slot_bg_hard", "atlas/LevelDialogs:slot_bg_super"};

    // The sprite of a level position; an unknown position takes the normal one.
    static std::string SpriteOfPosition(const std::vector<std::string>& sprites, int position);
    // The difficulty position of the level being played.
    static int LevelPosition();

    int diamondAddStepCount = 0;  // design name
    int adReviveLimit = 3;
    const DRShop* reliveGiftRow = nullptr;
    bool giftOffered = false;
    bool adOffered = false;
    const std::shared_ptr<ReliveDialogData>& data() const { return m_Data; }  // design name

    Engine::GameObject* Find(const std::string& path) const;
    PageView* Pager() const;
    Engine::ScrollRect* BottomScroll() const;
    Engine::Toggle* ToggleAt(const char* path) const;
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void SetActive(const std::string& path, bool active) const;
    void SetText(const std::string& path, const std::string& text) const;
    void SetSprite(const std::string& path, const std::string& key) const;
    bool AdBubbleShown() const;
    // The gift's diamonds and booster amounts; an amount the pack lacks is hidden.
    void ShowGiftRewards(const DRShop& row);
    void PayAndRevive();
    void Revive(const std::string& source, bool closing);
    bool NoPageLeft(bool& closeImmediately, bool& closeInvoke);
    void PopIn(const std::string& path, float delay, float duration);
    void SwitchPage(int page);

    std::shared_ptr<ReliveDialogData> m_Data;
    bool m_Paying = false;
    void FitPanelToOffers();
    // The panel's top and bottom in the template, read at the first fit.
    bool m_PanelFitKnown = false;
    float m_PanelTop = 0, m_PanelBottom = 0;
    // No tap counts while the dialog scales in.
    bool TakesTaps() const { return !NeedAnimation || AnimationFinish; }
    int m_DefaultPages = 0;
};

}  // namespace DrelkGame
