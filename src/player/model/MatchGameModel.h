/*
 * Turns the tile game's record into JSON and back through to_json and from_json pairs that
 * nlohmann::json finds by argument type. The pair for MatchGameModel passes its level entries and
 * its reward on to the inner pairs, so a change to a nested struct reaches the saved record
 * through them. Writing names every field and puts null for an empty optional. Reading starts from
 * what the target already holds, which for a fresh model is its member defaults.
 */
#pragma once
// The tile game's saved record (under "ThreeMatchProxy"): per-level flags (at most one entry per
// level), two user power values, the user layer, a bonus level id and the reward offered for the
// current hard level.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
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

// Rows of two elements that each start with a string make a JSON object; a single row of another
// shape would turn the whole value into an array.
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

struct HardLevelReward {
    int32_t hardLevel = 0;
    int32_t hardLevelCoinReward = 0;
    int32_t hardLevelDiamondReward = 0;
    bool hasFreeGot = false;
    bool operator==(const HardLevelReward&) const = default;
};

inline void to_json(nlohmann::json& j, const HardLevelReward& r) {
    j = nlohmann::json{{"hardLevel", r.hardLevel},
                       {"hardLevelCoinReward", r.hardLevelCoinReward},
                       {"hardLevelDiamondReward", r.hardLevelDiamondReward},
                       {"hasFreeGot", r.hasFreeGot}};
}
inline void from_json(const nlohmann::json& j, HardLevelReward& r) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "hardLevel", r.hardLevel);
    ModelJson::Read(j, "hardLevelCoinReward", r.hardLevelCoinReward);
    ModelJson::Read(j, "hardLevelDiamondReward", r.hardLevelDiamondReward);
    ModelJson::Read(j, "hasFreeGot", r.hasFreeGot);
}

struct MatchGameModel {
    // None only in a record saved without the list; the first per-level operation fills it.
    std::optional<std::vector<MatchGameLevelModel>> levelList = std::vector<MatchGameLevelModel>();
    int32_t userPower = -1;
    int32_t userPowerV3 = -1;
    int32_t userLayer = 0;
    std::optional<HardLevelReward> hardLevelReward;
    int32_t bonusLevelId = -1;
    // The smallest non-zero user layer ever set; 0 = none yet.
    int32_t useMaxrLayer = 0;
    // Compares member by member, so the order of levelList counts, and a missing list differs from
    // an empty one. A new field joins the comparison by itself but must be added to both JSON
    // functions by hand.
    bool operator==(const MatchGameModel&) const = default;
};

inline void to_json(nlohmann::json& j, const MatchGameModel& m) {
    j = nlohmann::json{
        {"levelList", m.levelList ? nlohmann::json(*m.levelList) : nlohmann::json()},
        {"userPower", m.userPower},
        {"userPowerV3", m.userPowerV3},
        {"userLayer", m.userLayer},
        {"hardLevelReward", m.hardLevelReward ? nlohmann::json(*m.hardLevelReward) : nlohmann::json()},
        {"bonusLevelId", m.bonusLevelId},
        {"useMaxrLayer", m.useMaxrLayer}};
}
inline void from_json(const nlohmann::json& j, MatchGameModel& m) {
    ModelJson::RequireObject(j);
    auto list = j.find("levelList");
    // A missing member and a null both drop the empty vector the initialiser made: {"userPower":
    // 3} gives no list, while {"levelList": []} gives a list without entries.
    if (list == j.end() || list->is_null())
        m.levelList.reset();
    else
        m.levelList = list->get<std::vector<MatchGameLevelModel>>();
    ModelJson::Read(j, "userPower", m.userPower);
    ModelJson::Read(j, "userPowerV3", m.userPowerV3);
    ModelJson::Read(j, "userLayer", m.userLayer);
    auto reward = j.find("hardLevelReward");
    // Unlike the list, an absent or null reward leaves the field alone: a fresh model ends with
    // none, but a model that already holds a reward keeps it.
    if (reward != j.end() && !reward->is_null()) m.hardLevelReward = reward->get<HardLevelReward>();
    ModelJson::Read(j, "bonusLevelId", m.bonusLevelId);
    ModelJson::Read(j, "useMaxrLayer", m.useMaxrLayer);
}

}  // namespace DrelkGame
