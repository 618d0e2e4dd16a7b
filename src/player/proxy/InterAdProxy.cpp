#include "player/proxy/InterAdProxy.h"

namespace DrelkGame {

InterAdProxy::InterAdProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    // No record, or one that does not read (kept aside by the base): a new one whose dates lie
    // far enough back that no pause holds the first interstitial.
    RestoreModel<InterAdSaveData>([](InterAdSaveData& m) {
        const int64_t hundredDays = 100 * DateTime::TicksPerDay;
        m.initFlag = false;
        m.lastInterTime = DateTime::Now().AddTicks(-hundredDays);
        m.lastRewardAdTime = DateTime::Now().AddTicks(-hundredDays);
        m.lastPurchaseTime = DateTime::Now().AddTicks(-hundredDays);
        m.todayInterCount = 0;
        m.failTime = 0;
    });
    InterAdSaveData& m = GetSaveData();
    m.strategy = InterAdStrategy{/*active_day*/ -1, /*level*/ 30, /*chapter*/ -1};
    m.adData = InterAdData{/*ads*/ 1,
                           /*cap*/ 0,
                           /*cd*/ 90,
                           /*vip*/ 0,
                           /*afterRewardAdCD*/ 90,
                           /*appStartCD*/ 0,
                           /*intervalCountShowADSale*/ 5,
                           /*iapCD*/ 0};
    if (const auto& latest = AdInterConfigModel::Latest()) {
        ApplyRemoteConfig(&*latest);
        return;
    }
    Save();
}

void InterAdProxy::ApplyRemoteConfig(const AdInterConfigModel* adInterConfig) {
    if (!adInterConfig) return;
    InterAdSaveData& m = GetSaveData();
    if (const auto& a = adInterConfig->Android) {
        auto take = [](int32_t value, int32_t& into) {
            if (value != -1) into = value;
        };
        take(a->ads, m.adData.ads);
        take(a->level, m.strategy.level);
        take(a->cd, m.adData.cd);
        take(a->afterRewardAdCD, m.adData.afterRewardAdCD);
        take(a->appStartCD, m.adData.appStartCD);
        take(a->intervalCountShowADSale, m.adData.intervalCountShowADSale);
        take(a->iapCD, m.adData.iapCD);
    }
    Save();
}

bool InterAdProxy::Save() {
    return SaveModel<InterAdSaveData>();
}

}  // namespace DrelkGame
