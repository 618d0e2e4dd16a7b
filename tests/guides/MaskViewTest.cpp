// The mask view's holes, cut into one texture that every hole reuses.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "guides/GuideFixture.h"
#include "guides/tip/MaskView.h"

using namespace DrelkGame;

class MaskViewTest : public GuideTest {
  protected:
    void AfterStart() override {
        GuideTest::AfterStart();
        screen = {Engine::Screen::width(), Engine::Screen::height()};
        Engine::Screen::SetSize(400, 300);
        Engine::GameObject* go = Engine::GameObject::CreateUI("Mask");
        go->AddComponent<Engine::RawImage>();
        view = go->AddComponent<MaskView>();
    }
    void TearDown() override {
        Engine::Screen::SetSize(screen.first, screen.second);
        GuideTest::TearDown();
    }
    bool Clear(int x, int y) const { return view->texture()->GetPixel(x, y).a == 0; }
    MaskView* view = nullptr;
    std::pair<int, int> screen;
};

TEST_F(MaskViewTest, RoundedHolesTakeTheirRadiusFromTheHeight) {
    // 100 high with ratio 0.2: corners of radius 20 around (200, 150).
    view->CutRoundedHole({200, 150}, 200, 100, 0.2f);
    EXPECT_TRUE(Clear(200, 150));
    EXPECT_TRUE(Clear(100, 150));   // the middle of the left edge
    EXPECT_FALSE(Clear(100, 100));  // the corner itself is rounded off
    EXPECT_TRUE(Clear(100 + 20, 100 + 6));
    EXPECT_FALSE(Clear(99, 150));
    EXPECT_NEAR(view->bgImg->color().a, 0.7f, 1e-4);
    // Ratio 0: a plain rectangle, in the same texture.
    const Engine::Texture2D* first = view->texture().get();
    view->CutRoundedHole({200, 150}, 200, 100, 0.0f);
    EXPECT_TRUE(Clear(100, 100));
    EXPECT_EQ(view->texture().get(), first);
}

TEST_F(MaskViewTest, AHolePastTheEdgeIsCutUpToTheEdge) {
    view->CutRectHole({10, 10}, 60, 60);
    EXPECT_TRUE(Clear(0, 0));
    EXPECT_TRUE(Clear(40, 40));
    EXPECT_FALSE(Clear(41, 41));
    // Show without a place holder shows the mask and cuts nothing new.
    view->CutRectHole({200, 150}, 10, 10);
    view->Show();
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(Clear(200, 150));
}
