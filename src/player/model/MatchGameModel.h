#pragma once
// The tile game's saved record (under "ThreeMatchProxy"): per-level flags, at most one entry per
// level.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct MatchGameLevelModel {
    int32_t level = 0;
    bool hasGotFreeBomb = false;
    bool hasGotFreeSwitch = false;
    bool hasGotFreeColorBomb = false;
    bool hasGotFreeLollipop = false;
    bool hasGotFreeExtraStep = false;
    bool operator==(const MatchGameLevelModel&) const = default;
};

inline void to_json(nlohmann::json& j, const MatchGameLevelModel& m) {
    j = nlohmann::json{{"level", m.level},
                       {"hasGotFreeBomb", m.hasGotFreeBomb},
                       {"hasGotFreeSwitch", m.hasGotFreeSwitch},
                       {"hasGotFreeColorBomb", m.hasGotFreeColorBomb},
                       {"hasGotFreeLollipop", m.hasGotFreeLollipop},
                       {"hasGotFreeExtraStep", m.hasGotFreeExtraStep}};
}
inline void from_json(const nlohmann::json& j, MatchGameLevelModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "level", m.level);
    ModelJson::Read(j, "hasGotFreeBomb", m.hasGotFreeBomb);
    ModelJson::Read(j, "hasGotFreeSwitch", m.hasGotFreeSwitch);
    ModelJson::Read(j, "hasGotFreeColorBomb", m.hasGotFreeColorBomb);
    ModelJson::Read(j, "hasGotFreeLollipop", m.hasGotFreeLollipop);
    ModelJson::Read(j, "hasGotFreeExtraStep", m.hasGotFreeExtraStep);
}

struct MatchGameModel {
    std::vector<MatchGameLevelModel> levelList;
    bool operator==(const MatchGameModel&) const = default;
};

inline void to_json(nlohmann::json& j, const MatchGameModel& m) {
    j = nlohmann::json{{"levelList", m.levelList}};
}
inline void from_json(const nlohmann::json& j, MatchGameModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "levelList", m.levelList);
}

}  // namespace DrelkGame
