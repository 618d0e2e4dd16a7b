// Scrolling a list so that an item sits where asked, as the shop does to show an offer.
#include <gtest/gtest.h>

#include <string>

#include "UiHelpersFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/input/ScrollViewNevigation.h"

namespace {

// A 600 x 800 view scrolling a column of 100-unit rows, top-aligned.
class ScrollViewNevigationTest : public UiHelpersTest {
  protected:
    // Replaces the previous view, so one test can go through lists of several lengths. The old
    // rows go with their view, which is why items is cleared and the raw pointers are set again
    // before use.
    void Make(int rows) {
        if (view) Engine::Object::DestroyImmediate(view);
        view = MakeRect("Scroll View", canvas, Engine::Rect(200, 600, 600, 800));
        Engine::GameObject* port = MakeRect("Viewport", view, Engine::Rect(0, 0, 600, 800));
        Engine::GameObject* list = Engine::GameObject::CreateUI("Content", port->transform());
        content = list->rectTransform();
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        // With both anchors on the viewport's top edge the size delta is the size itself, and the
        // top pivot lets the list grow downwards: 40 rows are 4000 units high, 3200 more than the
        // view.
        content->SetSizeDelta({600, 100.0f * float(rows)});
        items.clear();
        // Row 0 belongs at the top although y is counted from the bottom: of 10 rows it gets y =
        // 900, and row 9 gets y = 0.
        for (int i = 0; i < rows; ++i)
            items.push_back(MakeRect("Row" + std::to_string(i), list,
                                     Engine::Rect(0, 100.0f * float(rows - 1 - i), 600, 100))
                                ->rectTransform());
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(port->rectTransform());
        scroll->SetHorizontal(false);
        nevigation = view->AddComponent<DrelkGame::ScrollViewNevigation>();
        nevigation->Init();
        viewport = port->rectTransform();
    }
    // The world height of a rectangle's centre.
    static float CentreY(Engine::RectTransform* r) {
        const Engine::Vector2 c = r->rect().center();
        return r->TransformPoint({c.x, c.y, 0}).y;
    }

    Engine::GameObject* view = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* viewport = nullptr;
    DrelkGame::ScrollViewNevigation* nevigation = nullptr;
    std::vector<Engine::RectTransform*> items;
};

TEST_F(ScrollViewNevigationTest, AnItemEndsAtTheViewsCentreInAShortListAndALongOne) {
    struct Case {
        const char* name;
        int rows, item;
        float startY, offsetY;
    };
    // Each target can be centred without hitting an end of the list. With 10 rows the scroll range
    // is 1000 - 800 = 200; row 5 has its centre 550 below the top and needs 550 - 400 = 150, row 4
    // needs 50, but row 3 would need -50.
    const Case cases[] = {
        {"a short list, down from the top", 10, 5, 1, 0},
        {"a short list, up from the bottom", 10, 4, 0, 0},
        {"a long list, down from the top", 40, 20, 1, 0},
        {"a long list, up from the middle", 40, 9, 0.5f, 0},
        {"a long list, below the centre", 40, 30, 1, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.rows);
        ASSERT_NE(nevigation->content, nullptr);
        scroll->SetVerticalNormalizedPosition(c.startY);
        nevigation->NevigateImmediate(items[size_t(c.item)], true, c.offsetY);
        EXPECT_NEAR(CentreY(items[size_t(c.item)]), CentreY(viewport) + c.offsetY, 0.5f);

        // Animated, it ends at the same place.
        scroll->SetVerticalNormalizedPosition(c.startY);
        bool done = false;
        // The position was put back to startY first, or this run would have no way to go. The half
        // second that follows covers the 0.3 s move, so the callback can set done while it is
        // still in scope.
        nevigation->Nevigate(items[size_t(c.item)], true, c.offsetY, 0.3f, [&] { done = true; });
        Seconds(0.5);
        EXPECT_TRUE(done);
        EXPECT_NEAR(CentreY(items[size_t(c.item)]), CentreY(viewport) + c.offsetY, 0.5f);
    }
}

}  // namespace
