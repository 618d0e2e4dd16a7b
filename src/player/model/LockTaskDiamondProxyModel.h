#pragma once
// The diamond prices of purchase-locked task skins (under "LockTaskDiamondProxy"): the server's
// configuration groups, 1 plus the count of diamond unlocks so far, and the price fixed for each
// locked skin (skin id and price as decimal texts).
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "player/model/TasksDiamondConfigModel.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct LockTaskDiamondProxyModel {
    std::optional<TasksDiamondConfigModel> ServerData = TasksDiamondConfigModel{};
    int32_t LockTaskTimes = 1;                                    // design name
    std::map<std::string, std::string> LockTaskDiamondCacheData;  // design name
    bool operator==(const LockTaskDiamondProxyModel&) const = default;
};

inline void to_json(nlohmann::json& j, const LockTaskDiamondProxyModel& m) {
    j = nlohmann::json{{"LockTaskTimes", m.LockTaskTimes},
                       {"LockTaskDiamondCacheData", m.LockTaskDiamondCacheData}};
    j["ServerData"] = m.ServerData ? nlohmann::json(*m.ServerData) : nlohmann::json();
}
inline void from_json(const nlohmann::json& j, LockTaskDiamondProxyModel& m) {
    ModelJson::RequireObject(j);
    auto it = j.find("ServerData");
    if (it != j.end())
        m.ServerData = it->is_null() ? std::nullopt : std::optional(it->get<TasksDiamondConfigModel>());
    ModelJson::Read(j, "LockTaskTimes", m.LockTaskTimes);
    ModelJson::Read(j, "LockTaskDiamondCacheData", m.LockTaskDiamondCacheData);
}

}  // namespace DrelkGame
