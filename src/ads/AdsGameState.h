#pragma once
// What the ads area asks of the areas above it (the tile game, the shop, the VIP club). The boot
// registers the answers at start-up; unset, each gives the safe answer shown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/item/RewardItem.h"
#include "player/tables/DRShop.h"

namespace DrelkGame {

struct AdsGameState {
    // The remove-ads product counts as bought.
    std::function<bool()> removeAdsBought;
    // The VIP no-ads benefit is active.
    std::function<bool()> vipNoAds;
    // The VIP club's features are on (2 silver coins per paid rewarded ad).
    std::function<bool()> vipEnabled;
    // The "+2" tag shows on rewarded-ad buttons.
    std::function<bool()> showAdRewardSliverTip;

    // The remove-ads row of the shop table (the first of type 13), or none.
    std::function<const DRShop*()> removeAdsRow;
    // The store's price texts of a row: the price and the price before the discount.
    std::function<std::pair<std::string, std::string>(const DRShop& row)> priceTexts;
    // A shop row's reward string as items ("2:100,3:500").
    std::function<std::optional<std::vector<RewardItem>>(const std::string& reward)> parseRewardString;
    // Buys the remove-ads row: `rewarded` once the product has been granted (in its grant's
    // save), `successClosed` when the purchase success dialog closes. False when nothing started.
    std::function<bool(const DRShop& row, std::function<void()> rewarded,
                       std::function<void()> successClosed)>
        buyRemoveAds;
    // The oops reward's note: a rewarded ad of a placement is asked to show; the service reported on it.
    std::function<void(const std::string& placement)> oopsShowRequested;
    std::function<void()> oopsReported;
    // Opens the theme reward dialog for the luxury set, queued, and then `closed`.
    std::function<void(std::function<void()> closed)> openLuxuryThemeReward;

    static AdsGameState& Get() {
        static AdsGameState state;
        return state;
    }
    static bool RemoveAdsBought() { return Get().removeAdsBought && Get().removeAdsBought(); }
    static bool VipNoAds() { return Get().vipNoAds && Get().vipNoAds(); }
    static bool VipEnabled() { return Get().vipEnabled && Get().vipEnabled(); }
    static bool ShowAdRewardSliverTip() {
        return Get().showAdRewardSliverTip && Get().showAdRewardSliverTip();
    }
};

}  // namespace DrelkGame
