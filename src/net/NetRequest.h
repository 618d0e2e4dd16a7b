#pragma once
// The base of the game server's request bodies: "time_zone", the device's standard UTC offset
// ("GMT+08:00", "GMT-03:30"; daylight saving left out), fixed when the body is made so that a
// re-post sends the same. Subclasses add their fields after it, in their order.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace DrelkGame {

struct NetRequest {
    std::string time_zone = StandardZoneText();  // design name

    virtual ~NetRequest() = default;
    virtual nlohmann::ordered_json ToJson() const { return {{"time_zone", time_zone}}; }

    // "GMT" and the zone's standard offset at `unixSeconds` (now when 0).
    static std::string StandardZoneText(int64_t unixSeconds = 0);
};

// Reply data of requests whose answer is not read.
struct ResponseBase {};
inline void from_json(const nlohmann::json&, ResponseBase&) {}

// Reply data of the server time.
struct CurrentTimeData {
    int64_t timestamp = 0;
};
inline void from_json(const nlohmann::json& j, CurrentTimeData& d) {
    d.timestamp = j.at("timestamp").get<int64_t>();
}

}  // namespace DrelkGame
