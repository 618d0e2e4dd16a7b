/*
 * Checks conversions between world, screen and rectangle coordinates when no camera is set, and
 * that a shared camera reads back as null once it has been destroyed. Both cameras are static
 * state of TransformUtility, so the fixture clears them after each test, before the base fixture
 * tears down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/world/Camera.h"
#include "foundations/util/TransformUtility.h"
#include "support/EngineTest.h"

using namespace DrelkGame;
using Engine::GameObject;

namespace {

class TransformUtilityTest : public EngineTest {
  protected:
    void TearDown() override {
        TransformUtility::SetScenceCamera(nullptr);
        TransformUtility::SetUGUICamera(nullptr);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(TransformUtilityTest, WithoutCamerasScreenSpaceIsWorldSpace) {
    EXPECT_EQ(TransformUtility::WorldToScreenPoint({12, 34, 5}), (Engine::Vector2{12, 34}));

    GameObject* panel = GameObject::CreateUI("Panel");
    Engine::RectTransform* rt = panel->rectTransform();
    rt->SetPosition({500, 1000, 0});
    rt->SetSizeDelta({200, 100});
    // The result is relative to the rect's position: (550, 990) minus (500, 1000) gives (50, -10).
    // Starting from -1 shows that the call really writes it.
    Engine::Vector2 local{-1, -1};
    ASSERT_TRUE(TransformUtility::ScreenPointToLocalPointInRectangle(rt, {550, 990}, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, -10, 1e-3f);
    Engine::Vector3 world;
    ASSERT_TRUE(TransformUtility::ScreenPointToWorldPointInRectangle(rt, {550, 990}, world));
    EXPECT_NEAR(world.x, 550, 1e-3f);
    EXPECT_NEAR(world.y, 990, 1e-3f);

    // On a null rectangle the output is reset too, so the (50, -10) left from above must not
    // survive.
    EXPECT_FALSE(TransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {1, 1}, local));
    EXPECT_EQ(local, Engine::Vector2::zero());
}

TEST_F(TransformUtilityTest, ADestroyedSharedCameraReadsAsNone) {
    auto* camera = GameObject::Create("Cam")->AddComponent<Engine::Camera>();
    TransformUtility::SetScenceCamera(camera);
    EXPECT_EQ(TransformUtility::ScenceCamera(), camera);
    // Nobody calls the setter with null here; the getter itself has to notice the destroyed
    // camera.
    Engine::Object::DestroyImmediate(camera->gameObject());
    EXPECT_EQ(TransformUtility::ScenceCamera(), nullptr);
    EXPECT_EQ(TransformUtility::WorldToScreenPoint({1, 2, 0}), (Engine::Vector2{1, 2}));
}
