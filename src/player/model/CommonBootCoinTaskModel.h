#pragma once
// The server's configuration of the coin task: how often its offers come back, and the two offers
// themselves (one in the not-enough-coins dialog, one on the task list). Field names follow the
// configuration JSON; a missing field keeps its default.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct DressCoinTaskDialogItem {
    bool enable = false;
    int32_t interval = 0;
    int32_t pop_limit = 0;   // design name
    int32_t award_type = 0;  // design name
    std::vector<int32_t> coin;
    bool operator==(const DressCoinTaskDialogItem&) const = default;
};

inline void to_json(nlohmann::json& j, const DressCoinTaskDialogItem& m) {
    j = nlohmann::json{{"enable", m.enable},
                       {"interval", m.interval},
                       {"pop_limit", m.pop_limit},
                       {"award_type", m.award_type},
                       {"coin", m.coin}};
}

inline void from_json(const nlohmann::json& j, DressCoinTaskDialogItem& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "enable", m.enable);
    ModelJson::Read(j, "interval", m.interval);
    ModelJson::Read(j, "pop_limit", m.pop_limit);
    ModelJson::Read(j, "award_type", m.award_type);
    ModelJson::Read(j, "coin", m.coin);
}

struct CommonBootCoinTaskModel {
    int32_t interval = 0;
    DressCoinTaskDialogItem dialog;
    DressCoinTaskDialogItem task;
    bool operator==(const CommonBootCoinTaskModel&) const = default;
};

inline void to_json(nlohmann::json& j, const CommonBootCoinTaskModel& m) {
    j = nlohmann::json{{"interval", m.interval}, {"dialog", m.dialog}, {"task", m.task}};
}

inline void from_json(const nlohmann::json& j, CommonBootCoinTaskModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "interval", m.interval);
    ModelJson::Read(j, "dialog", m.dialog);
    ModelJson::Read(j, "task", m.task);
}

}  // namespace DrelkGame
