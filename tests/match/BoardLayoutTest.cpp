// Level files, where tiles stand, which are free, and their draw order.
#include <gtest/gtest.h>

#include "match/board/BoardLayout.h"
#include "match/board/LevelInfo.h"

namespace {

using DrelkGame::BoardLayout;
using DrelkGame::LevelInfo;

// Checks the board's arithmetic and the level format on plain values, with no scene or clock. In
// level coordinates 100 is one tile: x gives the column, z the row and y the layer, and
// BoardLayout turns them into positions, cover, draw order and camera size. LevelInfo holds one
// entry per tile in each of x, y, z and map. FromJson only decides whether a text can be read,
// while Validate judges separately whether the level can be played, so a level may pass the first
// and fail the second.
TEST(BoardLayoutTest, GridAndTilePositions) {
    BoardLayout layout;  // 9 x 9, tiles 1.45 x 1.4, no spacing, centred on y 0
    auto grid = layout.BuildGrid();
    ASSERT_EQ(grid.size(), 81u);
    // The index is column * 9 + row. Column 4 is the middle one, so its x is 0; column 0 lies four
    // tiles to the left, 4 * 1.45 = 5.8, and row 0 four tiles up, 4 * 1.4 = 5.6.
    EXPECT_NEAR(grid[4 * 9 + 0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(grid[0].x, -5.8f, 1e-5f);
    EXPECT_NEAR(grid[0].y, 5.6f, 1e-5f);  // row 0 at the top
    EXPECT_NEAR(grid[8].y, -5.6f, 1e-5f);
    // x 150, z 250: column 1, row 2, half a tile right and half a tile down.
    auto p = layout.TilePosition(150, 250);
    EXPECT_NEAR(p.x, grid[1 * 9 + 2].x + 0.725f, 1e-5f);
    EXPECT_NEAR(p.y, grid[1 * 9 + 2].y - 0.7f, 1e-5f);
    layout.centerY = 2.0f;
    // (400, 400) is the middle tile of the grid, so its height is centerY itself.
    EXPECT_NEAR(layout.TilePosition(400, 400).y, 2.0f, 1e-5f);
}

TEST(BoardLayoutTest, CoverRule) {
    // A layer-2 tile at (100, 300) under a layer-3 tile at (150, 300) is covered, at 151 it is not.
    EXPECT_TRUE(BoardLayout::Covers(3, 150, 300, 2, 100, 300));
    EXPECT_FALSE(BoardLayout::Covers(3, 151, 300, 2, 100, 300));
    EXPECT_TRUE(BoardLayout::Covers(3, 100, 350, 2, 100, 300));
    EXPECT_FALSE(BoardLayout::Covers(3, 100, 351, 2, 100, 300));
    // The limit of 50 is inclusive on both sides and may be reached on both axes at once.
    EXPECT_TRUE(BoardLayout::Covers(3, 50, 250, 2, 100, 300));
    // The same layer never covers, nor does a lower one.
    EXPECT_FALSE(BoardLayout::Covers(2, 100, 300, 2, 100, 300));
    EXPECT_FALSE(BoardLayout::Covers(1, 100, 300, 2, 100, 300));
}

TEST(BoardLayoutTest, DrawOrders) {
    // Both values fit 20 per layer plus 2 for each full 25 of z: 430 / 25 truncates to 17, and 3 *
    // 20 + 17 * 2 = 94.
    EXPECT_EQ(BoardLayout::BaseOrder(3, 430), 94);
    EXPECT_EQ(BoardLayout::BaseOrder(0, -30), -2);  // -30 / 25 truncates to -1
    // Of two overlapping tiles (rows at most 50 apart) the higher layer draws above; within a
    // layer a lower row draws above.
    EXPECT_GT(BoardLayout::BaseOrder(2, 300), BoardLayout::BaseOrder(1, 350));
    EXPECT_GT(BoardLayout::BaseOrder(2, 350), BoardLayout::BaseOrder(1, 300));
    EXPECT_GT(BoardLayout::BaseOrder(1, 150), BoardLayout::BaseOrder(1, 100));
}

TEST(BoardLayoutTest, CameraFit) {
    EXPECT_NEAR(BoardLayout::CameraSize(2400.0f / 1080.0f, false), 11.0f * 2400.0f / 1080.0f * 0.5f, 1e-4f);
    // The first argument is height over width. Here the tall-screen formula would give 11 * 1.78 *
    // 0.5 = 9.8, but the size does not go below 11. The wide factor 0.55 gives 10.8 and ends at 11
    // too.
    EXPECT_FLOAT_EQ(BoardLayout::CameraSize(1920.0f / 1080.0f, false), 11.0f);
    EXPECT_FLOAT_EQ(BoardLayout::CameraSize(1920.0f / 1080.0f, true), 11.0f);
    LevelInfo wide;
    wide.x = {100, 800};
    wide.z = {0, 0};
    wide.map = {0, 0};
    EXPECT_TRUE(BoardLayout::IsWideLevel(wide));  // columns 1 to 8
    EXPECT_NEAR(BoardLayout::CameraSize(2400.0f / 1080.0f, true), 11.0f * 2400.0f / 1080.0f * 0.55f, 1e-4f);
    wide.x = {100, 700};
    EXPECT_FALSE(BoardLayout::IsWideLevel(wide));
}

// A small playable level: three tiles of one face side by side on layer 0. The validation cases
// each start from a fresh copy and change one thing about it.
LevelInfo Triple() {
    LevelInfo l;
    l.x = {0, 100, 200};
    l.y = {0, 0, 0};
    l.z = {0, 0, 0};
    l.map = {4, 4, 4};
    return l;
}

TEST(LevelInfoTest, ReadsAndWritesTheFileFormat) {
    auto l = LevelInfo::FromJson(
        R"({"x":[0,100,200],"y":[0,0,1],"z":[0,50,0],"map":[-1,-1,-1],"randomType":[3],"position":1})");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->map, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(l->position, 1);
    // -1 marks a random slot. Three of them form a whole triple, and randomType offers a face to
    // fill it with.
    EXPECT_TRUE(l->Validate());
    auto again = LevelInfo::FromJson(l->ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *l);

    std::string error;
    EXPECT_FALSE(LevelInfo::FromJson("[1,2]", &error));
    EXPECT_FALSE(LevelInfo::FromJson("{\"x\": [1, \"a\"]}", &error));
    // The message has to name the list that held the wrong value. It is checked here because the
    // next call reuses the same string.
    EXPECT_NE(error.find("\"x\""), std::string::npos);
    EXPECT_FALSE(LevelInfo::FromJson("not json", &error));
    // Integers past an int are refused, never wrapped onto the board (4294967446 is column 150).
    for (const char* big : {R"({"x": [4294967446]})", R"({"y": [-2147483649]})",
                            R"({"position": 9223372036854775807})", R"({"z": [18446744073709551615]})"}) {
        // Cleared each time, so a message left by the previous text cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(LevelInfo::FromJson(big, &error)) << big;
        EXPECT_FALSE(error.empty()) << big;
    }
    // Both ends of the int range can be read although no board has such columns; that is for
    // Validate to refuse.
    EXPECT_TRUE(LevelInfo::FromJson(R"({"x": [2147483647, -2147483648]})"));

    // The file's bounds: size, nesting and the count of numbers; a level at the tile bound reads.
    auto list = [](size_t n) {
        std::string s = "[";
        for (size_t i = 0; i < n; ++i) s += i ? ",0" : "0";
        return s + "]";
    };
    const std::string full = "{\"x\":" + list(LevelInfo::kMaxTiles) + ",\"y\":" + list(LevelInfo::kMaxTiles) +
                             ",\"z\":" + list(LevelInfo::kMaxTiles) +
                             ",\"map\":" + list(LevelInfo::kMaxTiles) +
                             ",\"randomType\":" + list(LevelInfo::kMaxTiles) + ",\"position\":0}";
    EXPECT_TRUE(LevelInfo::FromJson(full, &error)) << error;
    // One list with too many numbers, one list inside another, and a tiny valid level padded with
    // spaces, which only the size limit can refuse.
    for (const std::string& past :
         {"{\"x\":" + list(LevelInfo::kMaxValues) + "}", std::string(R"({"x": [[0]]})"),
          "{\"x\":[0]," + std::string(LevelInfo::kMaxFileBytes, ' ') + "}"}) {
        error.clear();
        EXPECT_FALSE(LevelInfo::FromJson(past, &error)) << past.substr(0, 40);
        // rfind with position 0 matches only at the start, so this asks whether the message begins
        // with these words.
        EXPECT_EQ(error.rfind("the level file ", 0), 0u) << error;
    }
}

TEST(LevelInfoTest, ValidationRefusesWhatCannotBePlayed) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(LevelInfo&);
        bool valid;
    };
    const Case cases[] = {
        {"a plain triple", [](LevelInfo&) {}, true},
        {"lists of different lengths", [](LevelInfo& l) { l.z.pop_back(); }, false},
        {"no tiles", [](LevelInfo& l) { l = LevelInfo(); }, false},
        {"column 9", [](LevelInfo& l) { l.x[0] = 900; }, false},
        {"column 8 and a half", [](LevelInfo& l) { l.x[0] = 850; }, true},
        {"negative x", [](LevelInfo& l) { l.x[0] = -50; }, false},
        {"row 9", [](LevelInfo& l) { l.z[1] = 901; }, false},
        {"negative layer", [](LevelInfo& l) { l.y[2] = -1; }, false},
        {"position 3", [](LevelInfo& l) { l.position = 3; }, false},
        {"position -1", [](LevelInfo& l) { l.position = -1; }, false},
        {"face 41",
         [](LevelInfo& l) {
             l.map = {40, 40, 40};
         },
         false},
        {"face below -1",
         [](LevelInfo& l) {
             l.map = {-2, 4, 4};
         },
         false},
        {"a pair left alone",
         [](LevelInfo& l) {
             l.map = {4, 4, 5};
         },
         false},
        {"a pair and a random slot",
         [](LevelInfo& l) {
             // Valid without any random faces: the one random slot can take the third 4 and
             // complete the pair.
             l.map = {4, 4, -1};
         },
         true},
        {"random slots without random faces",
         [](LevelInfo& l) {
             l.map = {-1, -1, -1};
         },
         false},
        {"random slots with random faces",
         [](LevelInfo& l) {
             l.map = {-1, -1, -1};
             l.randomType = {7};
         },
         true},
        {"random face 0",
         [](LevelInfo& l) {
             l.map = {-1, -1, -1};
             l.randomType = {0};
         },
         false},
        {"the editor's top layer",
         [](LevelInfo& l) {
             l.y = {29, 29, 29};
         },
         true},
        {"a layer above the editor's",
         [](LevelInfo& l) {
             l.y = {30, 0, 0};
         },
         false},
        {"more tiles than any level the game plays",
         [](LevelInfo& l) {
             // The layers cycle through 0 to 29 and a random face is given, so neither of those
             // rules is what refuses the level.
             for (int i = 0; i < LevelInfo::kMaxTiles; ++i)
                 l.x.push_back(0), l.y.push_back(i % 30), l.z.push_back(0), l.map.push_back(-1);
             l.randomType = {3};
         },
         false},
        {"a random slot left over",
         [](LevelInfo& l) {
             // Four tiles cannot be split into triples: the three 4s are complete and the random
             // slot has no partners.
             l.x.push_back(300), l.y.push_back(0), l.z.push_back(0), l.map = {4, 4, 4, -1};
             l.randomType = {2};
         },
         false},
    };
    for (const auto& c : cases) {
        LevelInfo l = Triple();
        c.change(l);
        std::string error;
        EXPECT_EQ(l.Validate(&error), c.valid) << c.what << ": " << error;
        if (!c.valid) {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}

}  // namespace
