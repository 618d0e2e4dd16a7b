#pragma once
// A chapter's dress-up configuration, read from the chapter's task data file (JSON). Only the
// character is read so far; the sections, skins and scenes arrive with the dress-up tasks.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace DrelkGame {

struct DressUpChapterConfigModel {
    // Id of the chapter's DRCharacters row.
    int32_t characterID = 0;
};

// A wrong-typed field throws nlohmann::json::type_error; absent fields keep their defaults.
inline void from_json(const nlohmann::json& j, DressUpChapterConfigModel& m) {
    if (auto it = j.find("characterID"); it != j.end() && !it->is_null()) it->get_to(m.characterID);
}

}  // namespace DrelkGame
