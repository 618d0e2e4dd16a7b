#pragma once
// The saved record of StoryGiftProxy. Its fields belong to the feature that owns it; until that feature
// defines them, the record carries the members of a save unchanged, so nothing stored is lost.
#include <nlohmann/json.hpp>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct StoryGiftConfigModel {
    nlohmann::json members = nlohmann::json::object();
    bool operator==(const StoryGiftConfigModel&) const = default;
};

inline void to_json(nlohmann::json& j, const StoryGiftConfigModel& m) {
    j = m.members;
}
inline void from_json(const nlohmann::json& j, StoryGiftConfigModel& m) {
    ModelJson::RequireObject(j);
    m.members = j;
}

}  // namespace DrelkGame
