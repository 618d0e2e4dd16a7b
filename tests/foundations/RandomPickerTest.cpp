/*
 * Checks weighted picking, both for a given draw and with the engine's shared random stream.
 * ItemForDraw walks the list adding up weights and takes the first item whose running total is at
 * least the draw. PickWeighted makes the draw itself, so its results can be predicted by a second
 * generator started from the same state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/math/Random.h"
#include "foundations/math/RandomPicker.h"

using namespace DrelkGame;

namespace {
enum class Booster { None, Undo, Shuffle, Magnet, Hint, Slot };
}

TEST(RandomPickerTest, EachDrawSelectsItsWeightRange) {
    const std::vector<Booster> list = {Booster::Undo, Booster::Shuffle, Booster::Magnet, Booster::Hint,
                                       Booster::Slot};
    const std::map<Booster, int> weights = {{Booster::Undo, 10},
                                            {Booster::Shuffle, 10},
                                            {Booster::Magnet, 30},
                                            {Booster::Hint, 30},
                                            {Booster::Slot, 30}};
    // Both ends are inclusive.
    struct Range {
        int first, last;
        Booster item;
    };
    // The running totals are 10, 20, 50, 80 and 110. A draw equal to a total still belongs to that
    // item, so 10 gives Undo and 11 is the first to give Shuffle. The last range ends at 109, one
    // below the sum.
    const Range ranges[] = {{0, 10, Booster::Undo},
                            {11, 20, Booster::Shuffle},
                            {21, 50, Booster::Magnet},
                            {51, 80, Booster::Hint},
                            {81, 109, Booster::Slot}};
    for (const Range& r : ranges)
        for (int draw = r.first; draw <= r.last; ++draw)
            EXPECT_EQ(RandomPicker::ItemForDraw(list, weights, draw), r.item) << "r = " << draw;
}

TEST(RandomPickerTest, EdgeWeights) {
    std::unordered_map<std::string, int> w = {{"a", 1}, {"b", 1}, {"zero", 0}, {"c", 2}};
    using L = std::vector<std::string>;
    for (int r : {0, 1}) EXPECT_EQ(RandomPicker::ItemForDraw(L{"a", "b"}, w, r), "a");
    // The total after "zero" is 0, and a draw of 0 already reaches it.
    EXPECT_EQ(RandomPicker::ItemForDraw(L{"zero", "c"}, w, 0),
              "zero");  // a leading zero weight still wins r = 0
    for (int r : {0, 1})
        EXPECT_EQ(RandomPicker::ItemForDraw(L{"c", "zero"}, w, r), "c");  // a later one never
    // The same item twice gets both entries' chances.
    EXPECT_EQ(RandomPicker::ItemForDraw(L{"a", "c", "a"}, w, 4), "a");
    Engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomPicker::PickWeighted(L{"c"}, w), "c");
    EXPECT_EQ(RandomPicker::PickWeighted(L{}, w), "");  // outside the contract: a logged empty answer
}

TEST(RandomPickerTest, PicksWithTheSharedStream) {
    const std::vector<int> list = {1, 2, 3};
    const std::map<int, int> weights = {{1, 5}, {2, 0}, {3, 20}};
    Engine::Random::InitState(1234);
    // Copies the shared state after seeding, without advancing the shared stream.
    Engine::RandomGenerator mirror;
    mirror.SetState(Engine::Random::state());
    std::map<int, int> seen;
    for (int i = 0; i < 200; ++i) {
        // Takes one draw per pick, so both streams stay in step only while PickWeighted also takes
        // exactly one. The bound 25 is the sum 5 + 0 + 20.
        int expected = RandomPicker::ItemForDraw(list, weights, mirror.Range(0, 25));
        int picked = RandomPicker::PickWeighted(list, weights);
        EXPECT_EQ(picked, expected);
        ++seen[picked];
    }
    // Item 2 leaves the running total at 5, so any draw that reaches it has already been won by
    // item 1.
    EXPECT_EQ(seen.count(2), 0u);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], seen[1]);
}
