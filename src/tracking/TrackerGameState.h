#pragma once
// What the tracker reads of the game above it: the player's story-line history length, the story
// position, the shop row of a purchase id, the lifetime day and the running procedure's name. The
// boot registers the answers at start-up; before that each reads as missing or 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace DrelkGame {

struct TrackedStoryPosition {
    int32_t chapter = 0;
    int32_t chapterId = 0;
    int32_t scene = 0;
    int32_t talk = 0;
    int32_t order = 0;
};

struct TrackedShopRow {
    int32_t id = 0;
    double price = 0;
    int32_t shopType = 0;
};

struct TrackerGameState {
    // Entries of the player's story-line history; none without a player proxy or model.
    std::function<std::optional<int32_t>()> storyLineHistoryCount;
    std::function<TrackedStoryPosition()> storyPosition;
    std::function<std::optional<TrackedShopRow>(const std::string& purchaseId)> shopRowByPurchaseId;
    std::function<int32_t()> lifetimeDay;
    // Class name of the game's current procedure; empty without a procedure component.
    std::function<std::string()> currentProcedureName;
    // The level id's stored fail count.
    std::function<int32_t(int32_t level)> levelFailTimes;

    static TrackerGameState& Get() {
        static TrackerGameState state;
        return state;
    }
};

}  // namespace DrelkGame
