#pragma once
// The saved record of TaskAddCoinProxy: how many coins the task coin product grants, and the coin
// task's server configuration once one arrived. Members this build does not know are kept as read,
// so a record of a newer build loses nothing on a save.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "player/model/CommonBootCoinTaskModel.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct TaskAddCoinProxyModel {
    static constexpr int32_t kDefaultCoinCount = 100;
    std::optional<CommonBootCoinTaskModel> ServerModel;  // design name
    int32_t TaskDialogAddCoinCount = kDefaultCoinCount;  // design name
    nlohmann::json members = nlohmann::json::object();
    bool operator==(const TaskAddCoinProxyModel&) const = default;
};

inline void to_json(nlohmann::json& j, const TaskAddCoinProxyModel& m) {
    j = m.members.is_object() ? m.members : nlohmann::json::object();
    j["ServerModel"] = m.ServerModel ? nlohmann::json(*m.ServerModel) : nlohmann::json();
    j["TaskDialogAddCoinCount"] = m.TaskDialogAddCoinCount;
}

inline void from_json(const nlohmann::json& j, TaskAddCoinProxyModel& m) {
    ModelJson::RequireObject(j);
    m.members = j;
    ModelJson::Read(j, "TaskDialogAddCoinCount", m.TaskDialogAddCoinCount);
    auto it = j.find("ServerModel");
    if (it != j.end() && !it->is_null()) m.ServerModel = it->get<CommonBootCoinTaskModel>();
}

}  // namespace DrelkGame
