// The guides' dim: holes drawn by the multi-rect mask and let through by its touch filter, the
// inverted dim inside it, and taps through the real input path.
#include <gtest/gtest.h>

#include <cmath>

#include "MeshHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"
#include "support/UiTestFixture.h"
#include "ui/effects/MultiRect.h"
#include "ui/effects/RevertMask.h"

using namespace Engine;
using namespace meshfx;
using DrelkGame::MultiRect;
using DrelkGame::RevertMask;

class MaskEffectsTest : public uitest::UiTest {
  protected:
    // The fixture's screen is 1000 x 2000: twice as tall as wide.
    MultiRect* MakeMask(GameObject* canvas) {
        // The guide fills the canvas and has its pivot at the lower-left corner, so mesh positions
        // come out as plain screen pixels: a fraction of 0.1 is 100 across and 200 up.
        GameObject* go = GameObject::CreateUI("Guide", canvas->transform());
        Stretch(go);
        go->rectTransform()->SetPivot({0, 0});
        auto* rect = go->AddComponent<MultiRect>();
        auto* mask = go->AddComponent<Mask>();
        mask->SetShowMaskGraphic(false);
        return rect;
    }
    // A valid raycast location means the guide takes the touch itself, so a touch passes to what
    // lies below when the answer is false.
    static bool Passes(const MultiRect* m, Vector2 p) { return !m->IsRaycastLocationValid(p, nullptr); }
};

// Rectangles take 4 vertices and 2 triangles each. The circle takes a centre and 36 rim points
// with 36 triangles, which gives 8 + 37 = 45 vertices and 4 + 36 = 40 triangles.
TEST_F(MaskEffectsTest, TwoRectanglesAndACircle) {
    MultiRect* m = MakeMask(MakeCanvas());
    m->AddRect({0.1f, 0.1f, 0.2f, 0.1f});
    m->AddRect({0.5f, 0.5f, 0.25f, 0.25f});
    m->AddCircle({0.5f, 0.5f}, 0.25f);
    // Rebuilds directly, so the mesh can be read without running a frame.
    m->Rebuild();
    const VertexHelper& vh = m->mesh();
    ASSERT_EQ(vh.currentVertCount(), 45);
    ASSERT_EQ(vh.currentIndexCount(), 40 * 3);
    EXPECT_EQ(Pos(vh, 0), (Vector2{100, 200}));
    EXPECT_EQ(Pos(vh, 1), (Vector2{100, 400}));
    EXPECT_EQ(Pos(vh, 2), (Vector2{300, 400}));
    EXPECT_EQ(Pos(vh, 3), (Vector2{300, 200}));
    EXPECT_EQ(vh.vertices()[2].uv0, (Vector4{1, 1, 0, 0}));
    EXPECT_EQ(Pos(vh, 4), (Vector2{500, 1000}));
    EXPECT_EQ(Pos(vh, 8), (Vector2{500, 1000})) << "the circle's centre";
    // Radius 0.25 of the height: 500 px, so the circle spans the whole width and half the height.
    EXPECT_NEAR(Pos(vh, 9).x, 1000, 1e-3);
    // Rim points start at vertex 9 on the right and go round in steps of 10 degrees, so 18 further
    // is the left end and 9 further the top.
    EXPECT_NEAR(Pos(vh, 9 + 18).x, 0, 1e-3);
    EXPECT_NEAR(Pos(vh, 9 + 9).y, 1500, 1e-3);
    const auto& ix = vh.indices();
    EXPECT_EQ((std::vector<uint32_t>(ix.begin(), ix.begin() + 12)),
              (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    // The fan names the next rim point before the current one, which makes it turn clockwise like
    // the rectangles. The last triangle wraps from vertex 44 back to 9 to close the circle.
    EXPECT_EQ((std::vector<uint32_t>(ix.begin() + 12, ix.begin() + 15)), (std::vector<uint32_t>{8, 10, 9}));
    EXPECT_EQ((std::vector<uint32_t>(ix.end() - 3, ix.end())), (std::vector<uint32_t>{8, 9, 44}));
    // Every triangle turns clockwise with y up.
    for (size_t t = 0; t < ix.size(); t += 3) {
        // The cross product is negative for a clockwise turn. The first triangle, (100, 200),
        // (100, 400), (300, 400), gives 0 * 200 - 200 * 200 = -40000; the small tolerance allows
        // for rounding on the circle.
        Vector2 a = Pos(vh, int(ix[t])), b = Pos(vh, int(ix[t + 1])), c = Pos(vh, int(ix[t + 2]));
        EXPECT_LE((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 1e-3f) << t / 3;
    }
}

// Rectangles include their left and bottom edges but not the right and top ones, and a circle
// excludes its rim. Two touching rectangles therefore never both claim a point on their shared
// edge, and a hole of zero size contains no point at all, not even its own corner or centre.
TEST_F(MaskEffectsTest, TheTouchFilterLetsHolesThrough) {
    MultiRect* m = MakeMask(MakeCanvas());
    EXPECT_FALSE(Passes(m, {500, 1000})) << "no holes: every touch is taken";
    m->AddRect({0.1f, 0.1f, 0.2f, 0.1f});  // x 100..300, y 200..400
    m->AddCircle({0.5f, 0.5f}, 0.25f);     // centre (500, 1000), 500 px
    m->AddRect({0.8f, 0.8f, 0.0f, 0.1f});  // zero width: lets nothing through
    m->AddCircle({0.2f, 0.9f}, 0.0f);
    struct Case {
        const char* name;
        Vector2 p;
        bool passes;
    } cases[] = {
        {"left edge", {100, 300}, true},
        {"bottom edge", {200, 200}, true},
        {"right edge", {300, 300}, false},
        {"top edge", {200, 400}, false},
        {"inside the circle", {999, 1000}, true},
        {"circle's rim", {1000, 1000}, false},
        {"circle spans half the height", {500, 1499}, true},
        {"outside", {900, 100}, false},
        {"zero-width rect", {800, 1700}, false},
        {"zero circle", {200, 1800}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Passes(m, c.p), c.passes) << c.name;
    // Clearing closes the holes to touches at once: (200, 300) lay well inside the first
    // rectangle.
    m->Clear();
    EXPECT_FALSE(Passes(m, {200, 300}));
}

// The touch filter reads the current list of holes, while the mesh keeps its old state until a
// rebuild is asked for. Callers that change holes must call Refresh, or the touchable area and the
// picture disagree.
TEST_F(MaskEffectsTest, ANewHoleLetsTouchesThroughAtOnceAndIsDrawnAfterRefresh) {
    GameObject* canvas = MakeCanvas();
    MultiRect* m = MakeMask(canvas);
    Frames(1);
    EXPECT_EQ(m->mesh().currentVertCount(), 0);
    m->AddRect({0.1f, 0.1f, 0.2f, 0.1f});
    EXPECT_TRUE(Passes(m, {200, 300}));
    Frames(1);
    EXPECT_EQ(m->mesh().currentVertCount(), 0) << "adding a hole alone asks for no rebuild";
    m->Refresh();
    Frames(1);
    EXPECT_EQ(m->mesh().currentVertCount(), 4);
}

TEST_F(MaskEffectsTest, TheInvertedDimDrawsOutsideItsMasks) {
    GameObject* canvas = MakeCanvas();
    GameObject* outside = GameObject::CreateUI("Outside", canvas->transform());
    auto* plain = outside->AddComponent<RevertMask>();
    auto base = Material::Create("UI/Default");
    // With no mask above it there is nothing to invert, so the very same material comes back and
    // no stencil copy is made.
    EXPECT_EQ(plain->GetModifiedMaterial(base), base) << "depth 0";

    MultiRect* m = MakeMask(canvas);
    GameObject* inner = GameObject::CreateUI("Inner", m->transform());
    Stretch(inner);
    inner->AddComponent<Image>();
    inner->AddComponent<Mask>();
    // Each mask level owns one stencil bit, and the reference joins the bits of all levels: 1 for
    // one mask, 1 + 2 = 3 for two.
    struct Case {
        const char* name;
        Transform* parent;
        int ref;
    } cases[] = {{"one mask", m->transform(), 1}, {"two masks", inner->transform(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty material cache, so that the count of 1 below belongs to this case
        // alone.
        StencilMaterial::ClearAll();
        GameObject* go = GameObject::CreateUI("Dim", c.parent);
        auto* dim = go->AddComponent<RevertMask>();
        auto mat = dim->GetModifiedMaterial(base);
        ASSERT_NE(mat, base);
        EXPECT_EQ(mat->GetInt("_Stencil"), c.ref);
        EXPECT_EQ(mat->GetInt("_StencilReadMask"), c.ref);
        // A write mask of 0 together with Keep leaves the stencil as the masks drew it. NotEqual
        // draws wherever some mask bit is absent: under two masks, a pixel holding only bit 1
        // differs from 3 and is dimmed.
        EXPECT_EQ(mat->GetInt("_StencilWriteMask"), 0);
        EXPECT_EQ(mat->GetInt("_StencilComp"), int(CompareFunction::NotEqual));
        EXPECT_EQ(mat->GetInt("_StencilOp"), int(StencilOperation::Keep));
        EXPECT_EQ(mat->GetInt("_ColorMask"), 15);
        auto again = dim->GetModifiedMaterial(base);
        EXPECT_EQ(again, mat);
        EXPECT_EQ(StencilMaterial::count(), 1u) << "one material held";
        dim->SetMaskable(false);
        // The masking state is worked out again here, after the switch, before the material is
        // asked for.
        dim->RecalculateMasking();
        EXPECT_EQ(dim->GetModifiedMaterial(base), base) << "not maskable";
        Object::DestroyImmediate(go);
    }
    // This object does sit under the guide's mask, so it is its own Mask component that makes
    // RevertMask hand the base material back.
    GameObject* own = GameObject::CreateUI("OwnMask", m->transform());
    auto* withMask = own->AddComponent<RevertMask>();
    own->AddComponent<Mask>();
    EXPECT_EQ(withMask->GetModifiedMaterial(base), base) << "a mask on its own object";
}

TEST_F(MaskEffectsTest, TapsReachTheButtonUnderAHoleAndNotTheOneUnderTheDim) {
    GameObject* canvas = MakeCanvas();
    MakeEventSystem();
    MakeImage("Open", canvas, {100, 200, 200, 200}, true);
    MakeImage("Covered", canvas, {600, 200, 200, 200}, true);
    // The guide is created after both buttons, so it and the dim lie on top of them.
    MultiRect* m = MakeMask(canvas);
    GameObject* dim = GameObject::CreateUI("Dim", m->transform());
    Stretch(dim);
    dim->AddComponent<RevertMask>()->SetColor({0, 0, 0, 0.7f});
    // The rectangle matches the Open button exactly, x 100 to 300 and y 200 to 400. The circle is
    // 20 px around (700, 1000), far from the tap on Covered at (700, 300).
    m->AddRect({0.1f, 0.1f, 0.2f, 0.1f});
    m->AddCircle({0.7f, 0.5f}, 0.01f);
    m->Refresh();
    Frames(1);
    // The dim covers this point too, but as the guide's child it is let through by the guide's
    // filter.
    Tap({200, 300});
    Tap({700, 300});
    std::vector<std::string> presses;
    // Hover events are dropped, so only the presses and their order are compared.
    for (const auto& e : uitest::Log())
        if (e.find("enter") == std::string::npos && e.find("exit") == std::string::npos) presses.push_back(e);
    EXPECT_EQ(presses, (std::vector<std::string>{"Open:down", "Open:up", "Open:click"}));
    EXPECT_EQ(TopHit({700, 300}), "Dim");
}
