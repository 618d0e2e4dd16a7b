#pragma once
// The revenue summed on the device, by kind, in the engine's preferences ("user_arp_AD",
// "user_arp_IAP", plain decimal text), and the count of rewarded ads shown. Each change runs the
// milestone checks.
#include <cstdint>

#include "foundations/singleton/Singleton.h"
#include "tracking/revenue/Decimal.h"
#include "tracking/revenue/UserAjustEventConfig.h"

namespace DrelkGame {

class UserArpManager : public Singleton<UserArpManager> {
  public:
    // The ad manager with each paid rewarded-ad impression; the purchase flow with a product's price.
    void RecordArp(ArpType type, const Decimal& value);
    // The ad manager's lifetime count of rewarded ads shown, this one included.
    void OnAdCountChanged(int32_t count);
    Decimal GetCurrentArpValue(ArpType type);
    void SetCurrentArpValue(ArpType type, const Decimal& value);
};

}  // namespace DrelkGame
