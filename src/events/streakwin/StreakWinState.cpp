/*
 * Turns a streak record into one JSON object and back; a text that cannot be read in full gives no
 * record, not a half-filled one.
 */
#include "events/streakwin/StreakWinState.h"

#include <nlohmann/json.hpp>

#include "events/EventRecordJson.h"

namespace DrelkGame {

std::string StreakWinState::ToJson() const {
    // The ordered type keeps the keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json j;
    j["retryCount"] = retryCount;
    j["maxWinCount"] = maxWinCount;
    j["curWinCount"] = curWinCount;
    j["rewardedWinCount"] = rewardedWinCount;
    j["lastShownWinCount"] = lastShownWinCount;
    j["lastWinCount"] = lastWinCount;
    j["endTime"] = endTime;
    return j.dump();
}

std::optional<StreakWinState> StreakWinState::FromJson(const std::string& text) {
    // With exceptions off, bad text comes back as a discarded value, caught below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    StreakWinState s;
    using R = EventRecordJson;
    // The first failed read ends the chain and drops s.
    if (!R::Read(j, "retryCount", s.retryCount) || !R::Read(j, "maxWinCount", s.maxWinCount) ||
        !R::Read(j, "curWinCount", s.curWinCount) || !R::Read(j, "rewardedWinCount", s.rewardedWinCount) ||
        !R::Read(j, "lastShownWinCount", s.lastShownWinCount) ||
        !R::Read(j, "lastWinCount", s.lastWinCount) || !R::Read(j, "endTime", s.endTime))
        return std::nullopt;
    return s;
}

}  // namespace DrelkGame
