// `tap PATH` aims where the player sees the object: world objects through their camera, canvases
// through theirs.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/driver/ScriptRunner.h"
#include "app/driver/TapTargets.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2DRaycaster.h"
#include "engine/world/SpriteRenderer.h"
#include "support/UiTestFixture.h"

namespace {

using namespace uitest;

class DriverTapTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        GameObject* camGo = GameObject::Create("Board Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(10);  // 100 px a unit on the 1000 x 2000 screen
        camGo->AddComponent<Physics2DRaycaster>();
    }
    bool Tap(const std::string& path) { return runner.Execute({1, "tap", {path}}); }
    Camera* cam = nullptr;
    std::ostringstream out;
    DrelkGame::ScriptRunner runner{out};
};

TEST_F(DriverTapTest, TapsAWorldTileThroughItsCamera) {
    GameObject* tile = GameObject::Create("Tile");
    tile->transform()->SetPosition({2, 3, 0});  // screen (700, 1300), not (2, 3)
    tile->AddComponent<SpriteRenderer>();
    tile->AddComponent<BoxCollider2D>();
    tile->AddComponent<Recorder>();
    Frames(1);
    Engine::Vector2 p;
    ASSERT_TRUE(DrelkGame::ScriptRunner::ScreenCentre(tile, p));
    EXPECT_NEAR(p.x, 700, 0.01);
    EXPECT_NEAR(p.y, 1300, 0.01);
    ASSERT_TRUE(Tap("Tile")) << out.str();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Tile:enter", "Tile:down", "Tile:up", "Tile:click"}));

    // Off every camera's layers: nothing shows it, so the tap fails instead of landing elsewhere.
    tile->SetLayer(3);
    cam->SetCullingMask(~(1 << 3));
    EXPECT_FALSE(Tap("Tile"));
    EXPECT_NE(out.str().find("no camera shows"), std::string::npos);
}

TEST_F(DriverTapTest, TapsAButtonOnACameraCanvas) {
    GameObject* world = GameObject::CreateUI("World");
    auto* canvas = world->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(cam);
    world->AddComponent<GraphicRaycaster>();
    RectTransform* rt = world->rectTransform();
    rt->SetSizeDelta({4, 4});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalScale({1, 1, 1});
    rt->SetPosition({-3, -5, 0});
    MakeImage("Sign", world, {1, 1, 2, 2}, true);  // world (-2..0, -4..-2): screen centre (400, 700)
    Frames(1);
    Engine::Vector2 p;
    ASSERT_TRUE(DrelkGame::ScriptRunner::ScreenCentre(GameObject::Find("World/Sign"), p));
    EXPECT_NEAR(p.x, 400, 0.01);
    EXPECT_NEAR(p.y, 700, 0.01);
    ASSERT_TRUE(Tap("World/Sign")) << out.str();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Sign:enter", "Sign:down", "Sign:up", "Sign:click"}));
}

TEST_F(DriverTapTest, TapsOverlayUiAtItsScreenRect) {
    GameObject* canvas = MakeCanvas("Hud", 0, 2.0f);
    MakeImage("Button", canvas, {100, 200, 50, 50}, true);  // scale 2: screen 200..300 x 400..500
    Frames(1);
    Engine::Vector2 p;
    ASSERT_TRUE(DrelkGame::ScriptRunner::ScreenCentre(GameObject::Find("Hud/Button"), p));
    EXPECT_NEAR(p.x, 250, 0.01);
    EXPECT_NEAR(p.y, 450, 0.01);
    ASSERT_TRUE(Tap("Hud/Button"));
    EXPECT_EQ(Log().back(), "Button:click");
}

// "buttons" lists what takes clicks with its screen rect, and says whether a tap at its centre
// reaches it: a dialog drawn over the page catches the tap; a control switched off is not listed.
TEST_F(DriverTapTest, ButtonsReportSaysWhatATapReaches) {
    GameObject* page = MakeCanvas("Page", 0, 2.0f);
    MakeImage("Play", page, {100, 200, 50, 50}, true);  // screen 200..300 x 400..500
    MakeImage("Shop", page, {300, 200, 50, 50}, true);  // screen 600..700 x 400..500
    MakeImage("Off", page, {0, 0, 50, 50})->AddComponent<Button>()->SetInteractable(false);
    GameObject* dialog = MakeCanvas("Dialog", 5);
    MakeImage("Dim", dialog, {500, 300, 300, 300});  // over Shop only
    Frames(1);
    auto report = DrelkGame::TapTargetsReport()["buttons"];
    std::map<std::string, nlohmann::json> byPath;
    for (auto& b : report) byPath[b["path"].get<std::string>()] = b;
    ASSERT_EQ(byPath.size(), 2u) << report.dump();
    EXPECT_EQ(byPath["Page/Play"]["rect"], nlohmann::json({200, 400, 100, 100}));
    EXPECT_TRUE(byPath["Page/Play"]["hit"]);
    EXPECT_FALSE(byPath["Page/Shop"]["hit"]);
    EXPECT_TRUE(runner.Execute({1, "buttons", {}}));
    EXPECT_NE(out.str().find("\"Page/Play\""), std::string::npos);
}

}  // namespace
