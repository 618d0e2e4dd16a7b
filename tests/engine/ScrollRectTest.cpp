// Scroll rect motion: clamping and elastic pull-back by movement type, inertia, normalized
// positions and scrollbars.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Drives a scroll rect by calling its drag handlers directly, without an input system. Make has to
// run first, because Press, MoveTo and y all use the pointers it sets. A drag is then Press, one
// or more MoveTo calls, and OnEndDrag from the test, all with the same event object.
class ScrollRectTest : public EngineTest {
  protected:
    // A 200x200 view at screen (500, 500) scrolling a content `contentHeight` tall, top-aligned.
    void Make(float contentHeight) {
        GameObject* view = GameObject::CreateUI("Scroll View");
        view->rectTransform()->SetSizeDelta({200, 200});
        view->rectTransform()->SetAnchoredPosition({500, 500});
        GameObject* c = GameObject::CreateUI("Content", view->transform());
        content = c->rectTransform();
        // With anchors and pivot all at the top centre, anchoredPosition.y is 0 when the two top
        // edges meet and grows as the content moves up. A 600 tall content in the 200 tall view
        // can therefore travel from 0 to 400.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({200, contentHeight});
        sr = view->AddComponent<ScrollRect>();
        sr->SetContent(content);
        sr->SetHorizontal(false);
    }
    PointerEventData Press() {
        PointerEventData e;
        e.position = e.pressPosition = {500, 500};
        sr->OnInitializePotentialDrag(e);
        sr->OnBeginDrag(e);
        return e;
    }
    // The offset counts from the press point, not from the previous move, so MoveTo 20 followed by
    // MoveTo 40 is a drag of 40 in total.
    void MoveTo(PointerEventData& e, float dy) {
        e.position = {500, 500 + dy};
        sr->OnDrag(e);
    }
    float y() const { return content->anchoredPosition().y; }
    RectTransform* content = nullptr;
    ScrollRect* sr = nullptr;
};

TEST_F(ScrollRectTest, DragPastTheEdgesByMovementType) {
    using MT = ScrollRect::MovementType;
    // The content's range is 0 to 400, so a drag of -50 overshoots the top by 50 and a drag of 500
    // overshoots the bottom by 100. Elastic shows only the damped part of that overshoot, measured
    // from the edge that was passed.
    const float pullTop = -ScrollRect::RubberDelta(50, 200),
                pullBottom = 400 + ScrollRect::RubberDelta(100, 200);
    struct Case {
        MT type;
        float drag, whileHeld, afterRelease;
    };
    const Case cases[] = {
        {MT::Clamped, 100, 100, 100},      {MT::Clamped, -50, 0, 0},
        {MT::Clamped, 500, 400, 400},      {MT::Elastic, 100, 100, 100},
        {MT::Elastic, -50, pullTop, 0},    {MT::Elastic, 500, pullBottom, 400},
        {MT::Unrestricted, -50, -50, -50}, {MT::Unrestricted, 500, 500, 500},
    };
    Make(600);
    // With inertia on, the content could glide on after release and miss the exact resting places
    // and the zero velocity checked below.
    sr->SetInertia(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " drag " << c.drag);
        // Each case starts from the top again, since the one before may have left the content
        // elsewhere, such as at 500.
        content->SetAnchoredPosition({0, 0});
        sr->SetMovementType(c.type);
        PointerEventData e = Press();
        MoveTo(e, c.drag);
        EXPECT_NEAR(y(), c.whileHeld, 0.01f);
        Frames(3);
        EXPECT_NEAR(y(), c.whileHeld, 0.01f) << "nothing springs back while held";
        sr->OnEndDrag(e);
        Frames(60);
        EXPECT_NEAR(y(), c.afterRelease, 0.01f);
        EXPECT_EQ(sr->velocity(), Vector2{});
    }
    EXPECT_GT(pullTop, -50);
    EXPECT_LT(pullBottom, 500) << "an elastic pull shows less than the overshoot";
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecelerates) {
    // 5000 in a 200 view leaves 4800 units of travel, so the clamped edge does not cut the glide
    // short.
    Make(5000);
    sr->SetMovementType(ScrollRect::MovementType::Clamped);
    PointerEventData e = Press();
    for (int i = 1; i <= 5; ++i) {
        MoveTo(e, 20.0f * float(i));
        // One frame per move spreads the drag over time; 20 units a frame is about 900 a second,
        // well above the 300 asked for below.
        Frames(1);
    }
    sr->OnEndDrag(e);
    float released = y(), speed = sr->velocity().y;
    EXPECT_GT(speed, 300) << "about 20 units a frame at 45 frames a second";
    Frames(1);
    EXPECT_GT(y(), released);
    // Together with the single frame above this makes 45 frames, one second after release.
    Frames(44);
    EXPECT_LT(sr->velocity().y, speed * 0.2f) << "a second at the default rate keeps about 13.5%";
    EXPECT_GT(sr->velocity().y, 0);
    sr->StopMovement();
    float stopped = y();
    Frames(5);
    EXPECT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbar) {
    Make(600);
    GameObject* bar = GameObject::CreateUI("Scrollbar", sr->transform());
    GameObject* handle = GameObject::CreateUI("Handle", bar->transform());
    auto* sb = bar->AddComponent<Scrollbar>();
    sb->SetHandleRect(handle->rectTransform());
    sb->SetDirection(Scrollbar::Direction::BottomToTop);
    sr->SetVerticalScrollbar(sb);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1) << "top-aligned content shows its top";
    std::vector<Vector2> notices;
    sr->onValueChanged().Add([&](Vector2 p) { notices.push_back(p); });
    Frames(2);
    EXPECT_TRUE(notices.empty()) << "no notice while nothing moves";

    // 1 is the top and 0 the bottom, so 0.25 puts the content at (1 - 0.25) * 400 = 300.
    sr->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 300, 0.01f);
    Frames(2);
    // Two frames passed but the move is reported once, not once per frame.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NEAR(notices[0].y, 0.25f, 1e-4f);
    EXPECT_NEAR(sb->value(), 0.25f, 1e-4f);
    // The handle covers the visible share of the content: 200 of 600, one third.
    EXPECT_NEAR(sb->size(), 200.0f / 600.0f, 1e-4f);

    sb->SetValue(0);
    EXPECT_NEAR(y(), 400, 0.01f) << "the scrollbar drives the content";
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0);
}

}  // namespace
