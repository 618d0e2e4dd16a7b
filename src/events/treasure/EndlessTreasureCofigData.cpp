/*
 * Holds the treasure's packs and thresholds as position-indexed lists, and converts pack rewards
 * between text and data. Constructing a pack parses its "item:number" pieces, GetRewardStr writes
 * them back, and the getters clamp the position so that one out of range gives the nearest end.
 */
#include "events/treasure/EndlessTreasureCofigData.h"

#include <algorithm>
#include <sstream>

#include "engine/log/Log.h"

namespace DrelkGame {

namespace {

// The whole text must be a number within int32. "12a" gives 0 because only two of its three
// characters are used, and empty text gives 0 through the exception.
int32_t ReadInt(const std::string& text) {
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return 0;
        return static_cast<int32_t>(v);
    } catch (const std::exception&) {
        return 0;
    }
}

template <class T>
const T& At(const std::vector<T>& list, int position) {
    // With three entries, -1 reads the first and 7 the last. The list must not be empty, as there
    // is then no valid range to clamp to.
    return list[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

EndlessTreasureItemData::EndlessTreasureItemData(int32_t id, const std::string& rewardStr) : TreasureID(id) {
    std::stringstream pieces(rewardStr);
    std::string piece;
    bool any = false;
    while (std::getline(pieces, piece, ',')) {
        any = true;
        // Only the first colon splits: "5:6:7" gives item 5, and its number "6:7" reads as 0.
        const size_t colon = piece.find(':');
        if (colon == std::string::npos) {
            // A piece without ":" is no reward: refused with a line, the rest of the pack stays.
            if (!piece.empty())
                Engine::Log::Error("EndlessTreasure: a reward piece without ':' is refused: " + piece);
            // A gap between commas keeps its place as a zero entry: "1:2,,3:4" gives three. A
            // trailing comma adds none, since getline yields no piece after it.
            if (piece.empty()) RewardDatas.push_back({0, 0});
            continue;
        }
        RewardDatas.push_back({ReadInt(piece.substr(0, colon)), ReadInt(piece.substr(colon + 1))});
    }
    // Empty text yields no piece at all, so it gets one zero entry and prints as "0:0".
    if (!any) RewardDatas.push_back({0, 0});
}

std::string EndlessTreasureItemData::GetRewardStr() const {
    std::string out;
    for (const auto& r : RewardDatas) {
        // Testing out is enough to place commas, as each entry writes at least three characters.
        if (!out.empty()) out += ",";
        out += std::to_string(r.ItemID) + ":" + std::to_string(r.ItemNumber);
    }
    return out;
}

EndlessTreasureCofigData EndlessTreasureCofigData::BuiltIn() {
    EndlessTreasureCofigData c;
    c.OnceTreasureNeedConfig = {6, 12, 21};
    c.OnceTreasureConfig = {
        {-1, "3:400,1002:1,1003:1"}, {-1, "3:800,1002:3,1003:3"}, {-1, "3:1000,1002:5,1003:5"}};
    c.LoopTreasureConfig = {{-1, "2:100"},        {-1, "2:100,1001:1"},        {44, ""},
                            {-1, "2:100,1001:1"}, {-1, "2:100,1005:1,1003:1"}, {45, ""},
                            {-1, "2:100,1001:1"}, {-1, "2:100,1004:1"},        {46, ""}};
    return c;
}

int32_t EndlessTreasureCofigData::GetOnceTreasureNeedConfig(int position) const {
    return At(OnceTreasureNeedConfig, position);
}
const EndlessTreasureItemData& EndlessTreasureCofigData::GetOnceTreasureConfig(int position) const {
    return At(OnceTreasureConfig, position);
}
const EndlessTreasureItemData& EndlessTreasureCofigData::GetLoopTreasureConfig(int position) const {
    return At(LoopTreasureConfig, position);
}

std::string EndlessTreasureCofigData::ToString() const {
    std::string s = "EndlessTreasureCofigData\n";
    // No line break follows the numbers, so the next heading shares their line: "6 12 21
    // OnceTreasureConfig".
    for (int32_t g : OnceTreasureNeedConfig) s += std::to_string(g) + " ";
    s += "OnceTreasureConfig\n";
    for (const auto& i : OnceTreasureConfig)
        s += std::to_string(i.TreasureID) + "===>" + i.GetRewardStr() + "\n";
    s += "LoopTreasureConfig\n";
    for (const auto& i : LoopTreasureConfig)
        s += std::to_string(i.TreasureID) + "===>" + i.GetRewardStr() + "\n";
    return s;
}

}  // namespace DrelkGame
