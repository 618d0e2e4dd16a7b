#pragma once
// Tracking hooks that send no event but leave a mark of their own: the purchase marker, a line in
// the command message log or the engine log, or the cached lifetime day.
#include <cstdint>
#include <string>

namespace DrelkGame {

class EffectHooks {
  public:
    // Writes 0 to the purchase marker.
    static void TrackPurchaseStart(const std::string& type, int32_t source_type);
    // reward_type 1 while the launch step runs, 0 from the purchase success dialog.
    static void TrackStoreRewardError(const std::string& type, const std::string& order_id,
                                      int32_t reward_type);
    static void MarkAttGuideShown();
    static void TrackAttResult(const std::string& action);
    static void TrackCharmClick(int32_t current_charm_level);
    static void TrackDayOneAdCount(int32_t count);
    static void TrackAdShowCountBucket(int32_t count);
};

// The hooks' type ids; the revive dialog passes the sixth (5) to TrackPropPurchasePopup.
struct TrackerIds {
    static constexpr int32_t kIds[15] = {1, 2, 4, 6, 7, 5, 9, 19, 10, 11, 12, 13, 14, 15, 16};
    static constexpr int32_t AddStepPopup = kIds[5];
};

}  // namespace DrelkGame
