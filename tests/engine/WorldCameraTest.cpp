// World cameras: screen/world conversions and what a camera draws, in which order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldCameras.h"
#include "engine/world/WorldComponents.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Compares each axis on its own, with an absolute tolerance, so a failure shows which coordinate
// is off.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Fixes the screen at 400 x 800 and the sorting layers at their defaults, which the pixel numbers
// and draw orders below rely on. With camera size 5, 800 pixels cover 10 units, or 80 pixels a
// unit.
class WorldCameraTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(400, 800);
        SortingLayer::ResetToDefault();
    }
    void TearDown() override {
        // Screen size is static and would carry over into later tests. The divisions are integer
        // ones, giving 562 x 1218.
        Screen::SetSize(1125 / 2, 2436 / 2);
        EngineTest::TearDown();
    }
    // The size is half the visible height. Cameras look along +z, so a position with z = -10 sees
    // sprites at z = 0 from 10 units away.
    Camera* MakeCamera(Vector3 pos, float size = 5) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(pos);
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographicSize(size);
        return cam;
    }
    // A renderer with its own 4x4 texture, so draw commands tell renderers apart.
    SpriteRenderer* MakeSprite(const std::string& name, Vector3 pos, int order,
                               Color32 fill = {255, 255, 255, 255}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto tex = std::make_shared<Texture2D>(4, 4, fill);
        // DrawnTextures reports texture names, so the texture has to carry the name of its object.
        tex->SetName(name);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));  // one unit square
        sr->SetSortingOrder(order);
        return sr;
    }
    // Lists textures in draw order. Commands without a texture, such as the background clear, are
    // skipped, and a merged command counts once however many sprites it holds.
    static std::vector<std::string> DrawnTextures(const DrawList& list) {
        std::vector<std::string> out;
        for (auto& c : list.commands)
            if (c.texture) out.push_back(c.texture->name());
        return out;
    }
};

TEST_F(WorldCameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* cam = MakeCamera({2, 3, -10});
    // Size 5 on a 400 x 800 screen: 10 units high, 5 wide.
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {200, 400, 10});
    // The top right corner: 2 + 2.5 and 3 + 5. The z of a screen point is the distance ahead of
    // the camera, 0 - (-10) = 10.
    ExpectNear(cam->WorldToScreenPoint({4.5f, 8, 0}), {400, 800, 10});
    // The way back needs that distance as z; 10 lands on world z = 0.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-0.5f, -2, 0});
    // The view starts at y = -2 and is 10 high, so a quarter of the way up is 0.5.
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.25f, 10}), {2, 0.5f, 0});
    ExpectNear(cam->WorldToViewportPoint({4.5f, 8, 0}), {1, 1, 10});
    EXPECT_NEAR(cam->aspect(), 0.5f, 1e-6);

    struct Setup {
        const char* what;
        bool ortho;
        Vector3 euler;
        Rect viewport;
    };
    const Setup setups[] = {
        {"orthographic", true, {0, 0, 0}, {0, 0, 1, 1}},
        {"orthographic, rolled", true, {0, 0, 30}, {0, 0, 1, 1}},
        {"orthographic, right half", true, {0, 0, 0}, {0.5f, 0, 0.5f, 1}},
        {"perspective", false, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective, turned", false, {10, -20, 5}, {0.25f, 0.25f, 0.5f, 0.5f}},
    };
    // Several points lie far outside the view, so the conversions must not clamp to the screen.
    const Vector3 points[] = {{0, 0, 0}, {2, 3, 0}, {-7.5f, 12.25f, 4}, {100, -40, 30}, {2.001f, 2.999f, -5}};
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.what);
        // Each case sets projection, rotation and viewport, so nothing carries over from the one
        // before.
        cam->SetOrthographic(s.ortho);
        cam->transform()->SetEulerAngles(s.euler);
        cam->SetRect(s.viewport);
        for (Vector3 p : points) {
            // Perspective divides by depth, so a point close to or behind the eye has no usable
            // screen position to convert back. Orthographic cases check every point.
            if (!s.ortho && cam->ViewDepth(p) <= 0.1f) continue;  // behind a perspective eye
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 2e-3f);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 2e-3f);
        }
    }
    // The right-half viewport maps the view centre to x = 300.
    cam->transform()->SetEulerAngles({0, 0, 0});
    // The last case left a turned perspective camera with a smaller viewport, so all three
    // settings are put back here.
    cam->SetOrthographic(true);
    cam->SetRect({0.5f, 0, 0.5f, 1});
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {300, 400, 10});
    // A ray through a screen point of an orthographic camera runs along its forward axis.
    Ray r = cam->ScreenPointToRay({300, 400, 0});
    ExpectNear(r.direction, {0, 0, 1});
    // The ray starts on the near plane, not at the camera, so the plane's distance comes off the
    // 10 units to z = 0.
    ExpectNear(r.GetPoint(10 - cam->nearClipPlane()), {2, 3, 0});
}

TEST_F(WorldCameraTest, MainCameraPrefersTheTagThenDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created by hand because MakeCamera would add the tag, and the first checks need untagged
    // cameras.
    GameObject* a = GameObject::Create("A");
    auto* ca = a->AddComponent<Camera>();
    ca->SetDepth(5);
    GameObject* b = GameObject::Create("B");
    auto* cb = b->AddComponent<Camera>();
    cb->SetDepth(-1);
    // With no tag the lowest depth wins, -1 before 5, and allCameras lists them in the same
    // ascending order.
    EXPECT_EQ(Camera::main(), cb);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{cb, ca}));
    a->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), ca);
    ca->SetEnabled(false);
    // A disabled camera drops out even though it still carries the tag.
    EXPECT_EQ(Camera::main(), cb);
}

// Sorting goes by layer, then order, then farthest first, then creation. "far" lies 15 units ahead
// and draws before "near" at 10; "near" and "near-later" tie at 10, so the older one goes first.
TEST_F(WorldCameraTest, CamerasDrawByLayerOrderDistanceAndCreation) {
    Camera* cam = MakeCamera({0, 0, -10});
    EXPECT_TRUE(RenderSources::Has("world.cameras"));
    MakeSprite("late-order", {0, 0, 0}, 10);
    MakeSprite("far", {0.5f, 0, 5}, 0);
    MakeSprite("near", {0, 0.5f, 0}, 0);
    MakeSprite("near-later", {0, 0, 0}, 0);
    // Order -100 would put it first within a layer, but a higher layer outranks any order.
    SpriteRenderer* top = MakeSprite("top-layer", {0, 0, 0}, -100);
    top->SetSortingLayerName("Foreground");
    // The view reaches only 2.5 units to each side, so x = 50 is left out of the draw list.
    MakeSprite("offscreen", {50, 0, 0}, 0);
    SpriteRenderer* hidden = MakeSprite("culled", {0, 0, 0}, 0);
    hidden->gameObject()->SetLayer(5);
    // Clears bit 5 alone, so the other layers are still drawn.
    cam->SetCullingMask(~(1 << 5));
    SpriteRenderer* off = MakeSprite("disabled", {0, 0, 0}, 0);
    off->SetEnabled(false);

    DrawList list;
    WorldCameras::DrawCamera(*cam, {400, 800}, list);
    ASSERT_FALSE(list.commands.empty());
    EXPECT_EQ(list.commands[0].texture, nullptr);  // the background clear comes first
    EXPECT_EQ(DrawnTextures(list),
              (std::vector<std::string>{"far", "near", "near-later", "late-order", "top-layer"}));
    // Visibility follows from the draw just made.
    EXPECT_TRUE(top->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    // Vertices land in screen pixels: 80 px a unit, so the unit square at the origin spans 160..240.
    const auto& v = list.commands.back().vertices;
    // The last command is the top-layer sprite, one quad. Corners 0 and 2 are opposite: 200 ± 40
    // across and 400 ± 40 up.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].position.x, 160, 1e-3);
    EXPECT_NEAR(v[0].position.y, 360, 1e-3);
    EXPECT_NEAR(v[2].position.x, 240, 1e-3);
    EXPECT_NEAR(v[2].position.y, 440, 1e-3);

    // Renderers sharing a texture merge into one command.
    auto shared = std::make_shared<Texture2D>(4, 4, Color32{255, 255, 255, 255});
    shared->SetName("shared");
    for (const char* n : {"s1", "s2"}) {
        // Order 50 beats the -100 of "top-layer" in the same layer, so s1 and s2 come last and
        // next to each other.
        auto* sr = MakeSprite(n, {0, 0, 0}, 50);
        sr->SetSortingLayerName("Foreground");
        // Replaces the texture MakeSprite gave each one; with their own textures they could not
        // merge.
        sr->SetSprite(Sprite::Create(shared, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
    }
    DrawList merged;
    WorldCameras::DrawCamera(*cam, {400, 800}, merged);
    EXPECT_EQ(DrawnTextures(merged).back(), "shared");
    // Two quads of four vertices in one command.
    EXPECT_EQ(merged.commands.back().vertices.size(), 8u);
}

TEST_F(WorldCameraTest, CameraRendersIntoItsTextureWithFlipsAndSlices) {
    // On the 8 x 8 target this makes 4 pixels a unit.
    Camera* cam = MakeCamera({0, 0, -10}, 1);  // 2 units high
    cam->gameObject()->SetTag("Untagged");
    auto target = std::make_shared<RenderTexture>(8, 8);
    cam->SetTargetTexture(target);
    cam->SetBackgroundColor({1, 0, 0, 1});
    // Left half of a two-colour sprite (white | blue), flipped: blue shows on the left.
    auto tex = std::make_shared<Texture2D>(2, 1, Color32{255, 255, 255, 255});
    tex->SetPixel(1, 0, {0, 0, 255, 255});
    // Point filtering keeps texel colours exact; blending white into blue would break the equality
    // checks.
    tex->SetFilterMode(FilterMode::Point);
    GameObject* go = GameObject::Create("Flag");
    // The sprite covers x from -1 to 0 and y from -0.25 to 0.25, which is columns 0 to 3 and rows
    // 3 to 4 of the target. Pixels (6, 4) and (1, 7) lie outside it and show the red background.
    go->transform()->SetPosition({-0.5f, 0, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::Create(tex, {0, 0, 2, 1}, {0.5f, 0.5f}, 2));  // 1 x 0.5 units
    sr->SetFlipX(true);
    cam->Render();
    EXPECT_EQ(target->GetPixel(0, 4), (Color32{0, 0, 255, 255}));  // flipped: blue on the left
    EXPECT_EQ(target->GetPixel(3, 4), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(target->GetPixel(6, 4), (Color32{255, 0, 0, 255}));  // background
    EXPECT_EQ(target->GetPixel(1, 7), (Color32{255, 0, 0, 255}));

    // Sliced: a 3 x 3 image with a one-pixel green frame stretched over the whole view keeps a thin
    // frame and fills the middle with the centre pixel.
    go->SetActive(false);
    auto framed = std::make_shared<Texture2D>(3, 3, Color32{0, 255, 0, 255});
    framed->SetPixel(1, 1, {255, 255, 0, 255});
    framed->SetFilterMode(FilterMode::Point);
    GameObject* panel = GameObject::Create("Panel");
    auto* sliced = panel->AddComponent<SpriteRenderer>();
    // At 6 pixels a unit the one-pixel border is 1/6 unit, about 0.67 target pixels. Plain
    // stretching would widen it to a third of the view, about 2.67 pixels, and turn (2, 2) green,
    // so that pixel tells the two modes apart.
    sliced->SetSprite(Sprite::Create(framed, {0, 0, 3, 3}, {0.5f, 0.5f}, 6, {1, 1, 1, 1}));
    sliced->SetDrawMode(SpriteDrawMode::Sliced);
    sliced->SetSize({2, 2});
    cam->Render();
    EXPECT_EQ(target->GetPixel(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target->GetPixel(7, 3), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target->GetPixel(2, 2), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(target->GetPixel(5, 4), (Color32{255, 255, 0, 255}));
}

TEST_F(WorldCameraTest, CopiesKeepSpritesLayersAndMaterials) {
    RegisterWorldComponents();
    SpriteRenderer* sr = MakeSprite("Tile", {1, 2, 0}, 7);
    sr->SetSortingLayerName("Board");
    sr->SetColor({1, 0.5f, 0.25f, 1});
    // Changed through material() before copying, so the later comparison covers a material that
    // has been edited.
    sr->material()->SetColor("_Emission2", Color::black());
    GameObject* copy = Instantiate(sr->gameObject());
    auto* c = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite(), sr->sprite());
    EXPECT_EQ(c->sortingLayerName(), "Board");
    EXPECT_EQ(c->sortingOrder(), 7);
    EXPECT_EQ(c->color(), sr->color());
    // The copy refers to the same material as the original, not to a duplicate with equal values.
    EXPECT_EQ(c->sharedMaterial(), sr->sharedMaterial());
    EXPECT_TRUE(ComponentRegistry::Has("Camera") && ComponentRegistry::Has("BoxCollider2D") &&
                ComponentRegistry::Has("Physics2DRaycaster"));
}

}  // namespace
