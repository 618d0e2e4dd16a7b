/*
 * Turns the milestone config text into typed lists, or into no config at all. Parse reads the JSON
 * and runs List once per section; List fills the shared fields through Common, and a small reader
 * then adds the target of that record kind. Missing sections and fields are allowed, while a wrong
 * shape or type rejects the whole text. ArpTypeName stands apart and supplies the revenue kind
 * names that UserArpManager puts in its storage keys and logs.
 */
#include "tracking/revenue/UserAjustEventConfig.h"

#include <nlohmann/json.hpp>

namespace DrelkGame {

namespace {

using nlohmann::json;

// A missing key gives the empty string, but a key holding another type, null included, throws; the
// catch in Parse turns that into a failure.
void Common(const json& j, std::string& name, std::string& android, std::string& ios) {
    name = j.value("name", "");
    android = j.value("adjustEventAndroid", "");
    ios = j.value("adjustEventIOS", "");
}

template <class T, class Read>
bool List(const json& root, const char* key, std::vector<T>& out, Read read) {
    // An absent section counts as an empty list. The test also has to come first, because
    // operator[] on a const json requires the key to exist.
    if (!root.contains(key)) return true;
    const json& list = root[key];
    if (!list.is_array()) return false;
    for (const json& j : list) {
        if (!j.is_object()) return false;
        T item;
        Common(j, item.name, item.adjustEventAndroid, item.adjustEventIOS);
        read(j, item);
        out.push_back(std::move(item));
    }
    return true;
}

}  // namespace

// The text ends up in the saved preference keys, so changing it would leave stored totals behind
// under the old key. Values outside the enum read as NONE.
const char* ArpTypeName(ArpType type) {
    switch (type) {
        case ArpType::AD:
            return "AD";
        case ArpType::IAP:
            return "IAP";
        default:
            return "NONE";
    }
}

std::optional<UserAjustEventConfig> UserAjustEventConfig::Parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<UserAjustEventConfig> {
        if (error) *error = why;
        return std::nullopt;
    };
    // With exceptions off, bad syntax yields a discarded value, which is not an object, so the
    // next check covers both broken text and a wrong root.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return fail("not a JSON object");
    UserAjustEventConfig config;
    try {
        auto arp = [](const json& j, UserArpEvent& e) {
            e.targetArp = j.value("targetArp", 0.0f);
            e.arpType = j.value("arpType", 0);
        };
        // Numbers convert to the type of the default: 2.5 in the text is stored as 2.
        auto ads = [](const json& j, UserAdIpuEvent& e) { e.targetCount = j.value("targetCount", 0); };
        auto level = [](const json& j, UserLevelEvent& e) { e.targetLevel = j.value("targetLevel", 0); };
        if (!List(root, "arpEvents", config.arpEvents, arp) ||
            !List(root, "arpEventsDay0", config.arpEventsDay0, arp) ||
            !List(root, "adIpuEvents", config.adIpuEvents, ads) ||
            !List(root, "adIpuEventsDay0", config.adIpuEventsDay0, ads) ||
            !List(root, "levelEvents", config.levelEvents, level))
            return fail("a milestone list is not a list of records");
    } catch (const json::exception& e) {
        // Lists filled before the throw are dropped with the local config, so a caller never gets
        // part of one.
        return fail(std::string("a field has the wrong type: ") + e.what());
    }
    return config;
}

}  // namespace DrelkGame
