#pragma once
// The wardrobe's saved record (under "WardrobeProxy"): unlocked items and characters, red dots and
// new-item marks, the item worn on each part, purchase counts, backgrounds and charm reward states.
// Members of a save this build does not know are carried unchanged, so nothing stored is lost.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

// One listed wardrobe item.
struct WardrobePartItem {
    int32_t Id = 0;           // design names
    int32_t State = 0;        // an UnlockPartState
    int32_t CharacterId = 0;  // design name
    int32_t Part = 0;         // design name
    int32_t Charm = 0;        // design name
    int64_t Time = 0;         // design name; unix seconds (UTC) when listed
    bool operator==(const WardrobePartItem&) const = default;
};

// One wardrobe background.
struct WardrobeBgItem {
    int32_t Id = 0;        // design names
    int32_t State = 0;     // 1 owned
    int32_t IsFemale = 0;  // design name
    int32_t isSelect = 0;  // 1 once seen: no red dot
    bool operator==(const WardrobeBgItem&) const = default;
};

struct CharmItemState {
    int32_t level = 0;
    int32_t state = 0;  // 1 claimed
    bool operator==(const CharmItemState&) const = default;
};

struct CharmData {
    int32_t characterId = 0;
    std::vector<CharmItemState> charmItemStates;
    int32_t tempCharm = 0;
    bool operator==(const CharmData&) const = default;
};

struct WardrobeData {
    std::vector<WardrobePartItem> unlockWardrobeList;
    std::vector<int32_t> unlockCharactersList;
    std::vector<int32_t> redDotWardrobePartList;
    std::vector<int32_t> redCharactersList;
    std::vector<CharmData> charmDataList;
    std::vector<int32_t> redDotCharaList;
    // Character id -> wardrobe parts whose tab has something new.
    std::map<std::string, std::vector<int32_t>> redDotSkinDict;
    std::vector<WardrobePartItem> redDotWardrobeIdList;
    // Character id -> part -> wardrobe id worn there (0 for none).
    std::map<std::string, std::map<std::string, int32_t>> characterSkinDict;
    std::map<std::string, int32_t> skinBuyCount;
    std::vector<WardrobeBgItem> unlockWardrobeBg;
    std::vector<int32_t> unlockWardrobeBgRedList;
    int32_t SelectFemaleBgId = 2;  // design name
    int32_t SelectMaleBgId = 1;    // design name
    // Character id -> chosen background id.
    std::map<std::string, int32_t> CharmUsingWardrobeBg;  // design name
    // The other members of the save, as read.
    nlohmann::json members = nlohmann::json::object();
    bool operator==(const WardrobeData&) const = default;

    template <class Self, class V>
    static void Fields(Self& m, V&& v) {
        v("unlockWardrobeList", m.unlockWardrobeList);
        v("unlockCharactersList", m.unlockCharactersList);
        v("redDotWardrobePartList", m.redDotWardrobePartList);
        v("redCharactersList", m.redCharactersList);
        v("charmDataList", m.charmDataList);
        v("redDotCharaList", m.redDotCharaList);
        v("redDotSkinDict", m.redDotSkinDict);
        v("redDotWardrobeIdList", m.redDotWardrobeIdList);
        v("characterSkinDict", m.characterSkinDict);
        v("skinBuyCount", m.skinBuyCount);
        v("unlockWardrobeBg", m.unlockWardrobeBg);
        v("unlockWardrobeBgRedList", m.unlockWardrobeBgRedList);
        v("SelectFemaleBgId", m.SelectFemaleBgId);
        v("SelectMaleBgId", m.SelectMaleBgId);
        v("CharmUsingWardrobeBg", m.CharmUsingWardrobeBg);
    }
};

inline void to_json(nlohmann::json& j, const WardrobePartItem& m) {
    j = nlohmann::json{{"Id", m.Id},     {"State", m.State}, {"CharacterId", m.CharacterId},
                       {"Part", m.Part}, {"Charm", m.Charm}, {"Time", m.Time}};
}
inline void from_json(const nlohmann::json& j, WardrobePartItem& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "Id", m.Id);
    ModelJson::Read(j, "State", m.State);
    ModelJson::Read(j, "CharacterId", m.CharacterId);
    ModelJson::Read(j, "Part", m.Part);
    ModelJson::Read(j, "Charm", m.Charm);
    ModelJson::Read(j, "Time", m.Time);
}

inline void to_json(nlohmann::json& j, const WardrobeBgItem& m) {
    j = nlohmann::json{{"Id", m.Id}, {"State", m.State}, {"IsFemale", m.IsFemale}, {"isSelect", m.isSelect}};
}
inline void from_json(const nlohmann::json& j, WardrobeBgItem& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "Id", m.Id);
    ModelJson::Read(j, "State", m.State);
    ModelJson::Read(j, "IsFemale", m.IsFemale);
    ModelJson::Read(j, "isSelect", m.isSelect);
}

inline void to_json(nlohmann::json& j, const CharmItemState& m) {
    j = nlohmann::json{{"level", m.level}, {"state", m.state}};
}
inline void from_json(const nlohmann::json& j, CharmItemState& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "level", m.level);
    ModelJson::Read(j, "state", m.state);
}

inline void to_json(nlohmann::json& j, const CharmData& m) {
    j = nlohmann::json{
        {"characterId", m.characterId}, {"charmItemStates", m.charmItemStates}, {"tempCharm", m.tempCharm}};
}
inline void from_json(const nlohmann::json& j, CharmData& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "characterId", m.characterId);
    ModelJson::Read(j, "charmItemStates", m.charmItemStates);
    ModelJson::Read(j, "tempCharm", m.tempCharm);
}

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
