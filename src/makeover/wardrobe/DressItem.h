#pragma once
// One cell of the wardrobe grid: a wardrobe item or a room background, its picture, price or owned
// mark, stars and selection; its buy button flies the currency and buys through WardrobeManager.
// Only one purchase flies at a time, and the payment re-checks the balance and pays for the cell's
// own record, so a second tap or a tap on another cell mid-flight never pays twice or for the wrong
// item.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "makeover/wardrobe/WardrobeManager.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRWardrobe;
class DRWardrobeBackground;

class DressItem : public Engine::MonoBehaviour {
  public:
    static constexpr int kShopSource = 110;
    static constexpr int kClickSound = 3001;

    // Child paths of the cell's template (design names).
    std::string ItemImage = "ItemImage";
    std::string OwnedImage = "OwnedImage";
    std::string BuyButton = "BuyButton";
    std::string ItemPriceText = "Price/PriceText";
    // The price plate, shown with the price.
    std::string ItemPriceImage = "Price";
    std::string stars = "Stars";
    std::string star = "Stars/Star";
    std::string coinImg = "Price/Coin";
    std::string diamondImg = "Price/Diamond";
    std::string moneyImg = "Price/Money";
    std::string newRed = "NewRed";
    std::string purchaseSelectImg = "PurchaseSelect";
    std::string gratimg = "Grat";
    std::string redDotManager = "RedDot";
    // The cell's backgrounds: selected, three-star item, any other.
    std::vector<std::string> bgSprite = {"atlas/Wardrobe:cell_selected", "atlas/Wardrobe:cell_star",
                                         "atlas/Wardrobe:cell"};
    // Where the flights start (the currency bar's icons); set by the dialog. Without one the cell
    // pays at once.
    Engine::Ref<Engine::GameObject> CoinValueImagePos, DiamondValueImagePos, moneyValuesImagePos;

    // Run time (design names).
    std::function<void(DressItem*)> onClickAction;
    int itemId = 0;
    int32_t unlockState = 0;
    std::string skinPath;
    DressItemData dressItemData;
    const DRWardrobe* Data = nullptr;
    const DRWardrobeBackground* Datas = nullptr;
    bool isPaying = false;
    bool isBg = false;

    // What the dialog does after a payment: a background bought is handled as clicked; an item's
    // charm text is shown. Unset when no dialog is open.
    std::function<void(DressItem*)> onBgPaid;
    std::function<void(const std::string& text)> onCharmShown;

    // Where a short balance sends the player; wired at start-up (the shop sits beside this area).
    static inline std::function<void(int source, std::function<void()> retry)> OpenShop;
    static inline std::function<void(std::function<void()> action)> OpenMoneyTips;

    void UpdteData(const DRWardrobe& data);            // design name
    void UpdteData(const DRWardrobeBackground& data);  // design name
    void Clear();
    void AddOnClickEvent(std::function<void(DressItem*)> action) { onClickAction = std::move(action); }
    void ShowPurchase(bool show);
    void ShowSelectBg(bool selected);
    void ShowRedDot();
    void PurchaseWardrobe();
    // Pays for `d` and grants it; false (nothing taken) when already owned or the balance is short.
    bool Pay(const DressItemData& d);
    void ShowAnimation(const std::function<void()>& completion) {
        if (completion) completion();
    }

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    // Not owned and priced: an item without a price (a task's look) is not for sale.
    bool ForSale() const;

  private:
    Engine::GameObject* Child(const std::string& path) const;
    void SetActive(const std::string& path, bool on) const;
    void ShowPrice(int32_t priceType, int32_t price);
    void SetCellSprite(const std::string& key) const;
    void OnClick();
    // Short of the price: the shop (with a retry) or the money tips.
    void SendToShop(const DressItemData& d);
};

}  // namespace DrelkGame
