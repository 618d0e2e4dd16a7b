// The top bar's scale by the screen's shape, and a bar enabled again that keeps its size.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "home/frame/TopbarScale.h"
#include "support/EngineTest.h"

using namespace DrelkGame;

namespace {

// Checks a scale that grows as the screen gets squatter, the base times 2 * width / height but
// never below the base, first through the plain function and then on a bar that is enabled twice.
TEST(TopbarScaleTest, ScalesByTheScreensShape) {
    struct Case {
        int w, h;
        float scale;
    };
    for (const Case& c : {Case{1080, 1920, 1.125f}, Case{1080, 2160, 1.0f}, Case{1080, 2400, 1.0f},
                          Case{1536, 2048, 1.5f}, Case{1000, 1000, 2.0f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(TopbarScale::ScaleFor(1.0f, c.w, c.h), c.scale, 1e-4);
    }
    // The factor is 2 * 1080 / 1920 = 1.125, and 0.8 * 1.125 = 0.9.
    EXPECT_NEAR(TopbarScale::ScaleFor(0.8f, 1080, 1920), 0.9f, 1e-4);
    EXPECT_EQ(TopbarScale::ScaleFor(1.0f, 0, 0), 1.0f);  // no screen yet
}

// googletest does not let TEST and TEST_F share a suite name, so the object test needs its own.
class TopbarScaleObjectTest : public EngineTest {};

TEST_F(TopbarScaleObjectTest, AnEnableAgainDoesNotScaleTwice) {
    const int oldW = Engine::Screen::width(), oldH = Engine::Screen::height();
    Engine::Screen::SetSize(1000, 1000);
    Engine::GameObject* bar = Engine::GameObject::CreateUI("Bar");
    // Inactive until its scale is set, so the first enable works from 0.5: 0.5 * 2 = 1 on a square
    // screen. Scaling again would show as 2.
    bar->SetActive(false);
    bar->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    bar->AddComponent<TopbarScale>();
    bar->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    bar->SetActive(false);
    bar->SetActive(true);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().y, 1.0f);
    // The screen size is static, so it is put back for later tests.
    Engine::Screen::SetSize(oldW, oldH);
}

}  // namespace
