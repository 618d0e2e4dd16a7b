#pragma once
// The saved record of the gather-item activity, kept by GatherItemActivityProxy in the setting
// store under the proxy's name. A record saved before these fields existed (an empty object)
// reads as a new one.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

enum class GatherItemActivityStatus : int32_t {
    NotStart = 0,
    Ongoing = 1,
    WaitForNextCircle = 2,
    Completed = 3,
};

struct GatherItemActivityModel {
    int32_t taskIndex = 0;
    int32_t currentCollectNum = 0;
    int32_t totalCollectNum = 0;
    GatherItemActivityStatus activityStatus = GatherItemActivityStatus::NotStart;
    int32_t cycleIndex = 0;
    bool operator==(const GatherItemActivityModel&) const = default;
};

inline void to_json(nlohmann::json& j, const GatherItemActivityModel& m) {
    j = nlohmann::json{{"taskIndex", m.taskIndex},
                       {"currentCollectNum", m.currentCollectNum},
                       {"totalCollectNum", m.totalCollectNum},
                       {"activityStatus", static_cast<int32_t>(m.activityStatus)},
                       {"cycleIndex", m.cycleIndex}};
}
inline void from_json(const nlohmann::json& j, GatherItemActivityModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "taskIndex", m.taskIndex);
    ModelJson::Read(j, "currentCollectNum", m.currentCollectNum);
    ModelJson::Read(j, "totalCollectNum", m.totalCollectNum);
    int32_t status = static_cast<int32_t>(m.activityStatus);
    ModelJson::Read(j, "activityStatus", status);
    if (status < 0 || status > 3) throw std::runtime_error("activityStatus out of range");
    m.activityStatus = static_cast<GatherItemActivityStatus>(status);
    ModelJson::Read(j, "cycleIndex", m.cycleIndex);
}

}  // namespace DrelkGame
