#pragma once
// The purchase manager, in its small form until the purchases code exists: no product can be
// bought, so a purchase reports failure at once, and prices show as the catalogue gives them.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class IAPManager : public Singleton<IAPManager> {
  public:
    // Hands a purchase to the store. `onGranted` runs once the bought pack has been granted,
    // `onSuccessDialogClosed` when its success dialog closes, `onFailed` otherwise.
    std::function<void(const std::string& productId, int source, std::function<void()> onGranted,
                       std::function<void()> onSuccessDialogClosed, std::function<void()> onFailed)>
        purchaseHandler;

    void Initialize() {}

    void BuyProductID(const std::string& productId, int source, bool successDialogEnQueue,
                      std::function<void()> onGranted, std::function<void()> onSuccessDialogClosed,
                      std::function<void()> onFailed = {}) {
        (void)successDialogEnQueue;
        if (purchaseHandler) {
            purchaseHandler(productId, source, std::move(onGranted), std::move(onSuccessDialogClosed),
                            std::move(onFailed));
            return;
        }
        Engine::Log::Warning(Engine::Str("IAPManager: the store cannot sell \"", productId, "\" yet"));
        if (onFailed) onFailed();
    }
    // The price text of a product; the catalogue's price until the store's local prices exist.
    std::string GetLocalPriceInfo(const std::string& /*productId*/, double price,
                                  double /*originalPrice*/) const {
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", price);
        return text;
    }
};

}  // namespace DrelkGame
