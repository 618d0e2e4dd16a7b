// The line strip's corners and its gradient: what the bolt and any other line draw through.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Gradient.h"
#include "engine/world/LineRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
    const Gradient g({{Color(1, 0, 0), 0.5f}, {Color(0, 0, 1), 1}},
                     {{0.2f, 1}, {1, 0}});  // keys out of order
    struct Case {
        float t;
        Color expect;
    } cases[] = {
        {-1, {1, 0, 0, 1}},  // before the first keys
        {0.25f, {1, 0, 0, 0.8f}},
        {0.75f, {0.5f, 0, 0.5f, 0.4f}},
        {2, {0, 0, 1, 0.2f}},  // after the last
    };
    for (const Case& c : cases) {
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expect.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.expect.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.expect.a, 1e-5f) << c.t;
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

class LineRendererTest : public EngineTest {};

TEST_F(LineRendererTest, TheStripWidensAlongTheLineAndTurnsHalfwayAtCorners) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(1);
    EXPECT_TRUE(line->StripCorners().empty());  // one point draws nothing
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->widthMultiplier = 2;
    const std::vector<Vector3> c = line->StripCorners();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_NEAR(c[0].y, 0.2f, 1e-5f);  // start: half of 0.2 x 2 either side
    EXPECT_NEAR(c[1].y, -0.2f, 1e-5f);
    // The corner at half the length: width 0.4 x 2, pushed out along the diagonal.
    EXPECT_NEAR(c[2].x, 2 - 0.4f * 0.70711f, 1e-4f);
    EXPECT_NEAR(c[2].y, 0.4f * 0.70711f, 1e-4f);
    EXPECT_NEAR(c[5].x, 2 + 0.6f, 1e-5f);  // end: half of 0.6 x 2, right of the upward run
    // Points in the object's space follow it when the line is not in world space.
    line->useWorldSpace = false;
    line->transform()->SetPosition({10, 0, 0});
    EXPECT_NEAR(line->StripCorners()[0].x, 10, 1e-5f);
    EXPECT_NEAR(line->bounds().center.x, 11.3f, 1e-4f);
}

}  // namespace
