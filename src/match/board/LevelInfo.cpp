/*
 * Reads a level from JSON, writes it back and checks that it can be played. FromJson looks only at
 * form: the size bounds, the value types and the int range. Validate then checks the meaning of
 * the numbers, so a level that parsed may still be refused. Both stop at the first problem and
 * report that one alone.
 */
#include "match/board/LevelInfo.h"

#include <cstdint>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"

namespace DrelkGame {

namespace {

// An integer that fits an int: 4294967446 must not wrap into column 150.
bool FitsInt(const nlohmann::json& v) {
    // The JSON library keeps non-negative numbers as unsigned, so these are compared as uint64_t
    // first; read as int64_t, a value above its maximum would turn negative. The signed test below
    // is left with the negative numbers.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const int64_t n = v.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// A missing or null list counts as success and leaves `out` as it was; the length check in
// Validate then catches a missing x, y, z or map.
bool ReadList(const nlohmann::json& j, const char* key, std::vector<int>& out, std::string* error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;  // missing lists stay empty
    if (!it->is_array()) {
        if (error) *error = std::string("\"") + key + "\" is not a list";
        return false;
    }
    out.clear();
    out.reserve(it->size());
    for (const auto& v : *it) {
        if (!v.is_number_integer()) {
            if (error) *error = std::string("\"") + key + "\" holds a value that is not an integer";
            return false;
        }
        if (!FitsInt(v)) {
            if (error) *error = std::string("\"") + key + "\" holds an integer too large for a board";
            return false;
        }
        out.push_back(v.get<int>());
    }
    return true;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::optional<LevelInfo> LevelInfo::FromJson(std::string_view text, std::string* error) {
    static const Engine::JsonBounds kBounds{kMaxFileBytes, kMaxDepth, kMaxValues};
    std::string why;
    nlohmann::json j = kBounds.Parse(text, &why);
    // The parser reports failure through a discarded value, so this test comes before any other
    // use of `j`.
    if (j.is_discarded()) {
        SetError(error, "the level file " + why);
        return std::nullopt;
    }
    if (!j.is_object()) {
        SetError(error, "not a JSON object");
        return std::nullopt;
    }
    LevelInfo info;
    if (!ReadList(j, "x", info.x, error) || !ReadList(j, "y", info.y, error) ||
        !ReadList(j, "z", info.z, error) || !ReadList(j, "map", info.map, error) ||
        !ReadList(j, "randomType", info.randomType, error))
        return std::nullopt;
    // A missing position keeps the default 0, but unlike the lists an explicit null is refused.
    if (auto it = j.find("position"); it != j.end()) {
        if (!it->is_number_integer() || !FitsInt(*it)) {
            SetError(error, "\"position\" is not an integer that fits");
            return std::nullopt;
        }
        info.position = it->get<int>();
    }
    return info;
}

std::string LevelInfo::ToJson() const {
    nlohmann::json j = {
        {"x", x}, {"y", y}, {"z", z}, {"map", map}, {"randomType", randomType}, {"position", position}};
    return j.dump();
}

bool LevelInfo::Validate(std::string* error) const {
    const size_t n = map.size();
    if (n == 0) return SetError(error, "the level has no tiles"), false;
    if (n > static_cast<size_t>(kMaxTiles))
        return SetError(error, std::to_string(n) + " tiles, more than " + std::to_string(kMaxTiles)), false;
    // This must come before the loop, which indexes all four lists with the same i.
    if (x.size() != n || y.size() != n || z.size() != n)
        return SetError(error, "the lists x, y, z and map differ in length"), false;
    if (position < 0 || position > 2) return SetError(error, "position is not 0, 1 or 2"), false;
    int emptyCount = 0;
    std::map<int, int> fixedCounts;
    for (size_t i = 0; i < n; ++i) {
        const std::string at = " at tile " + std::to_string(i);
        // The sign needs its own test because division truncates towards zero: -50 / 100 is 0 and
        // would pass as column 0. At the other end 899 is column 8 and passes, while 900 is column
        // 9 and fails.
        if (x[i] < 0 || x[i] / 100 >= kGridSize) return SetError(error, "column off the grid" + at), false;
        if (z[i] < 0 || z[i] / 100 >= kGridSize) return SetError(error, "row off the grid" + at), false;
        if (y[i] < 0) return SetError(error, "negative layer" + at), false;
        if (y[i] >= kMaxLayers) return SetError(error, "layer above the editor's 30" + at), false;
        if (map[i] == kRandomSlot) {
            ++emptyCount;
        } else if (map[i] < 0 || map[i] >= kFaceCount) {
            return SetError(error, "face without a sprite" + at), false;
        } else {
            ++fixedCounts[map[i]];
        }
    }
    // These are face ids from 1 to 40, while `map` holds indexes from 0 to 39, hence the different
    // limits.
    for (int f : randomType)
        if (f < 1 || f > kFaceCount) return SetError(error, "random face id without a sprite"), false;
    int completion = 0;
    // Slots each fixed face needs to reach a multiple of three: a count of 4 needs (3 - 1) % 3 =
    // 2. The outer % 3 turns the 3 that a count of 6 would give into 0.
    for (const auto& [face, count] : fixedCounts) completion += (3 - count % 3) % 3;
    if (completion > emptyCount)
        return SetError(error, "too few random slots to complete the fixed faces to threes"), false;
    // With fixed counts 4 and 6 and five random slots, completion takes 2 and the 3 left make one
    // triple.
    const int left = emptyCount - completion;
    if (left % 3 != 0) return SetError(error, "random slots that do not make whole triples"), false;
    // An empty randomType is accepted when completing the fixed faces uses up every random slot.
    if (left > 0 && randomType.empty())
        return SetError(error, "random slots to fill but no random faces"), false;
    return true;
}

}  // namespace DrelkGame
