/*
 * Gives the saved record its index arithmetic and its JSON form, with chain steps wrapped,
 * milestone lookups clamped and both counters checked before any field is written.
 */
#include "events/treasure/EndlessTreasureData.h"

#include <algorithm>
#include <stdexcept>

namespace DrelkGame {

namespace {
// Needs a non-empty list: with none the upper bound would be -1, below the lower, so both callers
// test for that first.
size_t Clamped(const std::vector<bool>& list, int index) {
    return static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
}
}  // namespace

bool EndlessTreasureData::IsMilestoneClaimed(int index) const {
    return !milestoneClaimed.empty() && milestoneClaimed[Clamped(milestoneClaimed, index)];
}

void EndlessTreasureData::SetMilestoneClaimed(int index, bool value) {
    if (!milestoneClaimed.empty()) milestoneClaimed[Clamped(milestoneClaimed, index)] = value;
}

int EndlessTreasureData::GetChainIndex(int offset) const {
    // Added in 64 bits so the sum cannot overflow: position 8 and offset 2 give 10 % 9 = 1, and a
    // negative remainder is raised by 9.
    const int64_t i = (static_cast<int64_t>(offset) + chainPosition) % ChainLength;
    return static_cast<int>(i < 0 ? i + ChainLength : i);
}

std::string EndlessTreasureData::ToJson() const {
    nlohmann::ordered_json j;
    j["collectedCount"] = collectedCount;
    j["milestoneClaimed"] = milestoneClaimed;
    j["chainPosition"] = chainPosition;
    j["cycleStartTicks"] = cycleStartTicks;
    return j.dump();
}

void from_json(const nlohmann::json& j, EndlessTreasureData& d) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
    // Read as 64-bit so that a number too large for int32_t is refused below, not narrowed.
    auto count = j.at("collectedCount").get<int64_t>();
    auto position = j.at("chainPosition").get<int64_t>();
    if (count < 0 || count > INT32_MAX || position < 0 || position > INT32_MAX)
        throw std::out_of_range("a count out of range");
    d.collectedCount = static_cast<int32_t>(count);
    d.chainPosition = static_cast<int32_t>(position);
    d.milestoneClaimed = j.at("milestoneClaimed").get<std::vector<bool>>();
    d.cycleStartTicks = j.at("cycleStartTicks").get<int64_t>();
}

}  // namespace DrelkGame
