#pragma once
// The milestone checks run after each revenue or rewarded-ad count change. A reached milestone
// goes to the attribution service once per token ("adjust_recorded_<token>"), never to the
// analytics collector; the first-day lists count only on lifetime day 1.
#include <cstdint>
#include <string>

#include "tracking/revenue/Decimal.h"
#include "tracking/revenue/UserAjustEventConfig.h"

namespace DrelkGame {

class RevenueMilestones {
  public:
    static void OnUserArpChanged();
    static void OnUserAdIpuChange(int32_t adCount);
    static void RecordArpMilestone(const UserArpEvent& milestone, const Decimal& adArp,
                                   const Decimal& iapArp);
    static void RecordAdIpu(const UserAdIpuEvent& milestone, int32_t adCount);
    // Reported when the level equals the target exactly; nothing in the game asks yet.
    static void RecordLevel(const UserLevelEvent& milestone, int32_t level);
    static void TrackAttributionOnce(const std::string& token, const std::string& desc);
    // The loaded config; none (looked for again next time) when the asset is missing or bad.
    static const UserAjustEventConfig* GetEventConfig();
    static bool IsFirstLifetimeDay();
};

}  // namespace DrelkGame
