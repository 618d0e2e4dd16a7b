// Screen fitting, layout helpers and the decorative motions.
#include <gtest/gtest.h>

#include "UiHelpersFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "ui/effects/AutoKill.h"
#include "ui/effects/UIRotate.h"
#include "ui/layout/AdjustTopMargin.h"
#include "ui/layout/CanvasScalerAdjust.h"
#include "ui/layout/ContentSizeAdapt.h"
#include "ui/layout/CustomProgress.h"
#include "ui/layout/SafeAreaUtil.h"
#include "ui/layout/ScreenUtil.h"

using namespace DrelkGame;

// Sets up screens, canvases and small interface objects, lets the helpers work on them and
// compares the sizes, corners, texts and angles with numbers worked out by hand. Most tests go
// through the fixture and need a frame or some seconds on its clock before results can be read;
// the cell width test calls a plain function. Screen settings and the camera projection are static
// state shared beyond one object, so the tests that set a safe area or a projection clear it at
// their end.
TEST_F(UiHelpersTest, SafeAreaInsetAndCanvasMatching) {
    struct Case {
        int w, h;
        Engine::Rect safe;
        float inset2160;
        float match;
    } cases[] = {
        {1080, 2400, {0, 0, 1080, 2310}, 81, 0},  // 90 px notch on a tall phone: by width
        {1080, 2160, {0, 0, 1080, 2160}, 0, 0},   // exactly 1:2 still by width
        {1080, 2100, {0, 0, 1080, 2100}, 0, 1},   // wider: by height
        {1536, 2048, {0, 0, 1536, 2048}, 0, 1},
    };
    // The inset is the strip cut off at the top, scaled to the reference height: (2400 - 2310) *
    // 2160 / 2400 = 81. Width decides while width / height is at most 0.5; 1080 / 2100 is about
    // 0.514 and switches to height.
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.w, c.h);
        Engine::Screen::SetSafeArea(c.safe);
        EXPECT_NEAR(SafeAreaUtil::GetScreenMarginTop(2160), c.inset2160, 0.01f);
        Engine::GameObject* root = Engine::GameObject::CreateUI("Root");
        root->AddComponent<Engine::Canvas>();
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080, 2160});
        Engine::GameObject* content = MakeRect("Content", root, Engine::Rect(0, 0, 100, 100));
        auto* adjust = root->AddComponent<CanvasScalerAdjust>();
        adjust->root = "Content";
        adjust->enableScreenMarginTop = true;
        Frames(1);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.w << "x" << c.h;
        // In the first case the reference height becomes 2241, and the content's top edge comes
        // down by the same 81.
        EXPECT_NEAR(scaler->referenceResolution().y, 2160 + c.inset2160, 0.01f);
        EXPECT_NEAR(content->rectTransform()->offsetMax().y, -c.inset2160, 0.01f);
        Engine::Object::DestroyImmediate(root);
    }
    Engine::Screen::ClearSafeArea();
}

// Corners come in the engine's order; screen canvases give them in pixels either way, a world canvas
// through its camera, and a rectangle with no canvas camera keeps its world corners.
TEST_F(UiHelpersTest, GetCornersInWorldAndOnTheScreen) {
    // The projection compares camera addresses and must not look inside them, so two array
    // elements are enough to tell one camera from the other.
    int cameraStandIns[2] = {0, 0};
    auto* cam = reinterpret_cast<Engine::Camera*>(&cameraStandIns[0]);
    auto* screenCam = reinterpret_cast<Engine::Camera*>(&cameraStandIns[1]);
    // World units at 2 px each, the world origin at (100, 50) on the screen.
    Engine::Canvas::SetCameraProjection([cam](Engine::Camera* c, Engine::Matrix4x4& m) {
        if (c != cam) return false;
        // Points are scaled first and then moved, so the world point (10, 10) lands at 100 + 2 *
        // 10 = 120 and 50 + 2 * 10 = 70.
        m = Engine::Matrix4x4::TRS({100, 50, 0}, Engine::Quaternion::identity(), {2, 2, 1});
        return true;
    });
    auto corners = [](Engine::GameObject* go, bool screen) {
        return ScreenUtil::GetCorners(go->rectTransform(), screen);
    };
    auto expectCorners = [](const std::array<Engine::Vector3, 4>& got, float x0, float y0, float x1,
                            float y1) {
        const float want[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[size_t(i)].x, want[i][0], 1e-3) << i;
            EXPECT_NEAR(got[size_t(i)].y, want[i][1], 1e-3) << i;
        }
    };

    Engine::GameObject* screen = Engine::GameObject::CreateUI("Screen");
    auto* overlay = screen->AddComponent<Engine::Canvas>();
    overlay->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // The projection above returns false for this camera, so the pixel corners must not depend on
    // it.
    overlay->SetWorldCamera(screenCam);
    Engine::GameObject* onScreen = MakeRect("OnScreen", screen, Engine::Rect(10, 20, 30, 40));
    Frames(1);
    expectCorners(corners(onScreen, false), 10, 20, 40, 60);
    expectCorners(corners(onScreen, true), 10, 20, 40, 60);

    Engine::GameObject* world = Engine::GameObject::CreateUI("World");
    auto* worldCanvas = world->AddComponent<Engine::Canvas>();
    worldCanvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    worldCanvas->SetWorldCamera(cam);
    world->rectTransform()->SetSizeDelta({100, 100});
    // With pivot and position at zero the canvas starts at the world origin, so rectangles placed
    // inside it read directly as world units.
    world->rectTransform()->SetPivot({0, 0});
    world->rectTransform()->SetAnchoredPosition({0, 0});
    Engine::GameObject* sign = MakeRect("Sign", world, Engine::Rect(10, 10, 20, 20));
    Frames(1);
    expectCorners(corners(sign, false), 10, 10, 30, 30);
    expectCorners(corners(sign, true), 120, 70, 160, 110);

    worldCanvas->SetWorldCamera(nullptr);
    // Capturing starts here, so the count covers the call without a camera and not the earlier
    // ones.
    TestSupport::LogCapture logs;
    expectCorners(corners(sign, true), 10, 10, 30, 30);
    EXPECT_EQ(logs.Count("has no canvas camera"), 1);
    EXPECT_EQ(ScreenUtil::GetCorners(nullptr, true)[2].x, 0.0f);
    Engine::Canvas::SetCameraProjection(nullptr);
}

TEST(ContentSizeAdaptCells, FixedCountsAndTheCountClosestToSquare) {
    EXPECT_FLOAT_EQ(ContentSizeAdapt::CellWidth(1000, 20, 300, 4), 220.0f);
    // With -1 or 0 the count is chosen by the function. 940 / 3 is about 313.3, which is 13.3 away
    // from the 300 passed in, while four cells of 220 would be 80 away.
    EXPECT_NEAR(ContentSizeAdapt::CellWidth(1000, 20, 300, -1), 940.0f / 3, 0.01f);
    EXPECT_NEAR(ContentSizeAdapt::CellWidth(1000, 20, 300, 0), 940.0f / 3, 0.01f);
}

TEST_F(UiHelpersTest, CustomProgressFillsByWidthAndWritesItsText) {
    Engine::GameObject* bar = Node("Bar", 540, 1000, 400);
    Engine::GameObject* fill = MakeRect("Fill", bar, Engine::Rect(0, 0, 10, 20));
    Engine::GameObject* label = MakeRect("Label", bar, Engine::Rect(0, 0, 200, 40));
    auto* text = label->AddComponent<Engine::Text>();
    auto* progress = bar->AddComponent<CustomProgress>();
    progress->progressText = "Label";
    progress->maxLength = 400;
    auto width = [&] { return fill->rectTransform()->rect().width; };
    // SetProgress ignores a value outside its range, whereas SetCurrent below limits the bar: 15
    // of 10 fills it and -1 empties it.
    progress->SetProgress(1.2f);
    EXPECT_FLOAT_EQ(width(), 10);  // out of range: unchanged
    progress->SetProgress(0);
    EXPECT_FLOAT_EQ(width(), 0);
    progress->SetCurrent(5);  // no maximum yet: above it, a full bar
    EXPECT_FLOAT_EQ(width(), 400);
    progress->SetMax(10);
    struct Case {
        int current;
        bool flip;
        float width;
        std::string text;
    } cases[] = {
        {15, false, 400, "15/10"}, {-1, false, 0, "-1/10"}, {3, true, 120, "10/3"}, {5, false, 200, "5/10"}};
    // The width is current / maximum * maxLength, as in 3 / 10 * 400 = 120. The text keeps the raw
    // numbers even where the bar is limited, and flipText swaps them without touching the width.
    for (const Case& c : cases) {
        progress->flipText = c.flip;
        progress->SetCurrent(c.current);
        EXPECT_FLOAT_EQ(width(), c.width);
        EXPECT_EQ(text->text(), c.text);
    }
    progress->flipText = false;
    progress->SetCurrent(2.5f);
    EXPECT_EQ(text->text(), "2.5/10");
}

TEST_F(UiHelpersTest, AutoKillCountsFromEachShowingAndUIRotateTurnsAtItsSpeed) {
    Engine::GameObject* pendant = Node("Pendant", 100, 100);
    pendant->AddComponent<AutoKill>();
    // The reference can still be asked once the object is destroyed, which the plain pointer
    // cannot.
    Engine::Ref<Engine::GameObject> ref(pendant);
    Seconds(1.5);
    pendant->SetActive(false);
    pendant->SetActive(true);
    // 3.3 s have now passed since the first showing but 1.8 s since the second. The object must be
    // gone 2.2 s after a showing, so being alive here means that the count started again.
    Seconds(1.8);
    EXPECT_TRUE(ref.alive());
    Seconds(0.4);
    EXPECT_FALSE(ref.alive());

    Engine::GameObject* spinner = Node("Spinner", 100, 100);
    spinner->AddComponent<UIRotate>();
    Seconds(0.25);
    // A quarter turn in 0.25 s is 360 degrees a second, and the slack of 9 degrees allows for
    // 0.025 s of timing difference.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 90.0f, 9.0f);
}
