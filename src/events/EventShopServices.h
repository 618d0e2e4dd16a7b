#pragma once
// What the timed events ask of the shop, which sits beside them: local prices and the purchase.
// The start-up fills these; left empty, prices read "$" and the number and nothing can be bought.
#include <functional>
#include <string>

namespace DrelkGame {

class DRShop;

class EventShopServices {
  public:
    // The price text and the former price text of a row.
    std::function<std::string(const DRShop& row)> localPrice;
    std::function<std::string(const DRShop& row)> localOriginPrice;
    // Buys a row's product: `granted` runs once its grant (which records what the events keep of
    // it) is saved; `successClosed` when the success dialog closes. False when nothing started.
    std::function<bool(const DRShop& row, int source, bool successDialogEnQueue,
                       std::function<void()> granted, std::function<void()> successClosed)>
        buyProduct;
    std::function<void(int shopId)> recordPurchase;

    static EventShopServices& Get() {
        static EventShopServices services;
        return services;
    }
    void Clear() { *this = EventShopServices(); }

    std::string Price(const DRShop& row) const;
    std::string OriginPrice(const DRShop& row) const;
    bool Buy(const DRShop& row, int source, bool successDialogEnQueue, std::function<void()> granted,
             std::function<void()> successClosed = {}) const;
    // The first shop row of that id in table order; none when absent.
    static const DRShop* ShopRow(int id);
};

}  // namespace DrelkGame
