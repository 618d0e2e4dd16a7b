#pragma once
// The endless treasure's saved record, written whole as JSON: the packs collected in the cycle,
// the milestone packs claimed, the chain steps taken and the cycle's start (local ticks).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace DrelkGame {

struct EndlessTreasureData {
    static constexpr int ChainLength = 9;

    int32_t collectedCount = 0;
    std::vector<bool> milestoneClaimed{false, false, false};
    int32_t chainPosition = 0;
    int64_t cycleStartTicks = 0;

    bool IsMilestoneClaimed(int index) const;
    void SetMilestoneClaimed(int index, bool value);
    int GetChainIndex(int offset) const;
    // Compact, every field, in the order above.
    std::string ToJson() const;
};

// Throws on a record that is not this shape.
void from_json(const nlohmann::json& j, EndlessTreasureData& d);

}  // namespace DrelkGame
