#pragma once
// One task of a chapter's dress-up configuration, with the toasts shown for it.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct DressUpRowModel {
    int32_t taskId = 0;
    std::vector<std::string> taskToast;
    bool operator==(const DressUpRowModel&) const = default;
};

inline void to_json(nlohmann::json& j, const DressUpRowModel& m) {
    j = nlohmann::json{{"taskId", m.taskId}, {"taskToast", m.taskToast}};
}
inline void from_json(const nlohmann::json& j, DressUpRowModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "taskId", m.taskId);
    ModelJson::Read(j, "taskToast", m.taskToast);
}

}  // namespace DrelkGame
