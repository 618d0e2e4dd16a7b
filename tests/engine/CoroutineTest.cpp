/*
 * Drives coroutines through a real component and checks when each step runs, what ends a coroutine
 * early and what the scheduler reports in between. Small coroutines at the top write to a log or a
 * flag owned by the test, and the tests start them on a host object and then advance frames or
 * seconds. Those coroutines hold references to the test's locals, so the locals must outlive every
 * step that can still run. Deferred calls made through Invoke and the scheduler's sleep estimate
 * are covered at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Log.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {
class Host : public MonoBehaviour {};

// Writes one entry per resume, so the log size tells how many steps have run: 1 after the start,
// then 2 and 3 after one frame each.
Coroutine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await WaitForSeconds(0.0f);
    log.push_back("second");
    co_await NextFrame();
    log.push_back("third");
}

Coroutine WaitGame(float s, bool& done) {
    co_await WaitForSeconds(s);
    done = true;
}

Coroutine WaitReal(float s, bool& done) {
    co_await WaitForSecondsRealtime(s);
    done = true;
}

Coroutine Inner(std::vector<std::string>& log) {
    log.push_back("inner-start");
    co_await NextFrame();
    log.push_back("inner-end");
}

Coroutine Outer(std::vector<std::string>& log) {
    log.push_back("outer-start");
    co_await Inner(log);
    log.push_back("outer-end");
}

// Suspends before it throws, so the exception comes up while the scheduler resumes it and not
// inside StartCoroutine. Setting reached first shows that the resume took place.
Coroutine Throws(int& reached) {
    co_await NextFrame();
    reached = 1;
    throw std::runtime_error("boom");
}

// Two levels above a failing step; each notes how far it got.
Coroutine Middle(std::vector<std::string>& log, int& reached) {
    log.push_back("middle-start");
    co_await Throws(reached);
    log.push_back("middle-end");
}
Coroutine Top(std::vector<std::string>& log, int& reached) {
    log.push_back("top-start");
    co_await Middle(log, reached);
    log.push_back("top-end");
}
// The awaiting side catches CoroutineChildFailed, not the runtime_error that the child threw.
Coroutine Recovers(std::vector<std::string>& log, int& reached) {
    try {
        co_await Throws(reached);
    } catch (const CoroutineChildFailed&) {
        log.push_back("caught");
    }
    // This wait stands after the handler because the language does not allow co_await inside a
    // catch block. It also shows that the coroutine can still suspend and resume after a failure.
    co_await NextFrame();
    log.push_back("went-on");
}
}  // namespace

// Gives each test a new host on its own object. The base SetUp runs before the object is created,
// and the fixture holds a plain pointer that it never deletes.
class CoroutineTest : public EngineTest {
  protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
};

TEST_F(CoroutineTest, FirstStepRunsInsideStartAndZeroWaitLastsOneFrame) {
    std::vector<std::string> log;
    auto h = host->StartCoroutine(Steps(log));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_TRUE(h.running());
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(h.running());
}

TEST_F(CoroutineTest, WaitForSecondsCountsGameTime) {
    bool done = false;
    host->StartCoroutine(WaitGame(0.5f, done));
    Runtime::RunSeconds(0.45);
    EXPECT_FALSE(done);
    // Brings the total to 0.55 s, past the 0.5 s wait, while the first check at 0.45 s falls short
    // of it.
    Runtime::RunSeconds(0.1);
    EXPECT_TRUE(done);
}

TEST_F(CoroutineTest, TimeScaleZeroHoldsGameWaitsButNotRealtimeWaits) {
    bool game = false, real = false;
    host->StartCoroutine(WaitGame(0.2f, game));
    host->StartCoroutine(WaitReal(0.2f, real));
    // The scale changes after both waits have begun, so a wait already under way has to follow it
    // too.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    Frames(12);
    EXPECT_TRUE(game);
}

TEST_F(CoroutineTest, DeactivationStopsCoroutinesButDisablingDoesNot) {
    bool a = false, b = false;
    host->StartCoroutine(WaitGame(0.1f, a));
    host->SetEnabled(false);
    Frames(10);
    EXPECT_TRUE(a);
    // Enabled again so that the second half tests deactivation alone.
    host->SetEnabled(true);
    host->StartCoroutine(WaitGame(0.1f, b));
    host->gameObject()->SetActive(false);
    // Checked without a frame in between: deactivation drops the coroutine at once, and activating
    // the object again below does not bring it back.
    EXPECT_EQ(host->runningCoroutines(), 0u);
    host->gameObject()->SetActive(true);
    Frames(10);
    EXPECT_FALSE(b);
}

TEST_F(CoroutineTest, InactiveObjectCannotStartOne) {
    host->gameObject()->SetActive(false);
    bool done = false;
    // The refusal shows as an invalid handle, not as an exception.
    EXPECT_FALSE(host->StartCoroutine(WaitGame(0.0f, done)).valid());
}

TEST_F(CoroutineTest, StopByHandleAndStopAll) {
    bool a = false, b = false;
    auto h = host->StartCoroutine(WaitGame(0.1f, a));
    host->StartCoroutine(WaitGame(0.1f, b));
    host->StopCoroutine(h);
    // Only the coroutine behind the handle is gone, and the count falls without waiting for a
    // frame.
    EXPECT_EQ(host->runningCoroutines(), 1u);
    host->StopAllCoroutines();
    Frames(10);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(CoroutineTest, DestroyingTheHostStopsIt) {
    bool done = false;
    host->StartCoroutine(WaitGame(0.1f, done));
    Object::Destroy(host->gameObject());
    Frames(10);
    EXPECT_FALSE(done);
    // Counts over the whole scheduler, so a coroutine left behind by the destroyed host would show
    // here.
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

TEST_F(CoroutineTest, NestedCoroutineRunsToItsEndBeforeTheCallerGoesOn) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start"}));
    // One frame adds two entries: the caller resumes in the same frame in which the inner
    // coroutine ends.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(CoroutineTest, ExceptionEndsOnlyThatCoroutine) {
    int reached = 0;
    bool other = false;
    std::vector<std::string> errors;
    // The message arrives as a view, so the sink copies it into a string it can keep.
    int sink = Log::AddSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) errors.emplace_back(m);
    });
    host->StartCoroutine(Throws(reached));
    host->StartCoroutine(WaitGame(0.05f, other));
    Frames(5);
    // Removed before the ASSERT below, which leaves the test on failure while the sink still
    // refers to its locals.
    Log::RemoveSink(sink);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(other);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(CoroutineTest, AFailedNestedStepEndsItsParentsWithOneErrorLine) {
    int reached = 0;
    std::vector<std::string> log, errors;
    int sink = Log::AddSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) errors.emplace_back(m);
    });
    host->StartCoroutine(Top(log, reached));
    Frames(3);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"top-start", "middle-start"}));  // neither carried on
    EXPECT_EQ(host->runningCoroutines(), 0u);
    // The failure passes through three coroutines but is logged once, not once per level.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);

    // A parent that expects failure catches it and carries on.
    log.clear();
    host->StartCoroutine(Recovers(log, reached));
    Frames(3);
    Log::RemoveSink(sink);
    EXPECT_EQ(log, (std::vector<std::string>{"caught", "went-on"}));
    // The total goes from 1 to 2: a child's failure is logged even when the parent catches it.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(CoroutineTest, WaitUntilAndEndOfFrame) {
    bool flag = false, passed = false, eof = false;
    // Neither lambda captures anything; the flags come in as parameters. A coroutine frame keeps
    // its parameters but not the closure object, so captures would be lost once a temporary
    // closure is gone.
    auto waiter = [](bool& f, bool& p) -> Coroutine {
        co_await WaitUntil([&f] { return f; });
        p = true;
    };
    auto endOfFrame = [](bool& e) -> Coroutine {
        co_await EndOfFrame();
        e = true;
    };
    host->StartCoroutine(waiter(flag, passed));
    Frames(3);
    EXPECT_FALSE(passed);
    flag = true;
    Frames(1);
    EXPECT_TRUE(passed);
    host->StartCoroutine(endOfFrame(eof));
    EXPECT_FALSE(eof);
    Frames(1);
    EXPECT_TRUE(eof);
}

TEST_F(CoroutineTest, InvokeRunsAfterTheDelayAndCanBeCancelled) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.1f, 0.1f);
    // With a first delay of 0.1 s and a repeat of 0.1 s, calls fall at about 0.1, 0.2 and 0.3 s.
    // Stopping at 0.35 s keeps the count away from a boundary.
    Runtime::RunSeconds(0.35);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(host->IsInvoking());
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    Runtime::RunSeconds(0.5);
    EXPECT_EQ(calls, 3);
}

TEST_F(CoroutineTest, FinishedInvokesDoNotPileUp) {
    int calls = 0;
    for (int i = 0; i < 500; ++i) {
        host->Invoke([&] { ++calls; }, 0.0f);
        Frames(2);
    }
    EXPECT_EQ(calls, 500);
    // The bound lets one finished handle remain, but not a list that grows with the 500 calls.
    EXPECT_LE(host->invokeHandlesForTest(), 1u);
    EXPECT_FALSE(host->IsInvoking());
}

// A window with nothing moving sleeps until the nearest coroutine step: the game time left scaled
// to real time, real time as it is, and not at all for one that waits for a frame.
TEST_F(CoroutineTest, TheLoopMaySleepUntilTheNearestStep) {
    EXPECT_EQ(CoroutineScheduler::SecondsToNextStep(), std::numeric_limits<double>::infinity());
    bool game = false, real = false;
    host->StartCoroutine(WaitGame(2, game));
    EXPECT_DOUBLE_EQ(CoroutineScheduler::SecondsToNextStep(), 2);
    Time::SetTimeScale(0.5);
    // 2 s of game time at half speed take 2 / 0.5 = 4 s of real time. No frame runs in this test,
    // so the waits keep their full length.
    EXPECT_DOUBLE_EQ(CoroutineScheduler::SecondsToNextStep(), 4);
    host->StartCoroutine(WaitReal(3, real));
    // The nearest step wins: min(4, 3) = 3.
    EXPECT_DOUBLE_EQ(CoroutineScheduler::SecondsToNextStep(), 3);
    Time::SetTimeScale(0);
    EXPECT_DOUBLE_EQ(CoroutineScheduler::SecondsToNextStep(), 3);  // the game one never comes
    Time::SetTimeScale(1);
    std::vector<std::string> log;
    host->StartCoroutine(Outer(log));  // its inner step waits for the next frame
    EXPECT_EQ(CoroutineScheduler::SecondsToNextStep(), 0);
}
