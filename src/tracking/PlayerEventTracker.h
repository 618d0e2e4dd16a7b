#pragma once
// The tracker's reports of the player state: currency gains and spends and the login sync steps.
// Gains and spends go to the analytics collector through GameEventTracker; the reports that the
// game builds but does not send (item gains, login steps and results, the get-life dialog) build
// their parameters and drop them.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace DrelkGame {

class PlayerEventTracker {
  public:
    // "coin_gain"; the gain and level types are not sent.
    static void TrackCoinGain(const std::string& source_type, int32_t num, int32_t current_level,
                              int32_t current_chapter, const std::string& gain_type = {},
                              const std::string& level_type = {});
    // "diamond_gain".
    static void TrackDiamondGain(const std::string& source_type, int32_t num, int32_t current_level,
                                 int32_t current_chapter);
    // "sliver_gain" with the current match level and chapter.
    static void TrackSilverGain(const std::string& source_type, int32_t num);
    // "diamond_use" with the current match level and chapter.
    static void TrackDiamondUse(const std::string& source_type, int32_t num);

    // Built, not sent.
    static nlohmann::json TrackItemGain(const std::string& source_type, int32_t num, int32_t current_level,
                                        int32_t current_chapter);
    // Built, not sent. `userData` must not carry secrets: callers pass records without tokens.
    static nlohmann::json TrackLoginStep(const std::string& action, const std::string& userData,
                                         const std::string& source = {});
    static nlohmann::json TrackLoginLoadResult(const std::string& login_load_result);
    static nlohmann::json TrackGetLifeDialog(int32_t source_type, const std::string& action);
};

}  // namespace DrelkGame
