#include "player/proxy/InterAdProxy.h"

namespace DrelkGame {

InterAdProxy::InterAdProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<InterAdSaveData>([](InterAdSaveData& m) {
        const int64_t hundredDays = 100 * DateTime::TicksPerDay;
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
    Save();
}

bool InterAdProxy::Save() {
    return SaveModel<InterAdSaveData>();
}

}  // namespace DrelkGame
