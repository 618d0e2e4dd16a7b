#pragma once
// The one field of a level file the level dialogs need: the difficulty position (0 normal, 1 hard,
// 2 super hard). Read without the board's full level record.
#include <nlohmann/json.hpp>

namespace DrelkGame {

struct LevelPositionInfo {
    int position = 0;
};

inline void from_json(const nlohmann::json& j, LevelPositionInfo& info) {
    auto it = j.is_object() ? j.find("position") : j.end();
    if (it != j.end() && it->is_number_integer()) info.position = it->get<int>();
}

}  // namespace DrelkGame
