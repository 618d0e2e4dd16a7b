#pragma once
// The new player gift's content: its discount, diamonds and coins, the item cells in their rows,
// the local prices and the purchase button.
//
// Template fields are paths below the panel.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class DRShop;

class NewPlayerGiftDlgPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/NewPlayerGiftDlgPanel";

    // design names
    std::string txtDiscount = "Discount/Text";
    std::string txtDiamondCount = "DiamondPack/Count";
    std::string txtCoinCount = "CoinPack/Count";
    std::string BottomBoosterContent = "BottomBoosterContent";
    std::string BoardBoosterAndLiveContent = "BoardBoosterAndLiveContent";
    std::string rewardCell = "RewardCell";
    std::string CurrentPrice = "BtnBuy/Price";
    std::string OriginPrice = "OriginPrice";
    std::string buyButton = "BtnBuy";

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void UpdateContent(const DRShop* row, std::function<void()> purchase);
    void OnPurchaseClick();

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    std::function<void()> onPurchaseClick;  // design name
};

}  // namespace DrelkGame
