#pragma once
// One shop row as a list cell: title, local price, discount badges, the coin or diamond pack with
// its amount, a small reward cell for every other reward, and for the lives row its own view. The
// buy button buys the row's product; the grant records the row and tells the shop (808).
//
// Template fields are paths below the cell (empty: the cell itself); sprites are sprite keys.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "player/tables/DRShop.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class LiveReward;
class RewardItemCellBase;

class ShopItemCell : public Engine::MonoBehaviour {
  public:
    static constexpr int PurchaseSource = 100;
    static constexpr int LivesRowId = 30;

    // design names
    std::string CoinPackObj = "CoinPack";
    std::string DiamondPackObj = "DiamondPack";
    std::string rewardPrefab = "RewardPrefab";  // an inactive reward cell to copy
    std::string diamondOrCoinTxt = "Amount";
    std::string titleTxt = "Title";
    std::string currentPriceTxt = "BtnBuy/Price";
    std::string bg;
    std::string reward1 = "Reward1";
    std::string reward2 = "Reward2";
    std::string reward3 = "Reward3";
    std::vector<std::string> rewardbgSprite;
    std::vector<std::string> bgSprite;
    std::string rightIcon = "RightIcon";
    std::string leftIcon = "LeftIcon";
    std::string leftTxt = "LeftIcon/Text";
    std::string rightTxt = "RightIcon/Text";
    std::string liveReward = "LiveReward";
    std::string buyButton = "BtnBuy";

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    // Fills the cell from `row` (none: the cell keeps what it showed and buys nothing).
    void RefreshUI(const DRShop* row);
    void OnPurchaseClick();
    void OnPurchaseRewarded(const std::string& productId);
    // The reward cell for position p of this refresh, made from the template when the pool is short.
    RewardItemCellBase* GetRewardCell(int p);

    const DRShop* Row() const { return data.get(); }
    const std::vector<RewardItemCellBase*>& RewardCellPool() const { return rewardCellPool; }
    // Background index of a row: 1, 2 and the lives row their own, limited offers 1, others 2.
    static int BackgroundIndex(const DRShop& row);
    // A badge's text: the key's text, or the discount string when the key is empty; "\n" breaks.
    static std::string BadgeText(const std::string& key, const std::string& discount);

  private:
    Engine::GameObject* Find(const std::string& path) const;
    void SetImageSprite(const std::string& path, const std::vector<std::string>& sprites, int k) const;

    std::shared_ptr<const DRShop> data;               // design name
    std::vector<RewardItemCellBase*> rewardCellPool;  // design name
};

}  // namespace DrelkGame
