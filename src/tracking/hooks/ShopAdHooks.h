#pragma once
// Silent hooks of the shop, gifts, timed events, ads, login and UI forms: they take what their
// callers report and send nothing.
#include <cstdint>
#include <string>

namespace DrelkGame {

class UGuiForm;

class ShopAdHooks {
  public:
    using Text = const std::string&;

    static void TrackPurchasePrice(Text /*type*/, int32_t /*payment_status*/, int32_t /*source_type*/) {}
    static void TrackIapDataItem() {}
    static void TrackIapHomeEntrance(Text /*action*/) {}
    static void TrackNewPlayerGift(Text /*action*/, Text /*type*/, int32_t /*source*/, Text /*num*/,
                                   Text /*payment_status*/) {}
    static void TrackGiftDialogShow(int32_t /*source_type*/) {}
    static void TrackDiscountStore(Text /*action*/, Text /*type*/, int32_t /*source*/,
                                   Text /*payment_status*/) {}
    static void TrackCustomGift(Text /*action*/, Text /*click_record*/, int32_t /*chapter_purchase_level*/,
                                double /*user_purchase_num*/, Text /*up_down*/,
                                int32_t /*before_purchase_level*/) {}
    static void TrackStoryGiftEntry(Text /*action*/, int32_t /*chapter_purchase_level*/,
                                    double /*user_purchase_num*/, Text /*up_down*/,
                                    int32_t /*before_purchase_level*/) {}
    static void TrackSpecialGiftEntry() {}
    static void TrackGiftArea(Text /*action*/) {}
    static void TrackLuckySpinShow(int32_t /*source_type*/, Text /*action*/) {}
    static void TrackLuckySpinEntry() {}
    static void TrackPiggyBankCell(Text /*action*/) {}
    static void TrackPiggyBankMore(Text /*action*/) {}
    static void TrackNewStorySubscription(Text /*action*/) {}
    static void TrackSeasonPassEntry(Text /*action*/) {}
    static void TrackSeasonPassShow(int32_t /*source_type*/) {}
    static void TrackSeasonOpen(Text /*action*/) {}
    static void TrackSeasonOver(Text /*action*/) {}
    static void TrackSeasonQuestion(Text /*action*/) {}
    static void TrackSeasonVersionAlert(Text /*action*/) {}
    static void TrackSeasonPassPurchase(Text /*action*/, Text /*type*/, int32_t /*current_level*/,
                                        int32_t /*fantasypass_level*/, int32_t /*fantasypass_crown*/,
                                        float /*num*/, Text /*payment_status*/) {}
    static void TrackSeasonPassGuide(Text /*action*/, int32_t /*order*/) {}
    static void TrackSeasonPassStartGuide(Text /*action*/, int32_t /*order*/) {}
    static void TrackGuideStep(Text /*step*/, Text /*action*/, int32_t /*order*/) {}

    static void TrackAdFail(Text /*ad_tag*/, Text /*reason*/, Text /*type*/, Text /*network_name*/,
                            Text /*placement_id*/) {}
    static void TrackInterstitialFail(Text /*ad_tag*/, Text /*reason*/, Text /*time*/, Text /*network_name*/,
                                      Text /*placement_id*/) {}
    static void TrackAdShowTime(Text /*ad_tag*/, Text /*time*/) {}
    static void TrackAdPause(Text /*ad_tag*/) {}
    static void TrackAdPersistence(int32_t /*type*/, Text /*platform*/, Text /*ad_space*/, Text /*ad_tag*/,
                                   int32_t /*tu*/) {}
    static void TrackAdPersistenceClose(int32_t /*type*/, Text /*platform*/, Text /*ad_space*/,
                                        Text /*ad_tag*/, int32_t /*tu*/) {}
    static void TrackInterAdGuideOpen() {}
    static void TrackInterAdGuideAction(Text /*action*/) {}

    static void TrackLoginStart(Text /*type*/, int32_t /*source_type*/) {}
    // login_result: 0 cancelled, 1 failed, 2 succeeded.
    static void TrackLoginResult(Text /*type*/, int32_t /*source_type*/, int32_t /*login_result*/) {}
    // userData carries no secret: callers pass records without tokens.
    static void TrackLoginStep(Text /*action*/, Text /*userData*/, Text /*source*/ = {}) {}
    static void TrackLoginLoadResult(Text /*login_load_result*/) {}
    static void TrackLogout(Text /*type*/, int32_t /*source_type*/) {}
    static void TrackAccountBind(Text /*type*/, int32_t /*source_type*/) {}

    static void TrackFormClose(UGuiForm* /*form*/) {}
};

}  // namespace DrelkGame
