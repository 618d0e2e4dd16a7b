/*
 * Stores the interstitial ad record and converts it to and from JSON. The save record nests a
 * strategy and a data part, each with its own conversions, which nlohmann finds by argument type
 * when the outer record is converted. Dates take a separate path through Date and ReadDate, so
 * that they are saved as texts and come back as local times.
 */
#pragma once
// The interstitial ad state (under "InterAdProxy"): thresholds, the dates of the last
// interstitial, rewarded ad and store payment, and counters. Dates are local date-times saved as
// ISO 8601 texts.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundations/time/DateTime.h"
#include "foundations/time/DateTimeText.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct InterAdStrategy {
    int32_t active_day = 0;  // design name
    int32_t level = 0;
    int32_t chapter = 0;
    bool operator==(const InterAdStrategy&) const = default;
};

struct InterAdData {
    int32_t ads = 0;
    int32_t cap = 0;
    int32_t cd = 0;
    int32_t vip = 0;
    int32_t afterRewardAdCD = 0;
    int32_t appStartCD = 0;
    int32_t intervalCountShowADSale = 0;
    int32_t iapCD = 0;
    bool operator==(const InterAdData&) const = default;
};

// The counters, flag and dates are state, while strategy and adData hold the thresholds; one JSON
// object carries them all, so they are saved and loaded together.
struct InterAdSaveData {
    InterAdStrategy strategy;
    InterAdData adData;
    bool initFlag = false;
    DateTime lastInterTime;
    DateTime lastRewardAdTime;
    int32_t todayInterCount = 0;
    bool hasShownInterAdGuide = false;
    DateTime lastPurchaseTime;
    int32_t failTime = 0;
    bool operator==(const InterAdSaveData&) const = default;
};

inline void to_json(nlohmann::json& j, const InterAdStrategy& m) {
    j = nlohmann::json{{"active_day", m.active_day}, {"level", m.level}, {"chapter", m.chapter}};
}
inline void from_json(const nlohmann::json& j, InterAdStrategy& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "active_day", m.active_day);
    ModelJson::Read(j, "level", m.level);
    ModelJson::Read(j, "chapter", m.chapter);
}

inline void to_json(nlohmann::json& j, const InterAdData& m) {
    j = nlohmann::json{{"ads", m.ads},
                       {"cap", m.cap},
                       {"cd", m.cd},
                       {"vip", m.vip},
                       {"afterRewardAdCD", m.afterRewardAdCD},
                       {"appStartCD", m.appStartCD},
                       {"intervalCountShowADSale", m.intervalCountShowADSale},
                       {"iapCD", m.iapCD}};
}
inline void from_json(const nlohmann::json& j, InterAdData& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "ads", m.ads);
    ModelJson::Read(j, "cap", m.cap);
    ModelJson::Read(j, "cd", m.cd);
    ModelJson::Read(j, "vip", m.vip);
    ModelJson::Read(j, "afterRewardAdCD", m.afterRewardAdCD);
    ModelJson::Read(j, "appStartCD", m.appStartCD);
    ModelJson::Read(j, "intervalCountShowADSale", m.intervalCountShowADSale);
    ModelJson::Read(j, "iapCD", m.iapCD);
}

namespace InterAdSaveDataJson {
inline nlohmann::json Date(const DateTime& t) {
    // ToJson yields JSON text, so it is parsed into a value first. Assigning it directly would
    // store the text's own quotes as part of the string.
    return nlohmann::json::parse(DateTimeText::ToJson(t));
}
// An absent or null member keeps the date the field already has. Anything else must be a text that
// parses as a date-time, otherwise this throws and leaves the field unchanged.
inline void ReadDate(const nlohmann::json& j, const char* name, DateTime& field) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    std::optional<DateTime> t =
        it->is_string() ? DateTimeText::ParseJson(it->get<std::string>()) : std::nullopt;
    if (!t) throw std::runtime_error(std::string(name) + " is not a date-time");
    // Takes the parsed ticks as they are and marks them Local, whatever kind the parser gave. No
    // hours are shifted at this step.
    field = DateTime(t->Ticks(), DateTimeKind::Local);
}
}  // namespace InterAdSaveDataJson

inline void to_json(nlohmann::json& j, const InterAdSaveData& m) {
    using InterAdSaveDataJson::Date;
    j = nlohmann::json{{"strategy", m.strategy},
                       {"adData", m.adData},
                       {"initFlag", m.initFlag},
                       {"lastInterTime", Date(m.lastInterTime)},
                       {"lastRewardAdTime", Date(m.lastRewardAdTime)},
                       {"todayInterCount", m.todayInterCount},
                       {"hasShownInterAdGuide", m.hasShownInterAdGuide},
                       {"lastPurchaseTime", Date(m.lastPurchaseTime)},
                       {"failTime", m.failTime}};
}
inline void from_json(const nlohmann::json& j, InterAdSaveData& m) {
    using InterAdSaveDataJson::ReadDate;
    // Members are then read one after another into m, so a bad lastPurchaseTime throws after the
    // earlier members have been replaced. Load into a fresh record if the old one must survive a
    // failure.
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "strategy", m.strategy);
    ModelJson::Read(j, "adData", m.adData);
    ModelJson::Read(j, "initFlag", m.initFlag);
    ReadDate(j, "lastInterTime", m.lastInterTime);
    ReadDate(j, "lastRewardAdTime", m.lastRewardAdTime);
    ModelJson::Read(j, "todayInterCount", m.todayInterCount);
    ModelJson::Read(j, "hasShownInterAdGuide", m.hasShownInterAdGuide);
    ReadDate(j, "lastPurchaseTime", m.lastPurchaseTime);
    ModelJson::Read(j, "failTime", m.failTime);
}

}  // namespace DrelkGame
