#pragma once
// The discount store's content: the coin and diamond blocks, the item cells in their rows, the
// local prices, the discount tip and the purchase button.
//
// Template fields are paths below the panel.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRShop;

class DiscountStoreDlgPanel : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "DialogPanel/DiscountStoreDlgPanel";

    // design names
    std::string diamondNumTxt = "DiamondPack/Count";
    std::string coinNumTxt = "CoinPack/Count";
    std::string priceTxt = "BtnBuy/Price";
    std::string originPriceTxt = "OriginPrice";
    std::string tipsTxt = "Tips/Text";
    std::string tips = "Tips";
    std::string BottomBoosterContent = "BottomBoosterContent";
    std::string BoardBoosterAndLiveContent = "BoardBoosterAndLiveContent";
    std::string rewardCell = "RewardCell";
    std::string CoinPackObj = "CoinPack";
    std::string DiamondPackObj = "DiamondPack";
    std::string buyButton = "BtnBuy";

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void UpdateContent(const DRShop* row, std::function<void()> purchase);
    // The price texts alone: the store may have learnt its local prices since the content was laid.
    void ShowPrices(const DRShop* row);
    void OnPurchaseClick();

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    static void Centre(Engine::GameObject* go, float ownX, bool alone);
    std::function<void()> onPurchaseClick;  // design name
    // The template's places of the packs and the cards, for a row that shows both again.
    float m_DiamondX = 0, m_CoinX = 0, m_BottomX = 0, m_BoardX = 0;
};

}  // namespace DrelkGame
