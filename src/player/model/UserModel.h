#pragma once
// The player's saved record, as far as the game shell reads it so far: currencies, lives, the
// story position and the scene the game starts in, the guide progress and the account login.
// Saved under "UserProxy", one JSON member per field, named as the field; enums as integers.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct UserModel {
    enum class Status : int32_t { DressUp = 0, Story = 1 };

    int32_t CoinCount = 0;
    int32_t SliverCoinCount = 0;
    int32_t CrystalCount = 0;
    int32_t DiamondCount = 0;
    int32_t MoneyCount = 0;
    int32_t LiveCount = 0;
    // A tile level was started and a life is owed if it is lost or left.
    bool ReadyToMinusLive = false;
    // The current story chapter; 0 before the first.
    int32_t ChapterID = 0;
    Status status = Status::DressUp;
    int32_t newUserGuideStatus = 0;
    bool IsReachAllStroyEnd = false;
    // Empty when not signed in.
    std::string loginUserID;
    // Chapters entered, in order (a save may hold null: read as empty).
    std::vector<int32_t> StroyLineHistroy;
    // The chapters of the player's story line, in order.
    std::vector<int32_t> StoryLineConfig;

    bool operator==(const UserModel&) const = default;
};

inline void to_json(nlohmann::json& j, const UserModel& m) {
    j = nlohmann::json{{"CoinCount", m.CoinCount},
                       {"SliverCoinCount", m.SliverCoinCount},
                       {"CrystalCount", m.CrystalCount},
                       {"DiamondCount", m.DiamondCount},
                       {"MoneyCount", m.MoneyCount},
                       {"LiveCount", m.LiveCount},
                       {"ReadyToMinusLive", m.ReadyToMinusLive},
                       {"ChapterID", m.ChapterID},
                       {"status", static_cast<int32_t>(m.status)},
                       {"newUserGuideStatus", m.newUserGuideStatus},
                       {"IsReachAllStroyEnd", m.IsReachAllStroyEnd},
                       {"loginUserID", m.loginUserID},
                       {"StroyLineHistroy", m.StroyLineHistroy},
                       {"StoryLineConfig", m.StoryLineConfig}};
}

inline void from_json(const nlohmann::json& j, UserModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "CoinCount", m.CoinCount);
    ModelJson::Read(j, "SliverCoinCount", m.SliverCoinCount);
    ModelJson::Read(j, "CrystalCount", m.CrystalCount);
    ModelJson::Read(j, "DiamondCount", m.DiamondCount);
    ModelJson::Read(j, "MoneyCount", m.MoneyCount);
    ModelJson::Read(j, "LiveCount", m.LiveCount);
    ModelJson::Read(j, "ReadyToMinusLive", m.ReadyToMinusLive);
    ModelJson::Read(j, "ChapterID", m.ChapterID);
    int32_t status = static_cast<int32_t>(m.status);
    ModelJson::Read(j, "status", status);
    m.status = static_cast<UserModel::Status>(status);
    ModelJson::Read(j, "newUserGuideStatus", m.newUserGuideStatus);
    ModelJson::Read(j, "IsReachAllStroyEnd", m.IsReachAllStroyEnd);
    ModelJson::Read(j, "loginUserID", m.loginUserID);
    ModelJson::Read(j, "StroyLineHistroy", m.StroyLineHistroy);
    ModelJson::Read(j, "StoryLineConfig", m.StoryLineConfig);
}

}  // namespace DrelkGame
