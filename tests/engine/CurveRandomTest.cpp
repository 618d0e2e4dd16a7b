/*
 * Checks curve evaluation and editing against values worked out by hand, and random numbers by
 * replaying streams and sampling ranges. The curve tests go from single segments to times outside
 * the keys, then to key edits and JSON. The random tests use both separate generators and the one
 * shared stream, whose state is global, so the test sets it before drawing. Fixed seeds make each
 * run draw the same numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"

using namespace Engine;

namespace {

// For the sloped curve at time 0.5, s = 0.5 / 2 = 0.25, h10 = 0.140625 and h01 = 0.15625, so the
// value is 4 * 0.140625 + 0.15625 = 0.71875. The tangent is multiplied by the segment's length,
// which a segment of length 1 would not reveal.
TEST(AnimationCurveTest, HermiteSegmentsAgainstHandValues) {
    // Flat ends: h01(s) = 3s^2 - 2s^3.
    AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
    // Out-slope 2 over a 2-long segment: m0 = 4, so v(s) = 4 h10(s) + h01(s).
    AnimationCurve sloped({Keyframe(2, 1, 0, 0), Keyframe(0, 0, 0, 2)});  // given out of order
    struct Case {
        const AnimationCurve* curve;
        float time, expected;
    };
    const Case cases[] = {
        {&flat, 0.5f, 0.5f},       {&flat, 0.25f, 0.15625f}, {&sloped, 1.0f, 1.0f},
        {&sloped, 0.5f, 0.71875f}, {&sloped, 0.0f, 0.0f},    {&sloped, 2.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-6) << c.time;

    // The slope is (5 - 1) / 2 = 2, so the value at 0.3 is 1 + 0.6 = 1.6.
    EXPECT_NEAR(AnimationCurve::Linear(0, 1, 2, 5).Evaluate(0.3f), 1.6f, 1e-5);
    // Time 0.5 of 2 is s = 0.25, where the flat-ended curve gives 0.15625 of the full height 4.
    EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 2, 4).Evaluate(0.5f), 4 * 0.15625f, 1e-5);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.7f), 3);
    // An empty curve gives 0, and a single key gives its value at any time, even before the key.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-5), 7);
    // An infinite tangent makes a step.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({Keyframe(0, 2, 0, inf), Keyframe(1, 5, inf, 0)});
    // The left value holds right up to the next key, and the new value starts exactly on it.
    EXPECT_EQ(step.Evaluate(0.99f), 2);
    EXPECT_EQ(step.Evaluate(1), 5);
}

// Loop repeats the line, so -0.25 reads 0.75 and 1.25 reads 0.25. PingPong mirrors it, which swaps
// the two results.
TEST(AnimationCurveTest, WrapModesOnBothSides) {
    struct Case {
        WrapMode mode;
        float before, after;  // values at -0.25 and 1.25 of a line from (0,0) to (1,1)
    };
    const Case cases[] = {
        {WrapMode::Clamp, 0, 1},
        {WrapMode::ClampForever, 0, 1},
        {WrapMode::Loop, 0.75f, 0.25f},
        {WrapMode::PingPong, 0.25f, 0.75f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(-0.25f), c.before, 1e-5) << static_cast<int>(c.mode);
        EXPECT_NEAR(curve.Evaluate(1.25f), c.after, 1e-5) << static_cast<int>(c.mode);
    }
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    loop.SetPostWrapMode(WrapMode::Loop);
    // Several whole periods are dropped, not just one: 7.5 becomes 0.5.
    EXPECT_NEAR(loop.Evaluate(7.5f), 0.5f, 1e-5);
}

TEST(AnimationCurveTest, EditingKeepsKeysSorted) {
    AnimationCurve c;
    // AddKey returns the index at which the key lands, so adding time 0 after time 1 gives 0
    // again.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(2, 20), 2);
    EXPECT_EQ(c.AddKey(1, 99), -1);  // a key already sits there
    // Moving the key at 0 to time 3 leaves the order 1, 2, 3, so its new index is 2 and the
    // indexes of the others shift down.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(c[0].time, 1);
    // A refused move returns the key's old index, not -1, so the result alone does not tell
    // whether it moved. The value check below does.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 5)), 0);  // refused: collides with the key at 2
    EXPECT_EQ(c[0].value, 10);
    EXPECT_EQ(c.MoveKey(9, Keyframe(4, 0)), -1);
    // Takes out the key at time 2. The call after it names an index that does not exist and
    // changes nothing.
    c.RemoveKey(1);
    c.RemoveKey(17);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c[1].time, 3);
    EXPECT_FLOAT_EQ(c.startTime(), 1);
    EXPECT_FLOAT_EQ(c.endTime(), 3);
}

TEST(AnimationCurveTest, JsonRoundTripAndBadInput) {
    AnimationCurve c({Keyframe(0, 0, 0, 1.5f), Keyframe(1, 2, -1, 0)});
    c.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_EQ(AnimationCurve::FromJson(c.ToJson()), c);

    std::vector<std::string> warnings;
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    AnimationCurve bad = AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys": [[0, 1], "x", [1, 2, 3], [2, 4]], "pre": "sideways"})"));
    AnimationCurve notObject = AnimationCurve::FromJson(nlohmann::json::parse("[1, 2]"));
    Log::RemoveSink(sink);
    ASSERT_EQ(bad.length(), 2);  // the two good keys survive
    EXPECT_EQ(bad[1].value, 4);
    EXPECT_EQ(bad.preWrapMode(), WrapMode::Clamp);
    EXPECT_EQ(notObject.length(), 0);
    // One warning each for the string entry, the three-number key, the unknown wrap mode and the
    // input that is not an object.
    EXPECT_EQ(warnings.size(), 4u);
}

TEST(RandomTest, SeededStreamsRepeat) {
    RandomGenerator a(123), b(123), c(124);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 8; ++i) {
        sa.push_back(a.NextUInt());
        sb.push_back(b.NextUInt());
        sc.push_back(c.NextUInt());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    // The shared stream: a fixed seed, and a saved state, replay the same draws.
    Random::InitState(7);
    auto saved = Random::state();
    // A braced list is evaluated from left to right, so both lists draw in the same order. The
    // cast is needed because braces reject narrowing an int to float.
    std::vector<float> first{Random::value(), Random::Range(-3.0f, 3.0f),
                             static_cast<float>(Random::Range(0, 100))};
    Random::SetState(saved);
    std::vector<float> again{Random::value(), Random::Range(-3.0f, 3.0f),
                             static_cast<float>(Random::Range(0, 100))};
    EXPECT_EQ(first, again);
    Random::InitState(7);
    EXPECT_EQ(Random::value(), first[0]);
    Random::SetState({});  // an all-zero state is refused
    EXPECT_NE(Random::state(), RandomGenerator::State{});
}

TEST(RandomTest, RangesStayInBounds) {
    RandomGenerator r(99);
    std::set<int> seen;
    // The integer range leaves out its upper end, so -2 to 3 gives the five values -2 to 2, and
    // the set must end up with all of them. The float range may return its upper end.
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        ASSERT_LE(r.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // With the bounds reversed, the lower argument comes back, as it does for an empty range.
    EXPECT_EQ(r.Range(5, 1), 5);
    // A range of one value at the very bottom of int, where careless arithmetic on the bounds
    // would overflow.
    EXPECT_EQ(r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
}

}  // namespace
