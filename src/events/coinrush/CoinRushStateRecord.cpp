/*
 * Turns the coin rush record into JSON text and back. Writing uses ordered_json, since the plain
 * json type would sort the keys. Reading is all or nothing, so a field refused by
 * EventRecordJson::Read yields no record.
 */
#include "events/coinrush/CoinRushStateRecord.h"

#include <nlohmann/json.hpp>

#include "events/EventRecordJson.h"

namespace DrelkGame {

std::string CoinRushStateRecord::ToJson() const {
    nlohmann::ordered_json j;
    j["hasStart"] = hasStart;
    j["level"] = level;
    j["openTime"] = openTime;
    j["todayRewardCount"] = todayRewardCount;
    j["curPlayerNum"] = curPlayerNum;
    j["lastRewardTime"] = lastRewardTime;
    j["lastPlayerNum"] = lastPlayerNum;
    return j.dump();
}

std::optional<CoinRushStateRecord> CoinRushStateRecord::FromJson(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value. Valid JSON such as "[1]"
    // parses but is no object, so the next test needs both halves.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    CoinRushStateRecord r;
    const bool ok = EventRecordJson::Read(j, "hasStart", r.hasStart) &&
                    EventRecordJson::Read(j, "level", r.level) &&
                    EventRecordJson::Read(j, "openTime", r.openTime) &&
                    EventRecordJson::Read(j, "todayRewardCount", r.todayRewardCount) &&
                    EventRecordJson::Read(j, "curPlayerNum", r.curPlayerNum) &&
                    EventRecordJson::Read(j, "lastRewardTime", r.lastRewardTime) &&
                    EventRecordJson::Read(j, "lastPlayerNum", r.lastPlayerNum);
    if (!ok) return std::nullopt;
    return r;
}

}  // namespace DrelkGame
