#pragma once
// One level file: parallel lists, entry i of x, y, z and map is tile i. x and z are in hundredths
// of a cell (column x / 100, row z / 100, the remainders are offsets right and down), y is the
// layer from 0, map the face index (face id - 1) or -1 for a random slot, randomType the face ids
// random slots are filled from, position the difficulty (0 normal, 1 hard, 2 super hard).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DrelkGame {

class LevelInfo {
  public:
    static constexpr int kGridSize = 9;    // columns and rows 0 .. 8
    static constexpr int kFaceCount = 40;  // face ids 1 .. 40 have sprites
    // The editor's layers, and a tile count four times the largest shipped level's (150): a
    // bigger file would take minutes to enter the screen.
    static constexpr int kMaxLayers = 30;
    static constexpr int kMaxTiles = 600;
    static constexpr int kRandomSlot = -1;
    // A level pack may come from a download: the text is held to these before it is read (a
    // full-size level is about 15 KB, six lists of 600 numbers at most).
    static constexpr size_t kMaxFileBytes = 256 * 1024;
    static constexpr int kMaxDepth = 2;
    static constexpr size_t kMaxValues = 6 * kMaxTiles + 16;

    std::vector<int> x;
    std::vector<int> y;
    std::vector<int> z;
    std::vector<int> map;
    std::vector<int> randomType;
    int position = 0;

    size_t TileCount() const { return map.size(); }

    // Parses a level file. Text that is not a JSON object, past the bounds above, or lists that
    // hold other than integers, give none and the reason in `error`. It does not validate (see Validate).
    static std::optional<LevelInfo> FromJson(std::string_view text, std::string* error = nullptr);
    std::string ToJson() const;

    // Whether the level can be played to an empty board: the four lists of one length and not
    // empty, every column and row on the grid, layers from 0, a known position, face ids with
    // sprites, enough random slots to complete every fixed face to a multiple of three and to
    // leave whole triples, and random faces to draw those triples from. The reason in `error`.
    bool Validate(std::string* error = nullptr) const;

    bool operator==(const LevelInfo&) const = default;
};

}  // namespace DrelkGame
