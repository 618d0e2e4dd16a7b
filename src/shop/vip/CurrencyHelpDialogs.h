#pragma once
// The small dialogs that send the player where a missing currency is earned: not enough coins
// (form 10010, from the task list), how to get silver coins (form 10157) and how to get crystals
// (form 10168), both from the club.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class DRShop;

// The open data of the not-enough-coins dialog.
struct NotEnoughCoinDlgData {
    std::function<void()> OnClickStartBtn;
};

class NotEnoughCoinDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10010;
    static constexpr const char* objSpinBtn = "Panel/BtnSpin";
    // Whether the lucky spin runs (the events area tells; unset: it does not).
    static inline std::function<bool()> spinEnabled;

    void Awake() override;
    void OnClickCloseBtn();
    void OnClickStart();
    void OnClickSpin();

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    std::shared_ptr<NotEnoughCoinDlgData> data;
};

class HowToGetSliverCoinDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10157;
    static constexpr std::array<int, 5> addNum = {0, 1, 3, 9, 99};
    static constexpr const char* purchaseRewardTips = "PurchaseTips";
    static constexpr const char* tipMask = "TipMask";

    // The price texts of the purchase steps: the row's local price with each step's dollars added,
    // in the store's currency format. Empty without a row.
    static std::vector<std::string> PriceSteps(const DRShop* row);

    void Awake() override;
    void OnClickCloseBtn();
    void OnClickQuestion();
    void HidePurchaseRewardTips();

  protected:
    void OnInit(const std::any& userData) override;
};

class HowToGetCrystalDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10168;
    void Awake() override;
    void OnClickCloseBtn();
};

}  // namespace DrelkGame
