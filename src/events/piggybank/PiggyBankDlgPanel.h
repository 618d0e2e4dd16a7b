/*
 * Declares a panel that reaches its widgets by path strings, looked up when needed, and holds no
 * widget pointers. Open sets the record copy, the mode, the countdown and the shop rows, and the
 * click handlers and Update work from what it left. It can be called again on the same panel,
 * which redraws it.
 */
#pragma once
// The content of the piggy bank dialog: the amounts against their caps while collecting; the
// countdown and the two purchases while full; the last-chance mode with its give-up button.
// Template fields are paths below the panel.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "events/piggybank/PiggyBankData.h"

namespace DrelkGame {

// Only pointers to rows appear here, so the full class is needed in the source file alone.
class DRShop;

class PiggyBankDlgPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/PiggyBankDlgPanel";
    static constexpr const char* kLastBuyTips = "lastBuyTips";

    struct DialogData {
        // Compared as text with kLastBuyTips; another value gives the normal mode.
        std::string source;
    };

    // design names
    std::string txtDiamond = "Amounts/Diamond/Text";
    std::string txtCoin = "Amounts/Coin/Text";
    // Open with a record shows one of these two and hides the other, and with it the widgets whose
    // paths start below it.
    std::string objCollectState = "CollectState";
    std::string objFullState = "FullState";
    std::string txtDiamondProgress = "CollectState/DiamondRow/Text";
    std::string txtCoinProgress = "CollectState/CoinRow/Text";
    std::string imgDiamondProgress = "CollectState/DiamondRow/Bar/Fill";
    std::string imgCoinProgress = "CollectState/CoinRow/Bar/Fill";
    std::string txtCountDown = "CountDown/Text";
    std::string lightSmallLeft = "LightSmallLeft";
    std::string lightSmallRight = "LightSmallRight";
    // The member is spelled differently from its path; the path is what has to match the template.
    std::string lightBiglLeft = "LightBigLeft";
    std::string lightBigRight = "LightBigRight";
    std::string bubble = "Bubble";
    std::string txtDiamondHighLevel = "FullState/HighLevel/Diamond/Text";
    std::string txtCoinHighLevel = "FullState/HighLevel/Coin/Text";
    std::string txtDiamondCommon = "FullState/Common/Diamond/Text";
    std::string txtCoinCommon = "FullState/Common/Coin/Text";
    std::string txtPriceHighLevel = "FullState/HighLevel/Buy/Price";
    std::string txtOriginPriceHighLevel = "FullState/HighLevel/OriginPrice";
    std::string txtPriceCommon = "FullState/Common/Buy/Price";
    std::string txtOriginPriceCommon = "FullState/Common/OriginPrice";
    // The price text lies below this button, so it disappears with it once the gray one takes
    // over.
    std::string btnHighLevelBuy = "FullState/HighLevel/Buy";
    std::string btnHighLevelBuyGray = "FullState/HighLevel/BuyGray";
    std::string btnCommonBuy = "FullState/Common/Buy";
    std::string btnCommonBuyGray = "FullState/Common/BuyGray";
    std::string normalBuyTips = "FullState/NormalBuyTips";
    // Parent of the common offer's texts and buttons, so hiding it removes the whole offer at
    // once.
    std::string ObjCommonShop = "FullState/Common";
    std::string txtHighLevelDiscount = "FullState/HighLevel/Discount";
    std::string txtCommonDiscount = "FullState/Common/Discount";
    std::string piggyBankSpine = "Piggy";
    std::string btnClose = "BtnClose";
    std::string btnGiveUp = "BtnGiveUp";
    std::string btnMore = "BtnMore";
    // The label is found by appending "/Label", so a changed path must not end in a slash.
    std::string btnGo = "CollectState/BtnGo";

    // Whole seconds left, -1 until a full bank is first opened.
    int remainTime = -1;  // design name
    // Seconds gathered since the last tick of the countdown, fractions included.
    float TimeDiff = 0;   // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void Open(const std::optional<DialogData>& openData);
    void OnHighLevelPurchaseClick();
    void OnCommonPurchaseClick();
    void OnCloseClick();
    void ClickMoreBtn();
    void ClickGoBtn();
    void SetRemainTime(int seconds);
    // The first test keeps an unset dialogData from being read.
    bool LastChance() const { return dialogData && dialogData->source == kLastBuyTips; }
    const std::optional<PiggyBankData>& Data() const { return data; }

  private:
    void SetPurchaseData();
    void FillPurchase(const DRShop* row, const std::string& diamondText, const std::string& coinText,
                      const std::string& price, const std::string& originPrice, const std::string& discount);
    void Buy(const DRShop* row, bool highLevel);

    // The record as it was at the last Open; a purchase made since then doesn't show in it.
    std::optional<PiggyBankData> data;      // design name
    std::optional<DialogData> dialogData;   // design name
    // Both rows are borrowed, not owned. They stay null until a full bank is opened, and Buy does
    // nothing with a null row.
    const DRShop* commonShop = nullptr;     // design name
    const DRShop* highLevelShop = nullptr;  // design name
    // Kept so that the next Open can stop tweens that are still waiting or running.
    Engine::Tween m_Bubble, m_GiveUp;
};

}  // namespace DrelkGame
