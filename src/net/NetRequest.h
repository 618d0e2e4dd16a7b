#pragma once
// The base of the game server's request bodies: "time_zone", the device's standard UTC offset
// ("GMT+08:00", "GMT-03:30"; daylight saving left out), fixed when the body is made so that a
// re-post sends the same. Subclasses add their fields after it, in their order.
#include <cstdint>
#include <stdexcept>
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
    const nlohmann::json& t = j.at("timestamp");
    // A fraction is cut off; a number past the 64-bit range is refused, not converted.
    if (t.is_number_float() && !(t.get<double>() > -9.2e18 && t.get<double>() < 9.2e18))
        throw std::out_of_range("the timestamp is out of range");
    d.timestamp = t.get<int64_t>();
}

}  // namespace DrelkGame
