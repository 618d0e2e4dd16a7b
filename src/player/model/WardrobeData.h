#pragma once
// The wardrobe's saved record (under "WardrobeProxy"). The fields the red dots read and the skin
// record the characters write are typed here; every other member of a save is carried unchanged
// until the wardrobe code defines it, so nothing stored is lost.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct WardrobeData {
    std::vector<int32_t> unlockCharactersList;
    // Characters whose wardrobe has something new.
    std::vector<int32_t> redDotCharaList;
    // Character id -> wardrobe part numbers with something new.
    std::map<std::string, std::vector<int32_t>> redDotSkinDict;
    std::vector<int32_t> unlockWardrobeBgRedList;
    // Character id -> part id -> skin id.
    std::map<std::string, std::map<std::string, int32_t>> characterSkinDict;
    // The other members of the save, as read.
    nlohmann::json members = nlohmann::json::object();
    bool operator==(const WardrobeData&) const = default;

    template <class Self, class V>
    static void Fields(Self& m, V&& v) {
        v("unlockCharactersList", m.unlockCharactersList);
        v("redDotCharaList", m.redDotCharaList);
        v("redDotSkinDict", m.redDotSkinDict);
        v("unlockWardrobeBgRedList", m.unlockWardrobeBgRedList);
        v("characterSkinDict", m.characterSkinDict);
    }
};

inline void to_json(nlohmann::json& j, const WardrobeData& m) {
    j = m.members.is_object() ? m.members : nlohmann::json::object();
    WardrobeData::Fields(m, [&j](const char* name, const auto& field) { j[name] = field; });
}
inline void from_json(const nlohmann::json& j, WardrobeData& m) {
    ModelJson::RequireObject(j);
    WardrobeData::Fields(m, [&j](const char* name, auto& field) { ModelJson::Read(j, name, field); });
    m.members = j;
    WardrobeData::Fields(m, [&m](const char* name, const auto&) { m.members.erase(name); });
}

}  // namespace DrelkGame
