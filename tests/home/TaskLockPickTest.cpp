/*
 * Tests how a look to lock is picked, by a seeded draw or by a fixed choice. The choice is static
 * state that outlives a test, so the fixture clears it after each one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "home/tasks/TaskLockPick.h"

using namespace DrelkGame;

namespace {

struct TaskLockPickTest : ::testing::Test {
    void TearDown() override { TaskLockPick::SetFixed(std::nullopt); }
};

TEST_F(TaskLockPickTest, ASeedRepeatsItsPicksAndEveryLookCanBePicked) {
    auto draw = [](uint32_t seed) {
        TaskLockPick::Seed(seed);
        std::vector<int> picks;
        for (int i = 0; i < 60; ++i) picks.push_back(TaskLockPick::Pick(3));
        return picks;
    };
    const std::vector<int> first = draw(7);
    // Seeding again with 7 has to restart the same sequence of sixty picks.
    EXPECT_EQ(draw(7), first);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2}));
}

TEST_F(TaskLockPickTest, AFixedPickIsKeptWithinTheLooksAndNoneLocksNothing) {
    struct Case {
        std::optional<int> fixed;
        int count, pick;
    } cases[] = {
        {1, 2, 1}, {5, 2, 1}, {TaskLockPick::kNone, 3, TaskLockPick::kNone}, {0, 0, TaskLockPick::kNone}};
    // A fixed 5 with two looks is held to the last index, 1; with no looks even a fixed 0 gives
    // kNone.
    for (const Case& c : cases) {
        TaskLockPick::SetFixed(c.fixed);
        EXPECT_EQ(TaskLockPick::Pick(c.count), c.pick) << c.count;
    }
    TaskLockPick::Seed(3);
    EXPECT_NE(TaskLockPick::Pick(1), TaskLockPick::kNone) << "a seed draws again";
}

}  // namespace
