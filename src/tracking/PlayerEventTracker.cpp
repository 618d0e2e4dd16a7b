/*
 * Builds the parameter objects for currency, item, login and life-dialog reports. Coin, diamond
 * and silver reports pass theirs to GameEventTracker::Track, while the others return the object to
 * the caller. The currency and item reports share Gain, which fixes their common keys; silver
 * gains and diamond spends take level and chapter from ILevelProgress, the rest of that group from
 * the caller.
 */
#include "tracking/PlayerEventTracker.h"

#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

namespace {

nlohmann::json Gain(const std::string& source_type, int32_t num, int32_t level, int32_t chapter) {
    nlohmann::json p = nlohmann::json::object();
    // An empty source leaves the key out altogether, so coin, silver and item reports carry no
    // source_type in that case.
    if (!source_type.empty()) p["source_type"] = source_type;
    p["num_int"] = num;
    p["current_level"] = level;
    p["current_chapter"] = chapter;
    return p;
}

}  // namespace

void PlayerEventTracker::TrackCoinGain(const std::string& source_type, int32_t num, int32_t current_level,
                                       int32_t current_chapter, const std::string&, const std::string&) {
    GameEventTracker::Track("coin_gain", Gain(source_type, num, current_level, current_chapter));
}

void PlayerEventTracker::TrackDiamondGain(const std::string& source_type, int32_t num, int32_t current_level,
                                          int32_t current_chapter) {
    nlohmann::json p = Gain(source_type, num, current_level, current_chapter);
    // Set again because Gain skips an empty source: diamond events carry the key even then, as an
    // empty text.
    p["source_type"] = source_type;
    GameEventTracker::Track("diamond_gain", std::move(p));
}

void PlayerEventTracker::TrackSilverGain(const std::string& source_type, int32_t num) {
    GameEventTracker::Track("sliver_gain",
                            Gain(source_type, num, ILevelProgress::Level(), ILevelProgress::Chapter()));
}

void PlayerEventTracker::TrackDiamondUse(const std::string& source_type, int32_t num) {
    nlohmann::json p = Gain(source_type, num, ILevelProgress::Level(), ILevelProgress::Chapter());
    p["source_type"] = source_type;
    GameEventTracker::Track("diamond_use", std::move(p));
}

nlohmann::json PlayerEventTracker::TrackItemGain(const std::string& source_type, int32_t num,
                                                 int32_t current_level, int32_t current_chapter) {
    return Gain(source_type, num, current_level, current_chapter);
}

nlohmann::json PlayerEventTracker::TrackLoginStep(const std::string& action, const std::string& userData,
                                                  const std::string& source) {
    return nlohmann::json{{"action", action}, {"user_data", userData}, {"source", source}};
}

nlohmann::json PlayerEventTracker::TrackLoginLoadResult(const std::string& login_load_result) {
    // The double braces matter: one inner pair makes an object with one key, where single braces
    // would make a two-element array.
    return nlohmann::json{{"login_load_result", login_load_result}};
}

nlohmann::json PlayerEventTracker::TrackGetLifeDialog(int32_t source_type, const std::string& action) {
    return nlohmann::json{{"source_type", source_type}, {"action", action}};
}

}  // namespace DrelkGame
