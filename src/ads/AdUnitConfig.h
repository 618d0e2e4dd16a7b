#pragma once
// The three ad units at the mediation service and the placement names that tell which offer of the
// game an ad belongs to. The unit ids and the service key are settings of the "ads" section
// (never built in); a value of the wrong form reads as empty, and the ads stay off.
#include <string>

namespace DrelkGame {

class AdUnitConfig {
  public:
    static std::string RewardedAdUnitId();
    static std::string InterstitialAdUnitId();
    static std::string BannerAdUnitId();
    // The mediation service's key: 86 characters of A-Z, a-z, 0-9 and "_".
    static std::string MediationSdkKey();
    // Every id and the key are of the right form.
    static bool Valid();
    // Logs once what is wrong with the settings (nothing when they are sound).
    static void LogProblems();

    static bool IsUnitId(const std::string& text);
    static bool IsSdkKey(const std::string& text);

    // Rewarded placements.
    static constexpr const char* KZ_level_get_tool = "KZ_level_get_tool";
    static constexpr const char* KZ_level_get_step = "KZ_level_get_step";
    static constexpr const char* KZ_level_get_double = "KZ_level_get_double";
    static constexpr const char* KZ_fill_live = "KZ_fill_live";
    static constexpr const char* KZ_dailyeward = "KZ_dailyeward";
    static constexpr const char* KZ_level_tool_pop = "KZ_level_tool_pop";
    static constexpr const char* KZ_booster_gift = "KZ_booster_gift";
    static constexpr const char* KZ_task_unlock = "KZ_task_unlock";
    static constexpr const char* KZ_story_unlock = "KZ_story_unlock";
    static constexpr const char* KZ_piggybank_ads = "KZ_piggybank_ads";
    static constexpr const char* KZ_task_coin_pop = "KZ_task_coin_pop";
    static constexpr const char* KZ_task_list_coin = "KZ_task_list_coin";
    static constexpr const char* KZ_hard_open_chest = "KZ_hard_open_chest";
    static constexpr const char* KZ_collect_get_double = "KZ_collect_get_double";
    static constexpr const char* KZ_chapter_get_double = "KZ_chapter_get_double";
    static constexpr const char* KZ_level_free_power = "KZ_level_free_power";
    static constexpr const char* KZ_bonus_coin = "KZ_bonus_coin";
    static constexpr const char* KZ_lucky_spin = "KZ_lucky_spin";
    static constexpr const char* KZ_free_live = "KZ_free_live";
    static constexpr const char* KZ_level_get_external_tool = "KZ_level_get_external_tool";
    static constexpr const char* KZ_challenge_ad = "KZ_challenge_ad";
    static constexpr const char* KZ_challenge_get_double = "KZ_challenge_get_double";
    static constexpr const char* KZ_thirty_day_sign_in_get_more = "KZ_thirty_day_sign_in_get_more";
    static constexpr const char* KZ_shop_get_daily_gift = "KZ_shop_get_daily_gift";
    static constexpr const char* KZ_lucky_chest_unlock_bonus = "KZ_lucky_chest_unlock_bonus";
    static constexpr const char* KZ_shop_free_ads = "KZ_shop_free_ads";
    static constexpr const char* KZ_pass_bonus_reward = "KZ_pass_bonus_reward";
    static constexpr const char* KZ_add_match_slot = "KZ_add_match_slot";
    // Interstitial placements.
    static constexpr const char* KZ_inter_fail = "KZ_inter_fail";
    static constexpr const char* KZ_inter_victory_return = "KZ_inter_victory_return";
    static constexpr const char* KZ_inter_victory_next = "KZ_inter_victory_next";
    static constexpr const char* KZ_inter_giveup = "KZ_inter_giveup";
    static constexpr const char* KZ_inter_chapter = "KZ_inter_chapter";
};

}  // namespace DrelkGame
