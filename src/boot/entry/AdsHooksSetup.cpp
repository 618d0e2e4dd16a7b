/*
 * Gives the ads code its way to the rest of the game by storing lambdas in FBRemoteConfigManager
 * and in the shared AdsGameState. ConnectAds runs none of them; each looks up its manager or proxy
 * when it is called, so the answer follows the state at that moment. Values flow in two
 * directions: remote config text is parsed and pushed to the ad classes, while purchases, VIP
 * state and prices are fetched when the ads code asks.
 */
#include "boot/entry/AdsHooksSetup.h"

#include <memory>

#include "ads/AdManager.h"
#include "ads/AdsGameState.h"
#include "ads/BannerAdConfigModel.h"
#include "events/oops/OopsManage.h"
#include "player/model/AdInterConfigModel.h"
#include "player/proxy/InterAdProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/GlobalVipDataManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "themes/TileThemeRewardData.h"
#include "tracking/FBRemoteConfigManager.h"

namespace DrelkGame {

void ConnectAds() {
    // The fetched remote values: parsed here, kept for a proxy made later, applied at once.
    FBRemoteConfigManager::ApplyInterAdConfig = [](const std::string& text) {
        std::optional<AdInterConfigModel> model = AdInterConfigModel::Parse(text);
        // Unparsable text leaves before Latest is touched, so the values from an earlier good
        // fetch stay in force.
        if (!model) return false;
        AdInterConfigModel::Latest() = *model;
        // Having no proxy yet is not a failure: the model is already stored in Latest, and the
        // result is still true.
        if (auto proxy = ProxyManager::InterAdProxy()) proxy->ApplyRemoteConfig(*model);
        return true;
    };
    FBRemoteConfigManager::ApplyBannerAdConfig = [](const std::string& text) {
        std::optional<BannerAdConfigModel> model = BannerAdConfigModel::Parse(text);
        if (!model) return false;
        AdManager::Instance().UpdateBannerInfo(*model);
        return true;
    };
    AdsGameState& s = AdsGameState::Get();
    s.oopsShowRequested = [](const std::string& placement) { OopsManage::Instance()->SetOopsKey(placement); };
    s.oopsReported = [] { OopsManage::Instance()->ResetOopsKey(); };
    s.removeAdsBought = [] { return IAPShopListDataManager::Instance().HasBoughtRemoveAds(); };
    s.vipNoAds = [] { return GlobalVipDataManager::Instance().NoAdEnable(); };
    s.vipEnabled = [] { return GlobalVipDataManager::Instance().Enable(); };
    s.showAdRewardSliverTip = [] { return GlobalVipDataManager::Instance().ShowAdRewardSliverTip(); };
    s.removeAdsRow = [] { return IAPShopListDataManager::Instance().GetRemoveAdsRow(); };
    s.priceTexts = [](const DRShop& row) {
        const LocalPriceData p =
            IAPManager::Instance().GetLocalPriceInfo(row.PurchaseId(), row.Price(), row.OriginPrice());
        // The pair is ordered, current price first and original price second; both are strings, so
        // a swap would compile unnoticed.
        return std::make_pair(p.price_string, p.original_price_string);
    };
    s.parseRewardString = [](const std::string& reward) {
        return IAPShopListDataManager::ParseRewardString(reward);
    };
    // The purchase callback takes a string that the ads code has no use for, so rewarded is
    // wrapped to drop it. The wrapper tests it first because calling an empty std::function
    // throws. successClosed is passed on as it came.
    s.buyRemoveAds = [](const DRShop& row, std::function<void()> rewarded,
                        std::function<void()> successClosed) {
        return IAPManager::Instance().BuyProductID(row.PurchaseId(),
                                                   [rewarded = std::move(rewarded)](const std::string&) {
                                                       if (rewarded) rewarded();
                                                   },
                                                   13, {}, std::move(successClosed), true, {});
    };
    s.openLuxuryThemeReward = [](std::function<void()> closed) {
        auto data = std::make_shared<TileThemeRewardData>();
        data->rewardKind = TileThemeRewardKind::Luxury;
        // The kind and the callback are set before OpenUIForm receives the data.
        data->closeCallback = std::move(closed);
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeRewardDialog, data, true);
    };
}

}  // namespace DrelkGame
