// Depth ranking, paging and the small motion components, on the manual clock.
#include <gtest/gtest.h>

#include "UiHelpersFixture.h"
#include "engine/ui/ScrollRect.h"
#include "ui/effects/ScaleOrAlphaCurve.h"
#include "ui/effects/TweenScale.h"
#include "ui/effects/UIDepth.h"
#include "ui/effects/UIEffectDepth.h"
#include "ui/input/LoopScrollHelper.h"
#include "ui/input/PageView.h"
#include "ui/input/ScrollContent.h"

using namespace DrelkGame;

// Checks how draw orders, page snapping, carousel slots, drag directions and scale animations turn
// their settings into results. The ranking test calls a static function directly. The others build
// objects through the fixture, let frames or seconds pass on its clock and read the components
// back, so fields have to be set before the step that uses them. The paging and drag direction
// tests run a whole table on one component, where state left by one case must not spoil the next.
TEST(UIEffectDepthRank, PacksOrdersAroundTheCanvas) {
    // Distinct orders below manual count down from base and the rest count up from base + 1, so
    // base itself stays free. In the first row -3 and -1 become 98 and 99, while 0, 2 and 5 become
    // 101, 102 and 103; equal orders share a number. An order equal to manual goes above, as 5
    // does in the second row.
    struct Case {
        std::vector<int> orders;
        int manual, base;
        std::vector<int> expect;
    } cases[] = {
        {{-3, -3, -1, 0, 2, 2, 5}, 0, 100, {98, 98, 99, 101, 102, 102, 103}},
        {{0, 5, 10}, 5, 100, {99, 101, 102}},
        // A second run works on what the first wrote: all above the canvas now.
        {{98, 98, 99, 101, 102, 102, 103}, 0, 100, {101, 101, 102, 103, 104, 104, 105}},
        {{}, 0, 100, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(UIEffectDepth::Rank(c.orders, c.manual, c.base), c.expect);
}

TEST_F(UiHelpersTest, UIDepthSitsAboveItsCanvasOrOwnsOne) {
    Engine::GameObject* loose = Engine::GameObject::CreateUI("Loose");
    auto* alone = loose->AddComponent<UIDepth>();
    alone->order = 7;
    alone->Refresh();
    EXPECT_EQ(loose->GetComponent<Engine::Canvas>()->sortingOrder(), 7);  // no canvas above: the order itself

    canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(300);
    Engine::GameObject* inside = Node("Inside", 100, 100);
    auto* depth = inside->AddComponent<UIDepth>();
    depth->order = 2;
    Frames(1);  // refreshes itself on its first frame
    ASSERT_NE(inside->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(inside->GetComponent<Engine::Canvas>()->sortingOrder(), 302);
    EXPECT_TRUE(inside->GetComponent<Engine::Canvas>()->overrideSorting());
    EXPECT_TRUE(depth->IsRefreshed());
    depth->Enable(false);
    EXPECT_EQ(inside->GetComponent<Engine::Canvas>(), nullptr);
}

TEST_F(UiHelpersTest, PageViewSnapsToTheNearestPageAndPageToJumps) {
    Engine::GameObject* view = Node("View", 540, 1000, 400);
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    Engine::GameObject* content = MakeRect("Content", view, Engine::Rect(0, 0, 400, 400));
    // Five pages of 400 in a view 400 wide leave four steps of scrolling, so page i sits at i / 4.
    for (int i = 0; i < 5; ++i)
        MakeRect("Page" + std::to_string(i), content, Engine::Rect(400.0f * i, 0, 400, 400));
    scroll->SetContent(content->rectTransform());
    auto* pages = view->AddComponent<PageView>();
    pages->content = "Content";
    std::vector<int> changes;
    pages->SetPageChangeCallback([&](int p) { changes.push_back(p); });
    Frames(2);
    ASSERT_EQ(pages->PagePositions().size(), 5u);
    EXPECT_FLOAT_EQ(pages->PagePositions()[2], 0.5f);

    Engine::PointerEventData drag;
    struct Case {
        float from, to, sensitivity;
        int page;
    } cases[] = {
        {0.0f, 0.3f, 0.0f, 1},     // nearest to 0.3 is 0.25
        {0.5f, 0.6f, 3.0f, 4},     // the drag's length carries on: 0.6 + 0.3
        {0.25f, 0.125f, 0.0f, 0},  // a tie goes to the lower page
        {0.0f, 1.0f, 5.0f, 4},     // never beyond the last page
    };
    // The snap looks for the page nearest to the released position plus the drag's length times
    // sensitivity. In the second row 0.1 * 3 is added to 0.6, and 0.9 is nearer to 1 than to 0.75,
    // hence page 4. In the last row the sum is 6, far past the end.
    for (const Case& c : cases) {
        pages->sensitivity = c.sensitivity;
        scroll->SetHorizontalNormalizedPosition(c.from);
        pages->OnBeginDrag(drag);
        // The move has to come between the two drag calls, because its length is measured from the
        // position at the beginning.
        scroll->SetHorizontalNormalizedPosition(c.to);
        pages->OnEndDrag(drag);
        Seconds(0.3);  // 0.25 s with the default speed
        EXPECT_TRUE(pages->SnapFinished());
        EXPECT_EQ(pages->GetPageIndex(), c.page);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), pages->PagePositions()[c.page], 1e-3f);
    }
    // The last case ended on page 4, which makes the next call a jump to the current page.
    changes.clear();
    pages->pageTo(4, true);  // already there: no callback
    pages->pageTo(1, false);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
}

TEST_F(UiHelpersTest, CarouselSnapsToSlotsAndAdvancesByItself) {
    Engine::GameObject* carousel = Node("Carousel", 540, 1000, 200);
    Engine::GameObject* content = MakeRect("Content", carousel, Engine::Rect(0, 0, 1000, 200));
    auto* loop = carousel->AddComponent<LoopScrollHelper>();
    // Fields come from the template: set before Awake by adding to an inactive object.
    loop->gameObject()->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        MakeImage("Slot" + std::to_string(i), content, Engine::Rect(200.0f * i, 0, 200, 200));
        loop->imgList.push_back("Content/Slot" + std::to_string(i));
    }
    loop->spriteList = {"a", "b", "c", "d", "e"};
    carousel->SetActive(true);
    // Awake is called by hand once both lists are filled, because the component was added while
    // they were still empty.
    loop->Awake();
    EXPECT_EQ(loop->centerSlot, 3);
    // Between slots 1 (-200) and 2 (-400): above the midpoint to 1, at it to the higher slot.
    EXPECT_EQ(loop->NearestSlot(-250), 1);
    EXPECT_EQ(loop->NearestSlot(-300), 2);
    EXPECT_EQ(loop->NearestSlot(50), 0);
    EXPECT_EQ(loop->NearestSlot(-2000), 4);
    const int before = loop->currentIndex;
    Seconds(3.1);  // 2.5 s wait and 0.5 s slide
    EXPECT_EQ(loop->currentIndex, (before + 1) % 5);
    EXPECT_EQ(loop->centerSlot, 3);  // recentred
}

TEST_F(UiHelpersTest, ScrollContentReportsTheLastClearDirection) {
    Engine::GameObject* list = Node("List", 540, 1000);
    auto* sc = list->AddComponent<ScrollContent>();
    using D = ScrollContent::DragDirection;
    std::pair<D, D> ended;
    sc->endDragAction = [&](D v, D h) { ended = {v, h}; };
    // A positive y reports Down and a negative one Up. Movements of up to 4 set no direction here,
    // while 6 is enough.
    struct Case {
        std::vector<Engine::Vector2> moves;
        D vertical, horizontal;
    } cases[] = {
        {{{1, 2}, {-3, 4}}, D::None, D::None},
        {{{0, 12}, {0, -2}, {0, -3}}, D::Down, D::None},  // slow movements do not reset it
        {{{-8, -9}}, D::Up, D::Left},
        {{{6, 0}}, D::None, D::Right},
    };
    for (const Case& c : cases) {
        Engine::PointerEventData e;
        // A new drag must start without the old directions: the last row expects None vertically
        // right after a drag that ended Up.
        sc->OnBeginDrag(e);
        for (auto m : c.moves) {
            e.delta = m;
            sc->OnDrag(e);
        }
        sc->OnEndDrag(e);
        EXPECT_EQ(ended.first, c.vertical);
        EXPECT_EQ(ended.second, c.horizontal);
    }
}

TEST_F(UiHelpersTest, TweenScaleRestartsFromItsStartAndCurvesPauseBetweenRuns) {
    Engine::GameObject* icon = Node("Icon", 540, 1000);
    icon->SetActive(false);
    auto* tween = icon->AddComponent<TweenScale>();
    tween->startValue = 0.9f;
    tween->endValue = 1.1f;
    icon->SetActive(true);
    Seconds(2.0);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.1f, 0.02f);
    Seconds(2.0);
    EXPECT_NEAR(icon->transform()->localScale().x, 0.9f, 0.02f);  // yoyo back
    Seconds(1.0);
    icon->SetActive(false);
    const float kept = icon->transform()->localScale().x;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, kept);  // stopped where it was
    icon->SetActive(true);
    // No frame runs between activation and this check, so the start value has to be written while
    // enabling.
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.9f);

    Engine::GameObject* star = Node("Star", 300, 300);
    star->SetActive(false);
    auto* curve = star->AddComponent<ScaleOrAlphaCurve>();
    // The scale is the curve's value times curveMultiple plus curveOffset, so it runs from 0 * 0.2
    // + 1 = 1 to 1 * 0.2 + 1 = 1.2.
    curve->curve.SetKeys({{0, 0}, {1, 1}});
    curve->curveMultiple = 0.2f;
    curve->curveOffset = 1;
    star->SetActive(true);
    Seconds(0.4);  // still in the 0.5 s pause
    EXPECT_NEAR(star->transform()->localScale().x, 1.0f, 0.01f);
    float largest = 0;
    // The peak can fall on any of these frames, so the largest value is kept instead of reading
    // one chosen frame.
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        largest = std::max(largest, star->transform()->localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f);

    Engine::GameObject* flat = Node("Flat", 300, 300);
    flat->SetActive(false);
    auto* one = flat->AddComponent<ScaleOrAlphaCurve>();
    one->curve.SetKeys({{0, 3}});
    flat->SetActive(true);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(flat->transform()->localScale().x, 1.0f);  // one key never animates
}
