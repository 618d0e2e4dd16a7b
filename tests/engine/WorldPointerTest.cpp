// Pointer events on world objects: the 2D raycaster under the event system.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2DRaycaster.h"
#include "engine/world/SpriteRenderer.h"
#include "support/UiTestFixture.h"

namespace {

using namespace uitest;

class WorldPointerTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        GameObject* camGo = GameObject::Create("Board Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        auto* cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(10);  // 100 px a unit on the 1000 x 2000 screen
        camGo->AddComponent<Physics2DRaycaster>();
    }
    static GameObject* Tile(const std::string& name, Vector3 pos, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<Recorder>();
        return go;
    }
};

TEST_F(WorldPointerTest, TapsReachTheTopmostColliderUnderTheUi) {
    Tile("Low", {0, 0, 0}, 1);
    GameObject* high = Tile("High", {0.5f, 0, 0}, 5);
    Frames(1);
    EXPECT_EQ(HitNames({500, 1000}), (std::vector<std::string>{"High", "Low"}));
    EXPECT_EQ(HitNames({460, 1000}), (std::vector<std::string>{"Low"}));  // world x -0.4
    EXPECT_TRUE(HitNames({500, 1500}).empty());

    Tap({500, 1000});
    EXPECT_EQ(Log(), (std::vector<std::string>{"High:enter", "High:down", "High:up", "High:click"}));
    Log().clear();

    // A colliding object off the camera's layers is not hit; screen UI over the board comes first.
    high->SetLayer(3);
    Camera::main()->SetCullingMask(~(1 << 3));
    EXPECT_EQ(HitNames({500, 1000}), (std::vector<std::string>{"Low"}));
    GameObject* canvas = MakeCanvas();
    MakeImage("Hud", canvas, {400, 900, 200, 200});
    Frames(1);
    EXPECT_EQ(HitNames({500, 1000}), (std::vector<std::string>{"Hud", "Low"}));
}

}  // namespace
