#pragma once
// Silent hooks of the economy, the levels, boosters and the revive dialog: they take what their
// callers report and send nothing.
#include <cstdint>
#include <string>

namespace DrelkGame {

class PlayHooks {
  public:
    using Text = const std::string&;

    static void TrackCurrencyCost(Text /*source_type*/, int32_t /*num*/) {}
    static void TrackDiamondCost(Text /*source_type*/, int32_t /*num*/) {}
    static void TrackItemGain(Text /*source_type*/, int32_t /*num*/, int32_t /*current_level*/,
                              int32_t /*current_chapter*/) {}

    static void TrackPropPurchasePopup(int32_t /*type*/, Text /*action*/, int32_t /*click_record*/,
                                       int32_t /*current_level*/, Text /*level_type*/,
                                       Text /*diamond_status*/) {}
    static void TrackAddStepPurchase(int32_t /*content*/, Text /*action*/, Text /*clickRecord*/,
                                     int32_t /*diamond_num*/) {}
    static void TrackAddStepClick(Text /*action*/, Text /*clickRecord*/) {}
    static void TrackAddStepPayment(Text /*action*/, Text /*type*/, Text /*current_level*/, Text /*num*/,
                                    Text /*payment_status*/) {}
    static void TrackMatchGuideStep(int32_t /*level*/, int32_t /*step*/, Text /*action*/) {}
    static void TrackWinStreakDetailOpen() {}
    static void TrackWinStreakDetail() {}
    static void TrackWinStreakPlay() {}
    // action: 0 open, 1 ad, 2 refill, 3 play, 4 close.
    static void TrackGetLifeDialog(int32_t /*source_type*/, int32_t /*action*/, int32_t /*diamond_cost*/) {}
    static void TrackFpsLevel(int32_t /*jank*/, int32_t /*bigJank*/, float /*recordTime*/,
                              int32_t /*level*/) {}
    static void TrackFpsPart(int32_t /*jank*/, int32_t /*bigJank*/, float /*recordTime*/, int32_t /*part*/) {}
};

}  // namespace DrelkGame
