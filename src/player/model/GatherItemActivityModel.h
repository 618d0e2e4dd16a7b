#pragma once
// The saved record of GatherItemActivityProxy. Its fields belong to the feature that owns it; until that
// feature defines them, the record carries the members of a save unchanged, so nothing stored is lost.
#include <nlohmann/json.hpp>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct GatherItemActivityModel {
    nlohmann::json members = nlohmann::json::object();
    bool operator==(const GatherItemActivityModel&) const = default;
};

inline void to_json(nlohmann::json& j, const GatherItemActivityModel& m) {
    j = m.members;
}
inline void from_json(const nlohmann::json& j, GatherItemActivityModel& m) {
    ModelJson::RequireObject(j);
    m.members = j;
}

}  // namespace DrelkGame
