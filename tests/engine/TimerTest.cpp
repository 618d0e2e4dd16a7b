/*
 * Drives timers with hand-stepped frames of 0.25 s and checks when their callbacks run. The first
 * frame after a timer starts gives it a zero step, so a 1 s timer fires in the fifth frame, not
 * the fourth, and the frame counts after a start include that extra one. Callbacks write into
 * locals captured by reference, which the tests compare with exact times and counts. Game timers
 * follow the time scale, real-time ones do not, and a timer with an owner ends with it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Timer.h"
#include "engine/tween/FrameSystems.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TimerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 0.25 is exact in binary, so summed times can be compared with == and no timer lands just
        // short of its period.
        Runtime::SetManualStep(0.25);
    }
    float Now() const { return Time::time() - 0.25f; }  // 0 in the first frame
};

TEST_F(TimerTest, OneShotReportsProgressAndFiresOnce) {
    std::vector<float> elapsed;
    std::vector<float> firedAt;
    Timer t = Timer::Start(1, [&] { firedAt.push_back(Now()); },
                           {.onUpdate = [&](float e) { elapsed.push_back(e); }});
    Frames(3);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(t.Remaining(), 0.5f);
    Frames(5);
    // Both ends are reported: 0 by the zero step and 1 in the frame that also completes the timer.
    // The three frames after that add nothing.
    EXPECT_EQ(elapsed, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(firedAt, (std::vector<float>{1.0f}));
    EXPECT_TRUE(t.IsDone());
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(Timer::RunningCount(), 0);
    t.Cancel();  // harmless on a finished timer
    EXPECT_FALSE(t.IsCancelled());
}

TEST_F(TimerTest, LoopingFiresEveryPeriodAndAtMostOnceAFrame) {
    std::vector<float> firedAt;
    Timer t = Timer::Start(0.5f, [&] { firedAt.push_back(Now()); }, {.looped = true});
    Frames(10);  // 0 .. 2.25
    EXPECT_EQ(firedAt, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f}));
    EXPECT_FALSE(t.IsDone());
    t.Cancel();
    Frames(4);
    EXPECT_EQ(firedAt.size(), 4u);
    EXPECT_TRUE(t.IsCancelled());

    // A 1.6 s real-time stall over a 0.5 s period fires once and keeps 0.1 s.
    int fires = 0;
    Timer r = Timer::Start(0.5f, [&] { ++fires; }, {.looped = true, .realTime = true});
    Frames(1);
    Runtime::SetManualStep(1.6);
    Frames(1);
    // 1.6 s holds three whole periods, yet the callback runs once; 1.6 - 3 * 0.5 leaves the 0.1 s.
    EXPECT_EQ(fires, 1);
    EXPECT_NEAR(r.Elapsed(), 0.1f, 1e-5);
}

TEST_F(TimerTest, GameTimersStopAtTimeScaleZeroRealTimersGoOn) {
    int game = 0, real = 0;
    Timer::Start(0.5f, [&] { ++game; });
    Timer::Start(0.5f, [&] { ++real; }, {.realTime = true});
    Time::SetTimeScale(0);
    Frames(6);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // Two frames are enough because the game timer took its zero step while time stood still:
    // 0.25, then 0.5.
    Frames(2);
    EXPECT_EQ(game, 1);
}

TEST_F(TimerTest, DroppedSilentlyWithTheOwner) {
    GameObject* owner = GameObject::Create("scene");
    int calls = 0;
    Timer looped = Timer::Start(0.25f, [&] { ++calls; },
                                {.looped = true, .owner = owner, .onUpdate = [&](float) { ++calls; }});
    Timer later = Timer::After(owner, 5, [&] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 3);  // two updates, one completion
    Object::DestroyImmediate(owner);
    EXPECT_TRUE(looped.IsCancelled());
    EXPECT_TRUE(later.IsCancelled());
    // 30 frames are 7.5 s, well past the 5 s at which the second timer was due.
    Frames(30);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Timer::RunningCount(), 0);

    // Destroyed by its own callback: nothing more runs for it, in that frame or later.
    GameObject* self = GameObject::Create("self");
    int afterDeath = 0;
    Timer::Start(0.25f, [&] { ++afterDeath; }, {.owner = self, .onUpdate = [&](float e) {
                                                    // The e > 0 test lets the zero step pass, so the
                                                    // owner dies in the update at 0.25 s, just ahead of
                                                    // the completion due in the same frame.
                                                    if (e > 0) Object::DestroyImmediate(self);
                                                }});
    Frames(3);
    EXPECT_EQ(afterDeath, 0);
}

TEST_F(TimerTest, PauseResumeCancelAndCallbacksStartingTimers) {
    int fired = 0;
    Timer t = Timer::Start(1, [&] { ++fired; });
    Frames(2);
    t.Pause();
    Frames(8);
    EXPECT_FLOAT_EQ(t.Remaining(), 0.75f);
    t.Resume();
    // Resume brings no new zero step: 0.5, 0.75 and 1 follow on from the 0.25 held during the
    // pause.
    Frames(3);
    EXPECT_EQ(fired, 1);

    // A zero-second timer started from a callback fires in the same pass.
    std::vector<std::string> order;
    Timer::Start(0.25f, [&] {
        order.push_back("outer");
        Timer::After(nullptr, 0, [&] { order.push_back("inner"); });
    });
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));

    int a = 0, b = 0;
    Timer::Start(0.25f, [&] { ++a; }, {.looped = true});
    Timer::Start(0.25f, [&] { ++b; }, {.looped = true});
    Frames(2);
    Timer::PauseAll();
    Frames(4);
    Timer::ResumeAll();
    Frames(1);
    EXPECT_EQ(a, 2);
    Timer::CancelAll();
    Frames(4);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndCancelsItsTimer) {
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    int others = 0;
    Timer bad = Timer::Start(0.25f, [] { throw std::runtime_error("kaput"); }, {.looped = true});
    Timer::Start(0.25f, [&] { ++others; }, {.looped = true});
    Frames(5);
    // The sink holds a reference to the local list, so it goes before the ASSERT below can leave
    // the test early.
    Log::RemoveSink(sink);
    EXPECT_TRUE(bad.IsCancelled());
    // The frames at 0.25, 0.5, 0.75 and 1 each fire once; the throw in the first must not hold
    // back the other timer.
    EXPECT_EQ(others, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kaput"), std::string::npos);
}

// A window with nothing moving sleeps until the nearest timer acts: the game time left scaled to
// real time, now for a fresh timer or one reporting progress, never for a paused one.
TEST_F(TimerTest, TheLoopMaySleepUntilTheNearestTimerActs) {
    EXPECT_EQ(SecondsToNextTimer(), std::numeric_limits<double>::infinity());
    Timer game = Timer::Start(2, [] {});
    EXPECT_EQ(SecondsToNextTimer(), 0);  // its first step is still to come
    Frames(1);
    EXPECT_DOUBLE_EQ(SecondsToNextTimer(), 2);
    Timer::Start(3, [] {}, {.realTime = true});
    Frames(1);
    EXPECT_DOUBLE_EQ(SecondsToNextTimer(), 1.75);
    Time::SetTimeScale(0.5);
    // 1.75 s of game time at half speed is 3.5 s of real time, later than the 3 s timer.
    EXPECT_DOUBLE_EQ(SecondsToNextTimer(), 3);  // the real-time one: game time runs at half speed
    Time::SetTimeScale(1);
    game.Pause();
    EXPECT_DOUBLE_EQ(SecondsToNextTimer(), 3);
    Timer::Start(5, [] {}, {.onUpdate = [](float) {}});
    Frames(1);
    // A timer with onUpdate has something to report each frame, so its 5 s length does not matter
    // here.
    EXPECT_EQ(SecondsToNextTimer(), 0);
}

}  // namespace
