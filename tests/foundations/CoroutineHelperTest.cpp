/*
 * Checks that delayed actions run once, in order of due time and on scaled game time. The tests
 * queue actions on the shared CoroutineHelper and then step the engine's frames by hand, since
 * nothing runs inside the queuing call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;

class CoroutineHelperTest : public FoundationsTest {};

TEST_F(CoroutineHelperTest, RunsEachActionOnceAfterItsDelayInOrderOfDue) {
    // With steps of 0.1 s, the 20 frames below cover 2 s, well past the longest delay.
    Engine::Runtime::SetManualStep(0.1);
    std::vector<std::string> ran;
    std::vector<double> at;
    auto note = [&](const char* name) {
        // name is copied because the parameter is gone once note returns; the vectors outlive the
        // closures and are held by reference.
        return [&, name] {
            ran.push_back(name);
            at.push_back(Engine::Time::timeAsDouble());
        };
    };
    CoroutineHelper::Instance()->DoActionDelay(1.0f, note("1s"));
    CoroutineHelper::Instance()->DoActionDelay(0.5f, note("0.5s"));
    CoroutineHelper::Instance()->DoActionDelay(0.0f, note("0s"));
    CoroutineHelper::Instance()->DoActionDelay(0.2f, nullptr);  // waits, then does nothing
    EXPECT_TRUE(ran.empty());                                   // never within the call
    Engine::SceneManager::LoadScene("Other");                   // the host survives scene changes
    Engine::Runtime::RunFrames(20);
    ASSERT_EQ(ran, (std::vector<std::string>{"0s", "0.5s", "1s"}));
    EXPECT_GE(at[1], 0.5 - 1e-9);
    // An action runs on the first frame at or after its due time, so it is at most one step late.
    EXPECT_LT(at[1], 0.5 + 0.1 + 1e-9);
    EXPECT_GE(at[2], 1.0 - 1e-9);
    EXPECT_EQ(CoroutineHelper::Instance()->runningCoroutines(), 0u);
}

TEST_F(CoroutineHelperTest, FrozenTimeHoldsTheAction) {
    int calls = 0;
    CoroutineHelper::Instance()->DoActionDelay(0.5f, [&] { ++calls; });
    // At scale 0 the frames pass but game time stands still, so the 0.5 s wait makes no progress.
    Engine::Time::SetTimeScale(0.0f);
    Engine::Runtime::RunFrames(100);
    EXPECT_EQ(calls, 0);
    Engine::Time::SetTimeScale(1.0f);
    Engine::Runtime::RunFrames(30);
    EXPECT_EQ(calls, 1);
}
