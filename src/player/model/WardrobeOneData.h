#pragma once
// The second wardrobe record (under "WardrobeOneProxy"): the wardrobe guide's step, the characters
// whose unlock was revealed on their card, and the new-player and trial flags. Members of a save
// this build does not know are carried unchanged.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct WardrobeOneData {
    // Character id -> the same id, both as text.
    std::map<std::string, std::string> CharaUnlockDict;  // design name
    // A NewPlayerGuideStep of the wardrobe group (0, 10000000, ... 40000000).
    int32_t GuideStatus = 0;               // design name
    bool IsGuideFinish = false;            // design name
    bool IsGuiding = false;                // design name
    bool IsNewPlayer = true;               // design name
    bool IsFirstShowWardrobeTrail = true;  // design name
    bool IsShowWardrobeArrow = false;      // design name
    nlohmann::json members = nlohmann::json::object();
    bool operator==(const WardrobeOneData&) const = default;

    template <class Self, class V>
    static void Fields(Self& m, V&& v) {
        v("CharaUnlockDict", m.CharaUnlockDict);
        v("GuideStatus", m.GuideStatus);
        v("IsGuideFinish", m.IsGuideFinish);
        v("IsGuiding", m.IsGuiding);
        v("IsNewPlayer", m.IsNewPlayer);
        v("IsFirstShowWardrobeTrail", m.IsFirstShowWardrobeTrail);
        v("IsShowWardrobeArrow", m.IsShowWardrobeArrow);
    }
};

inline void to_json(nlohmann::json& j, const WardrobeOneData& m) {
    j = m.members.is_object() ? m.members : nlohmann::json::object();
    WardrobeOneData::Fields(m, [&j](const char* name, const auto& field) { j[name] = field; });
}
inline void from_json(const nlohmann::json& j, WardrobeOneData& m) {
    ModelJson::RequireObject(j);
    WardrobeOneData::Fields(m, [&j](const char* name, auto& field) { ModelJson::Read(j, name, field); });
    m.members = j;
    WardrobeOneData::Fields(m, [&m](const char* name, const auto&) { m.members.erase(name); });
}

}  // namespace DrelkGame
