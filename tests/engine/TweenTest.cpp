/*
 * Steps the tween engine by hand and checks values, callbacks and lifetimes. A new tween without a
 * delay spends its first frame on a zero step that reads the start value, so Frames(3) puts it at
 * 0.5 s. Setters and callbacks write into locals or transforms, which the tests read back between
 * frames. A finished tween is killed unless SetAutoKill(false) was called, and a tween placed in a
 * sequence is run and killed by that sequence. The ease is mostly linear, so expected values
 * follow from elapsed time alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/time/Timer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Frames of a quarter second, so every time below is exact in binary.
class TweenTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Runtime::SetManualStep(0.25);
    }
    // Game time of the frame that just ran, counted from the first frame (when tweens made before
    // it take their zero step).
    float Now() const { return Time::time() - 0.25f; }
    // A linear tween of `v` to `to`; the default ease (out-quad) is tested on its own.
    static Tween Lin(float& v, float to, float duration) {
        // Both lambdas keep a reference to the caller's variable, so it has to outlive the tween.
        // The start value is not passed in: the tween reads it through the getter when it starts.
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(Ease::Linear);
    }
    // A linear value from..to written into `v` (start fixed, so -1 can mark "not reached yet").
    static Tween Val(float& v, float from, float to, float duration) {
        // There is no getter here, so `v` stays untouched until the tween's first step writes
        // `from`.
        return Tween::Value(from, to, duration, [&v](float x) { v = x; }).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, StartsWithAZeroStepAndEndsOnTime) {
    float v = 0;
    int starts = 0, completes = 0;
    Tween t = Lin(v, 1, 1).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    EXPECT_EQ(v, 0);
    Frames(1);  // zero step: start value read and applied
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
    Frames(2);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.5f);
    Frames(1);
    // At 0.75 s the tween is still running; the fifth frame brings it to 1.
    EXPECT_TRUE(t.IsPlaying());
    Frames(1);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());  // auto-killed
    EXPECT_FLOAT_EQ(Now(), 1.0f);

    // The default ease is out-quad.
    float q = 0;
    Tween::To([&] { return q; }, [&](float x) { q = x; }, 1.0f, 1.0f);
    Frames(3);
    // Third frame, halfway: 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_FLOAT_EQ(q, 0.75f);
}

TEST_F(TweenTest, KillLeavesTheValueKillWithCompleteJumpsToTheEnd) {
    float a = 0, b = 0;
    int aDone = 0, aKilled = 0, bDone = 0, bKilled = 0;
    Tween ta = Lin(a, 4, 2).OnComplete([&] { ++aDone; }).OnKill([&] { ++aKilled; });
    Tween tb = Lin(b, 4, 2).OnComplete([&] { ++bDone; }).OnKill([&] { ++bKilled; });
    Frames(3);
    ta.Kill();
    tb.Kill(true);
    // Three frames are 0.5 s of 2 s, a quarter of the way to 4. A plain Kill stops there and
    // reports OnKill but not OnComplete; Kill(true) writes the end value and reports both.
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 4);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(aKilled, 1);
    EXPECT_EQ(bKilled, 1);
    Frames(10);
    EXPECT_FLOAT_EQ(a, 1);
    // Dead handles do nothing, twice over.
    ta.Kill(true);
    ta.Restart();
    ta.Goto(1.5f);
    tb.Complete();
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(aKilled, 1);
    EXPECT_EQ(bDone, 1);
    // A default-made handle refers to no tween and answers like a dead one.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, StaticControlByTargetAndId) {
    GameObject* go = GameObject::Create("box");
    Transform* tr = go->transform();
    Tween move = Tweens::LocalMove(tr, {4, 0, 0}, 1).SetEase(Ease::Linear);
    Tween scale = Tweens::Scale(tr, 2.0f, 1).SetEase(Ease::Linear);
    float v = 0;
    Tween byId = Lin(v, 1, 1).SetId("fade");
    Tween other = Lin(v, 1, 1).SetId(7);
    EXPECT_TRUE(Tween::IsTweening(tr));
    // Two tweens have the transform as target, two carry ids. The static calls below return how
    // many tweens they reached, so the counts run down from these four.
    EXPECT_EQ(Tween::ActiveCount(), 4);
    Frames(2);

    EXPECT_EQ(Tween::PauseId(7), 1);
    EXPECT_EQ(Tween::PlayingCount(), 3);
    EXPECT_EQ(Tween::PlayId(7), 1);
    // Completing also auto-kills, so the transform has no tweens left afterwards and only the two
    // with ids remain.
    EXPECT_EQ(Tween::CompleteTarget(tr), 2);
    EXPECT_EQ(tr->localPosition(), (Vector3{4, 0, 0}));
    EXPECT_EQ(tr->localScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(Tween::IsTweening(tr));
    EXPECT_EQ(Tween::KillId("fade"), 1);
    EXPECT_EQ(Tween::KillId("missing"), 0);
    EXPECT_TRUE(other.IsActive());
    // Just the tween with id 7 is left: two were completed and "fade" was killed by its id.
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceTimingWithInsertJoinCallbackAndInterval) {
    float a = -1, b = -1, c = -1, d = -1, calledAt = -1;
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(Val(a, 0, 2, 2))           // 0 .. 2
        .Insert(0.5f, Val(b, 0, 1, 1))  // 0.5 .. 1.5
        .Append(Val(c, 0, 1, 1))        // 2 .. 3
        .Join(Val(d, 0, 1, 0.5f))       // 2 .. 2.5
        .InsertCallback(1, [&] { calledAt = Now(); })
        .AppendInterval(0.5f)  // ends at 3.5
        .OnComplete([&] { done = true; });
    // Insert and Join do not push the end out here, as b and d finish inside the span. The
    // appended tweens and the interval give 2 + 1 + 0.5 = 3.5. Join lines d up with c, the last
    // appended tween, not with the inserted b.
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);

    struct Row {
        float time, a, b, c, d;
    };
    // -1 means the tween has not been stepped yet. At its own start time a tween already shows its
    // start value, as b does at 0.5, and after its end it holds the end value.
    const Row rows[] = {
        {0.0f, 0.0f, -1, -1, -1},   {0.25f, 0.25f, -1, -1, -1}, {0.5f, 0.5f, 0, -1, -1},
        {1.0f, 1.0f, 0.5f, -1, -1}, {1.5f, 1.5f, 1, -1, -1},    {1.75f, 1.75f, 1, -1, -1},
        {2.0f, 2.0f, 1, 0, 0},      {2.25f, 2, 1, 0.25f, 0.5f}, {2.5f, 2, 1, 0.5f, 1},
        {3.0f, 2, 1, 1, 1},         {3.25f, 2, 1, 1, 1},
    };
    for (const Row& r : rows) {
        while (Time::frameCount() == 0 || Now() < r.time) Frames(1);
        SCOPED_TRACE(r.time);
        EXPECT_FLOAT_EQ(a, r.a);
        EXPECT_FLOAT_EQ(b, r.b);
        EXPECT_FLOAT_EQ(c, r.c);
        EXPECT_FLOAT_EQ(d, r.d);
        EXPECT_FALSE(done);
    }
    // The callback runs in the frame that reaches its time, neither a frame early nor late.
    EXPECT_FLOAT_EQ(calledAt, 1.0f);
    Frames(1);  // 3.5
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, PrependShiftsAndNestedTweensAreOwned) {
    float a = -1, b = -1;
    Tween inner = Val(b, 0, 1, 1).SetDelay(0.5f);
    Sequence s = Sequence::Create();
    s.Append(Val(a, 0, 1, 1)).Prepend(inner).PrependInterval(0.25f);  // wait .25, b .75..1.75, a 1.75..2.75
    // The delay counts toward the nested tween's length: 0.25 + (0.5 + 1) + 1 = 2.75.
    EXPECT_FLOAT_EQ(s.Duration(), 2.75f);
    EXPECT_TRUE(inner.IsInSequence());
    // Only the sequence is counted; a nested tween no longer counts as active by itself, though
    // its handle still says so.
    EXPECT_EQ(Tween::ActiveCount(), 1);
    inner.Kill();  // ignored: the sequence owns it
    EXPECT_TRUE(inner.IsActive());
    Frames(6);  // t = 1.25
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, -1);
    Frames(4);  // 2.25
    EXPECT_FLOAT_EQ(a, 0.5f);
    s.Kill();
    // Killing the sequence takes its nested tweens along, so a stays at 0.5 in the frames that
    // follow.
    EXPECT_FALSE(inner.IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        std::vector<std::pair<float, float>> timeValue;  // value after the frame at that time
    };
    // The kinds differ at a pass boundary. At 1.0 Restart already shows the next pass's start, 0,
    // while Yoyo shows the turning point, 1. Incremental adds each pass to the last, so 2.5 s
    // gives 2.5. After the third and last pass Restart stays on the end value instead of going
    // back to 0.
    const Case cases[] = {
        {LoopType::Restart, {{0.25f, 0.25f}, {1.0f, 0.0f}, {1.25f, 0.25f}, {2.5f, 0.5f}, {3.0f, 1.0f}}},
        {LoopType::Yoyo,
         {{0.25f, 0.25f}, {1.0f, 1.0f}, {1.25f, 0.75f}, {2.0f, 0.0f}, {2.5f, 0.5f}, {3.0f, 1.0f}}},
        {LoopType::Incremental, {{0.75f, 0.75f}, {1.25f, 1.25f}, {2.5f, 2.5f}, {3.0f, 3.0f}}},
    };
    for (const Case& c : cases) {
        // Each case counts its times from zero, so the clock must start again; otherwise the loop
        // that waits for `time` would end at once.
        Runtime::Reset();
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = 0;
        int steps = 0, completes = 0;
        Tween t = Lin(v, 1, 1).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        Frames(1);
        for (auto [time, value] : c.timeValue) {
            while (Now() < time) Frames(1);
            EXPECT_FLOAT_EQ(v, value) << "at " << time;
        }
        // The last pass reports a step as well as the completion, hence three steps and not two.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndLongFramesCountEveryPass) {
    float v = 0;
    int steps = 0;
    Tween t = Lin(v, 1, 1).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Frames(11);  // t = 2.5
    EXPECT_EQ(steps, 2);
    // Two passes are over at 2.5 s and the third runs forward again, so halfway through it gives
    // 0.5.
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Kill();
    Frames(4);
    EXPECT_FLOAT_EQ(v, 0.5f);

    // One long real-time frame over five passes fires five step callbacks.
    float w = 0;
    int passes = 0;
    Tween r = Lin(w, 1, 0.5f).SetLoops(10).SetUpdate(true).OnStepComplete([&] { ++passes; });
    Frames(1);
    Runtime::SetManualStep(2.6);
    Frames(1);
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(r.CompletedLoops(), 5);
    // 2.6 s over 0.5 s passes is five whole ones and 0.1 s left, which is 0.1 / 0.5 = 0.2 of the
    // sixth. SetUpdate(true) selects real time.
    EXPECT_NEAR(w, 0.2f, 1e-4);
}

TEST_F(TweenTest, SequenceLoopsRestartFromStartValuesAfterTheLeadingInterval) {
    // The shape of a looping pulse: wait, then grow; every pass starts from the start value.
    float v = -1;
    Sequence s = Sequence::Create();
    s.Append(Tween::Value(0.0f, 1.0f, 1, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .PrependInterval(0.5f)
        .SetLoops(-1);
    // One pass lasts 0.5 + 1 = 1.5 s. During the first wait the value is still the -1 marker, as
    // nothing has written it. At 1.5 the loop puts the nested tween back to its start, so the
    // second wait shows 0, neither the old end value 1 nor -1.
    const std::pair<float, float> rows[] = {{0, -1},   {0.5f, 0},  {1.0f, 0.5f}, {1.25f, 0.75f},
                                            {1.5f, 0}, {1.75f, 0}, {2.5f, 0.5f}, {3.0f, 0.0f}};
    for (auto [time, value] : rows) {
        while (Time::frameCount() == 0 || Now() < time) Frames(1);
        EXPECT_FLOAT_EQ(v, value) << "at " << time;
    }

    // A nested two-pass yoyo after a rest, looping: rest 1 s, up 1 s, down 1 s.
    Runtime::Reset();
    float scale = 0.5f;
    Sequence twinkle = Sequence::Create();
    twinkle.Append(Lin(scale, 1, 1).SetLoops(2, LoopType::Yoyo)).PrependInterval(1).SetLoops(-1);
    // A pass takes 3 s, so 3.5 is in the second rest and 5.0 is that pass's peak. The yoyo has
    // brought the scale back to 0.5 by then, which is what the rest shows.
    const std::pair<float, float> twinkleRows[] = {{0.5f, 0.5f}, {1.5f, 0.75f}, {2.0f, 1.0f}, {2.5f, 0.75f},
                                                   {3.5f, 0.5f}, {4.5f, 0.75f}, {5.0f, 1.0f}};
    for (auto [time, value] : twinkleRows) {
        while (Time::frameCount() == 0 || Now() < time) Frames(1);
        EXPECT_FLOAT_EQ(scale, value) << "at " << time;
    }
    EXPECT_EQ(twinkle.CompletedLoops(), 1);
}

TEST_F(TweenTest, DelayReadsStartValuesWhenItEndsAndFromJumpsAtOnce) {
    float v = 0;
    Lin(v, 1, 1).SetDelay(0.5f);
    Frames(2);  // 0.25: still waiting
    v = 10;
    Frames(3);  // 0.5 start (reads 10), 1.0 halfway
    // Halfway from 10 to 1 is 5.5. Had the start been read when the tween was made, the result
    // would be 0.5.
    EXPECT_FLOAT_EQ(v, 5.5f);

    float f = 5;
    Lin(f, 10, 1).From();
    EXPECT_FLOAT_EQ(f, 10);  // at once, before any frame
    Frames(3);
    // From without an argument swaps the ends: the value jumps to 10 and moves back to the 5 it
    // had, so halfway is 7.5.
    EXPECT_FLOAT_EQ(f, 7.5f);

    float g = 5;
    Lin(g, 10, 1).From(0);  // a given start value, any arithmetic type
    EXPECT_FLOAT_EQ(g, 0);
    float r = 5;
    Lin(r, 2, 1).SetRelative();
    Frames(5);
    EXPECT_FLOAT_EQ(g, 10);
    // A relative target is an offset from the start value: 5 + 2 = 7.
    EXPECT_FLOAT_EQ(r, 7);
}

TEST_F(TweenTest, ValueKinds) {
    int coins = 0;
    Color tint = Color::white();
    Vector2 pos{0, 0};
    float snapped = 0;
    Tween::To([&] { return coins; }, [&](int v) { coins = v; }, 5, 1).SetEase(Ease::Linear);
    Tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::clear(), 1).SetEase(Ease::Linear);
    Tween::To([&] { return pos; }, [&](Vector2 p) { pos = p; }, Vector2{4, -2}, 1).SetEase(Ease::Linear);
    Lin(snapped, 10, 1).SetSnapping();
    Frames(2);            // a quarter of the way
    EXPECT_EQ(coins, 1);  // 1.25 rounds down
    // White to clear fades all four channels alike, alpha included, so a quarter of the way leaves
    // 0.75 in each.
    EXPECT_EQ(tint, (Color{0.75f, 0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(pos, (Vector2{1, -0.5f}));
    EXPECT_EQ(snapped, 3);  // 2.5 rounds away from zero
    Frames(1);
    EXPECT_EQ(coins, 3);  // 2.5 rounds up
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroRealTimeGoesOn) {
    float game = 0, real = 0;
    Lin(game, 1, 1);
    Lin(real, 1, 1).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(3);
    // The game tween has had its zero step even with time stopped, so its value stays at 0 and it
    // is ready to move.
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    Time::SetTimeScale(2);
    Frames(1);
    // One frame at double speed adds 0.25 * 2 = 0.5 to the game tween, while the real-time one
    // gains a plain 0.25.
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    GameObject* go = GameObject::Create("tile");
    Transform* tr = go->transform();
    int callbacks = 0;
    Tween t = Tweens::LocalMove(tr, {4, 0, 0}, 1)
                  .SetEase(Ease::Linear)
                  .OnUpdate([&] { ++callbacks; })
                  .OnComplete([&] { ++callbacks; })
                  .OnKill([&] { ++callbacks; });
    // The same inside a sequence: the sequence goes on, the dead target's tween is skipped.
    GameObject* other = GameObject::Create("other");
    float after = -1;
    Sequence s = Sequence::Create();
    s.Append(Tweens::LocalMoveX(other->transform(), 4, 1)).Append(Lin(after, 1, 1));
    Frames(3);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2);
    int seen = callbacks;
    // The Ref is taken while the transform is alive, so that a tween can be given a target known
    // to have died.
    Ref<Transform> kept(tr);
    Object::DestroyImmediate(go);
    Object::DestroyImmediate(other);
    float untouched = 0;
    Tween late = Lin(untouched, 1, 1).SetTarget(kept);  // already dead: never runs
    // Eleven frames in all reach 2.5 s, past the 2 s the sequence needs, so the tween behind the
    // dead one must have finished.
    Frames(8);  // the sanitizer catches any touch of the freed transforms
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(untouched, 0);
    EXPECT_FALSE(t.IsActive());
    // Losing the target is silent: OnComplete does not run, and neither does OnKill.
    EXPECT_EQ(callbacks, seen);
    EXPECT_FLOAT_EQ(after, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, CallbacksCreateAndKillTweensDuringTheTick) {
    // A chain started from a completion loses no frame.
    float a = 0, b = 0, bEnd = -1;
    Lin(a, 1, 1).OnComplete([&] { Lin(b, 1, 1).OnComplete([&] { bEnd = Now(); }); });
    // One tween killing another mid-pass; the victim is never updated again.
    float victim = 0, killer = 0;
    // The victim is made before its killer. It reaches 0.25 in the second frame, the killer sees
    // that in its own update, and the value never moves again.
    Tween v = Lin(victim, 1, 1);
    Lin(killer, 1, 0.5f).SetAutoKill(false).OnUpdate([&] {
        if (victim >= 0.25f) v.Kill();
    });
    Frames(9);
    // The first tween ends at 1.0 and the second takes its zero step in that same frame. A step
    // put off by one frame would end it at 2.25, after the nine frames run here.
    EXPECT_FLOAT_EQ(bEnd, 2.0f);
    EXPECT_FLOAT_EQ(victim, 0.25f);
    EXPECT_FALSE(v.IsActive());

    // A tween made in a timer callback takes its zero step in the same frame (timers run first).
    float late = 0, startedAt = -1;
    Timer::After(nullptr, 0.5f, [&] { Lin(late, 1, 1).OnStart([&] { startedAt = Now(); }); });
    Frames(3);  // the timer's zero step at 2.25, then 2.5, and it fires at 2.75
    EXPECT_FLOAT_EQ(startedAt, 2.75f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    float a = 0, b = 0;
    Tween bad = Lin(a, 1, 1).SetId("bad").OnUpdate([&] {
        if (a > 0.3f) throw std::runtime_error("boom");
    });
    Lin(b, 1, 1);
    Frames(5);
    Log::RemoveSink(sink);
    EXPECT_FALSE(bad.IsActive());
    // The value is written before OnUpdate runs. At 0.25 the callback passes, at 0.5 it throws,
    // and the 0.5 already written stays.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(TweenTest, ControlPauseGotoRestartRewind) {
    float v = 0;
    int completes = 0;
    // Moving to 2 in 2 s makes the value equal to the elapsed time. Auto-kill is off so that the
    // handle can still be restarted after it completes.
    Tween t = Lin(v, 2, 2).SetAutoKill(false).OnComplete([&] { ++completes; });
    Frames(3);  // 0.5
    t.Pause();
    Frames(4);
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(v, 0.75f);
    t.Goto(1.5f);
    // Goto writes the value at once, without a frame, and with no second argument leaves the tween
    // paused.
    EXPECT_FLOAT_EQ(v, 1.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(2.0f, true);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive());  // not auto-killed
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_FLOAT_EQ(v, 0);
    Frames(2);
    // Restart writes the start value itself and keeps playing, so there is no extra zero step: two
    // frames give 0.5.
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.Rewind();
    Frames(2);
    // Rewind also goes back to the start but pauses there, so the two frames change nothing.
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, RotateModes) {
    Transform* tr = GameObject::Create("r")->transform();
    struct Case {
        RotateMode mode;
        Vector3 start, end;
        float halfwayZ;
    };
    // For the first two modes `end` is the angle to reach, for the last two it is an amount to
    // add. Angles read back within 0 to 360: Fast goes 0 to -10, so halfway is -5, read as 355;
    // WorldAxisAdd gives 90 - 180 = -90, read as 270.
    const Case cases[] = {
        {RotateMode::Fast, {0, 0, 0}, {0, 0, 350}, 355},            // the short way, backwards
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 0, 360}, 180},   // a full turn
        {RotateMode::WorldAxisAdd, {0, 0, 90}, {0, 0, -360}, 270},  // adds -180 by halfway
        {RotateMode::LocalAxisAdd, {0, 0, 90}, {0, 0, 90}, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        tr->SetLocalEulerAngles(c.start);
        Tween t = Tweens::LocalRotate(tr, c.end, 1, c.mode).SetEase(Ease::Linear);
        Frames(3);
        EXPECT_NEAR(tr->localEulerAngles().z, c.halfwayZ, 1e-3);
        // Only half the tween has run; left alive, it would go on turning the transform during the
        // next case.
        t.Kill();
    }
}

TEST_F(TweenTest, ShortcutsReachTheirShapes) {
    // A fixed seed makes the random sequence repeat, so the shake's measured offsets do not change
    // between runs.
    Random::InitState(42);
    GameObject* ui = GameObject::CreateUI("panel");
    RectTransform* rt = ui->rectTransform();
    Transform* tr = GameObject::Create("t")->transform();
    tr->SetLocalPosition({1, 2, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});

    Tweens::AnchorPos(rt, {10, 20}, 1).SetEase(Ease::Linear);
    Tweens::SizeDelta(rt, {100, 50}, 1).SetEase(Ease::Linear).From();
    // From puts the given size in place before any frame; the tween then shrinks back to the
    // earlier zero size, half of it by the third frame.
    EXPECT_EQ(rt->sizeDelta(), (Vector2{100, 50}));
    Frames(3);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{5, 10}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{50, 25}));

    // Shake: moves on x and y only, and ends where it started.
    Vector3 maxOffset;
    Tweens::ShakePosition(tr, 1, Vector3{2, 2, 0}, 12, 90, false).OnUpdate([&] {
        Vector3 d = tr->localPosition() - Vector3{1, 2, 0};
        maxOffset = {std::max(maxOffset.x, std::fabs(d.x)), std::max(maxOffset.y, std::fabs(d.y)),
                     std::max(maxOffset.z, std::fabs(d.z))};
    });
    Frames(5);
    EXPECT_GT(maxOffset.x + maxOffset.y, 0.1f);
    EXPECT_LE(maxOffset.x, 2.0f + 1e-4f);
    // The strength on z is 0, so z must not move at all, not even by rounding.
    EXPECT_EQ(maxOffset.z, 0);
    EXPECT_EQ(tr->localPosition(), (Vector3{1, 2, 0}));

    // Punch: out and back.
    Tweens::PunchScale(tr, {0.5f, 0.5f, 0.5f}, 1, 4);
    Frames(5);
    EXPECT_EQ(tr->localScale(), Vector3::one());

    // Jump: one arc of height 2 halfway, landing on the end.
    Tweens::LocalJump(tr, {5, 2, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Frames(3);
    // The jump starts from (1, 2, 0), where the shake ended. Halfway, x is (1 + 5) / 2 = 3 and y
    // is the ground 2 plus the arc's 2.
    EXPECT_NEAR(tr->localPosition().x, 3, 1e-5);
    EXPECT_NEAR(tr->localPosition().y, 4, 1e-5);
    Frames(2);
    EXPECT_EQ(tr->localPosition(), (Vector3{5, 2, 0}));

    // Path at even speed: a 2-long L reaches its corner halfway.
    tr->SetLocalPosition({0, 0, 0});
    Tweens::LocalPath(tr, {{1, 0, 0}, {1, 1, 0}}, 2).SetEase(Ease::Linear);
    Frames(5);
    // The current position counts as the path's first point, so each leg is 1 long. At 1 s of 2
    // the object has covered half the length and stands on the corner.
    EXPECT_NEAR(Vector3::Distance(tr->localPosition(), {1, 0, 0}), 0, 1e-5);
    Frames(4);
    EXPECT_NEAR(Vector3::Distance(tr->localPosition(), {1, 1, 0}), 0, 1e-5);
    // A curved path passes through its waypoints and ends on the last.
    std::vector<Vector3> seen;
    tr->SetLocalPosition({0, 0, 0});
    Tweens::LocalPath(tr, {{1, 1, 0}, {2, 0, 0}}, 1, Tweens::PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(tr->localPosition()); });
    Frames(5);
    EXPECT_NEAR(Vector3::Distance(seen.back(), {2, 0, 0}), 0, 1e-5);
    // The zero step calls OnUpdate too, so seen[2] is the position at 0.5 s.
    EXPECT_NEAR(seen[2].y, 1, 0.05);  // halfway by length is near the symmetric top

    // A null target gives back an inactive handle instead of a tween.
    EXPECT_FALSE(Tweens::Move(nullptr, {}, 1).IsActive());
}

TEST_F(TweenTest, EaseValues) {
    struct Case {
        Ease ease;
        float at, expected;
    };
    // Points are picked where the formula is easy to work by hand: InCirc at 0.6 is 1 - sqrt(1 -
    // 0.36) = 0.2, and InOutQuart at 0.75 is 1 - 0.5^4 / 2 = 0.96875. InBack goes below zero on
    // purpose, as it pulls back before it moves.
    const Case cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.at), c.expected, 1e-5) << Easing::Name(c.ease);
    // Elastic with amplitude 1 and period 0.3: 2^-5 * sin(150 deg) + 1 at the middle.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1, 0.3f), 1.015625f, 1e-5);
    // Walks the enum by number from 1 up to InOutBounce. Each ease in that range must map 0 to 0
    // and 1 to 1, or a tween would miss its ends, and its name must parse back to the same value.
    for (int i = 1; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5) << Easing::Name(e);
        // Starts on a value outside the expected result, so a Parse that returned true without
        // writing would be caught.
        Ease parsed = Ease::Unset;
        EXPECT_TRUE(Easing::Parse(Easing::Name(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    Ease e = Ease::Linear;
    // Parse takes the enum's number as text as well as its name, so renumbering the enum would
    // break this line.
    EXPECT_TRUE(Easing::Parse("27", e));
    EXPECT_EQ(e, Ease::OutBack);
    EXPECT_FALSE(Easing::Parse("Wobbly", e));

    // A curve as the ease, walked over its own time span.
    float v = 0;
    // The curve spans 2 s and the tween 1 s; the tween's progress is stretched over the curve's
    // own times.
    Lin(v, 10, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
    Frames(3);
    EXPECT_NEAR(v, 5, 1e-5);  // halfway through the tween is the curve's middle, at time 1
    float w = 0;
    Lin(w, 1, 1).SetEase([](float t) { return t * t * t; });
    Frames(3);
    // A plain function works as an ease too and receives the progress from 0 to 1: 0.5^3 = 0.125.
    EXPECT_FLOAT_EQ(w, 0.125f);
}

}  // namespace
