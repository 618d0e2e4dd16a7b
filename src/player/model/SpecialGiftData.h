#pragma once
// The saved record of SpecialGiftProxy. Its fields belong to the feature that owns it; until that feature
// defines them, the record carries the members of a save unchanged, so nothing stored is lost.
#include <nlohmann/json.hpp>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct SpecialGiftData {
    nlohmann::json members = nlohmann::json::object();
    bool operator==(const SpecialGiftData&) const = default;
};

inline void to_json(nlohmann::json& j, const SpecialGiftData& m) {
    j = m.members;
}
inline void from_json(const nlohmann::json& j, SpecialGiftData& m) {
    ModelJson::RequireObject(j);
    m.members = j;
}

}  // namespace DrelkGame
