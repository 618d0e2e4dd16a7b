/*
 * Checks the quadratic curve helpers against values worked out by hand. The single-point formula
 * comes first, then the control point that bends an arc, and last the sampled point lists that
 * build on both.
 */
#include <gtest/gtest.h>

#include "foundations/math/CurveMath.h"

using namespace DrelkGame;
using Engine::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}
}  // namespace

TEST(CurveMathTest, BezierEndsMiddleAndExtrapolation) {
    Vector3 p0(1, 2, 3), p1(5, 9, -1), p2(-4, 0, 8);
    // At t = 0 and t = 1 the other weights are zero, so exact equality can be asked for.
    EXPECT_EQ(CurveMath::QuadraticBezier(0, p0, p1, p2), p0);
    EXPECT_EQ(CurveMath::QuadraticBezier(1, p0, p1, p2), p2);
    ExpectNear(CurveMath::QuadraticBezier(0.5f, p0, p1, p2), p0 * 0.25f + p1 * 0.5f + p2 * 0.25f, "middle");
    // At t = 2 the weights are 1, -4 and 4, so x = -4 * 1 + 4 * 2 = 4; t is not clamped.
    ExpectNear(CurveMath::QuadraticBezier(2, Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)),
               Vector3(4, 0, 0), "t = 2 extrapolates");
}

TEST(CurveMathTest, ArcControlPointBendsTowardUp) {
    struct Case {
        Vector3 start, end;
        float offset;
        Vector3 expected;
        const char* what;
    };
    // A vertical chord or a zero-length one has no upward perpendicular, so the midpoint comes
    // back. For the diagonal, the midpoint (1, 1) moves one unit along (-0.707, 0.707).
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, 3, {1, 3, 0}, "level points"},
        {{0, 0, 0}, {0, 2, 0}, 3, {0, 1, 0}, "straight up: the midpoint"},
        {{4, 4, 4}, {4, 4, 4}, 3, {4, 4, 4}, "a point with itself"},
        {{0, 0, 0},
         {2, 2, 0},
         1,
         {1 - 0.70710678f, 1 + 0.70710678f, 0},
         "diagonal: perpendicular to the chord"},
        {{2, 0, 0}, {0, 0, 0}, -2, {1, -2, 0}, "negative offset bends down"},
    };
    for (const Case& c : cases)
        ExpectNear(CurveMath::GetArcControlPoint(c.start, c.end, c.offset), c.expected, c.what);
}

TEST(CurveMathTest, CurveAndArcPoints) {
    Vector3 start(0.1f, 0.2f, 0.3f), end(10, 0.2f, 0.3f);
    auto points = CurveMath::GetCurvePoints(start, Vector3(5, 7, 0), end, 18);
    // The count is of segments, so 18 gives 19 points, and 0 gives the start alone.
    ASSERT_EQ(points.size(), 19u);
    EXPECT_EQ(points[0], start);
    ExpectNear(points[18], end, "last point");
    EXPECT_EQ(CurveMath::GetCurvePoints(start, end, end, 0), std::vector<Vector3>{start});

    auto arc = CurveMath::GetArcPoints(Vector3(0, 0, 0), Vector3(4, 0, 0), 18);
    ASSERT_EQ(arc.size(), 19u);
    // Index 9 of 18 is t = 0.5, where the control point weighs one half: a height of 3 gives 1.5.
    ExpectNear(arc[9], Vector3(2, 1.5f, 0), "the curve passes half the control offset above the chord");
}
