#pragma once
// The index of the last chapter task file, read from "TaskListConfig.json" of the task data.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct DressUpTaskListConfig {
    int32_t LastFileIndex = 0;  // design name
    bool operator==(const DressUpTaskListConfig&) const = default;
};

inline void to_json(nlohmann::json& j, const DressUpTaskListConfig& m) {
    j = nlohmann::json{{"LastFileIndex", m.LastFileIndex}};
}
inline void from_json(const nlohmann::json& j, DressUpTaskListConfig& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "LastFileIndex", m.LastFileIndex);
}

}  // namespace DrelkGame
