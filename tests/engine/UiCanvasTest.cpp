// Canvases: scaling to the screen, screen/local conversions, raycast order and blocking, and the
// draw list (order, stencil masks, clips, group alpha).
#include <functional>

#include "engine/render/RenderSources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SoftMask.h"
#include "support/UiTestFixture.h"

using namespace Engine;
using uitest::UiTest;

namespace {

// Refuses every point it is asked about. Added to Panel in WhatTakesRaycasts, it takes both Panel
// and the Child below it out of the hits, so Bottom answers: a filter speaks for its whole
// subtree.
class RejectAll : public MonoBehaviour, public ICanvasRaycastFilter {
  public:
    bool IsRaycastLocationValid(Vector2, Camera*) const override { return false; }
};

// Collects at the current screen size without running a frame first. Tests that change something
// and call this straight away therefore also check that collecting picks the change up by itself.
DrawList Draw() {
    DrawList list;
    RenderSources::Collect(list, Screen::width(), Screen::height());
    return list;
}

// Hides an id in the red channel so a draw command can be traced back to its object. Ids must fit
// 0..255 to survive the trip through a colour byte, and the object must already have an Image.
void Tag(GameObject* go, int id) {
    go->GetComponent<Image>()->SetColor(Color(id / 255.0f, 0, 0, 1));
}
// Reads the id from the first vertex. Commands without vertices, such as the PopMask entries in
// the stencil test, give -1, which no tagged graphic can have.
int TagOf(const DrawCommand& c) {
    return c.vertices.empty() ? -1 : c.vertices[0].color.r;
}

}  // namespace

// Computes factors on a bare scaler with no canvas or object around it, so only the arithmetic is
// under test. The expected values rest on the default reference size of 1125 x 2436.
TEST(UiCanvasScalerTest, ScaleFactorFollowsModeAndMatch) {
    struct Case {
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        float matchValue;
        int w, h;
        float expected;
    };
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // At 2250 x 1218 the width is 2 times the reference and the height 0.5 times. Expand takes the
    // smaller ratio and Shrink the larger. An even blend of the logarithms gives 2^((1 - 1) / 2) =
    // 1, where a plain average would give 1.25.
    const Case cases[] = {
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 1125, 2436, 1.0f},
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 2250, 1000, 2.0f},     // width only
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 2250, 1218, 0.5f},     // height only
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 2250, 1218, 1.0f},  // blended in log space
        {M::ScaleWithScreenSize, S::Expand, 0, 2250, 1218, 0.5f},
        {M::ScaleWithScreenSize, S::Shrink, 0, 2250, 1218, 2.0f},
        {M::ConstantPixelSize, S::MatchWidthOrHeight, 0, 4000, 4000, 1.5f},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.SetUiScaleMode(c.mode);
        scaler.SetScreenMatchMode(c.match);
        scaler.SetMatchWidthOrHeight(c.matchValue);
        // Set for every mode on purpose: the ConstantPixelSize row must return exactly this 1.5
        // whatever the screen, and the other rows show that it does not leak into the screen-based
        // modes.
        scaler.SetScaleFactor(1.5f);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.w, c.h), c.expected, 1e-4f)
            << c.w << "x" << c.h << " match " << c.matchValue;
    }
}

using UiCanvasTest = UiTest;

// The canvas rect is measured in canvas units and the corners in pixels. Checking both ties them
// together through the scale: 1125 x 2436 units at factor 2 fill 2250 x 4872 pixels.
TEST_F(UiCanvasTest, RootCanvasCoversTheScreenAndFollowsResizes) {
    Screen::SetSize(2250, 4872);
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();  // reference 1125 x 2436, by width
    GameObject* full = MakeRect("Full", canvasGo, {});
    // Full has no size of its own once stretched, so its corners show whether children follow the
    // canvas rect.
    Stretch(full);
    Frames(1);
    Rect r = canvasGo->rectTransform()->rect();
    EXPECT_FLOAT_EQ(r.width, 1125);
    EXPECT_FLOAT_EQ(r.height, 2436);
    EXPECT_FLOAT_EQ(canvasGo->GetComponent<Canvas>()->scaleFactor(), 2.0f);
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to pin an
    // unrotated rect.
    Vector3 corners[4];
    full->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 2250, 1e-3);
    EXPECT_NEAR(corners[2].y, 4872, 1e-3);

    // The factor falls to 1125 / 1125 = 1, and the rect takes the remaining height, 3000 / 1 =
    // 3000 units, rather than staying at the reference 2436.
    Screen::SetSize(1125, 3000);  // taller: still matched by width
    // The new screen size reaches the canvas and its scaler during a frame, so one has to run
    // before the values are read again.
    Frames(1);
    EXPECT_FLOAT_EQ(canvasGo->GetComponent<Canvas>()->scaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(canvasGo->rectTransform()->rect().height, 3000);
}

// Uses a factor of 2 so that any conversion that forgets the scale is off by half or double. The
// same points go through the utility functions and through the event system, which must agree.
TEST_F(UiCanvasTest, ScreenAndLocalConversionsOnAScaledCanvas) {
    Screen::SetSize(2250, 4872);
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();
    MakeEventSystem();
    GameObject* item = GameObject::CreateUI("Item", canvasGo->transform());
    item->AddComponent<Image>();
    RectTransform* rt = item->rectTransform();
    rt->SetAnchoredPosition({100, -200});  // centre anchors and pivot
    rt->SetSizeDelta({200, 100});
    Frames(1);

    // Canvas units are two pixels: the centre sits 200 px right of and 400 px below the screen's.
    Vector2 centre{1125 + 200, 2436 - 400};
    // The camera is null because this canvas lies directly in screen space: the world position of
    // a rect on it is already its pixel position.
    Vector2 w = RectTransformUtility::WorldToScreenPoint(nullptr, rt->position());
    EXPECT_NEAR(w.x, centre.x, 1e-3);
    EXPECT_NEAR(w.y, centre.y, 1e-3);
    Vector2 local;
    // The offset of (20, 10) pixels is divided by the factor 2, which gives (10, 5) local units
    // measured from the centred pivot.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, centre + Vector2{20, 10},
                                                                         nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 5, 1e-3);
    // The item is 200 units wide, so 400 pixels, and its edge lies 200 pixels from the centre. 199
    // is just inside and 201 just outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + Vector2{199, 0}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + Vector2{201, 0}));
    EXPECT_EQ(TopHit(centre + Vector2{199, 0}), "Item");
    // A dash is the fixture's answer for a point where nothing is hit.
    EXPECT_EQ(TopHit(centre + Vector2{201, 0}), "-");

    // Turned a quarter about z: local +x now points up the screen, for conversions and hits alike.
    rt->SetLocalEulerAngles({0, 0, 90});
    // 150 pixels up are 75 units, all of them along local x after the turn, so y comes out as 0.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, centre + Vector2{0, 150},
                                                                         nullptr, local));
    EXPECT_NEAR(local.x, 75, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // The long side now stands upright and reaches 200 pixels up, while the short one reaches only
    // 100 pixels sideways. Without the turn both of these answers would swap.
    EXPECT_EQ(TopHit(centre + Vector2{0, 190}), "Item");
    EXPECT_EQ(TopHit(centre + Vector2{190, 0}), "-");
}

// Sorting order between canvases decides first, and hierarchy order decides within one canvas. The
// hits must come back in the reverse of the drawing order.
TEST_F(UiCanvasTest, RaycastOrderIsDrawOrderTopmostFirst) {
    GameObject* a = MakeCanvas("A", 0);
    MakeEventSystem();
    // Listed first in the hierarchy but on a canvas of its own above its parent.
    GameObject* popup = MakeRect("Popup", a, {0, 0, 1000, 1000});
    auto* popupCanvas = popup->AddComponent<Canvas>();
    // Without the override the nested canvas would sort with its parent, and the order set on the
    // next line would have no effect.
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(5);
    MakeImage("PopupImage", popup, {200, 200, 100, 100});
    MakeImage("Back", a, {0, 0, 500, 500});
    MakeImage("Front", a, {100, 100, 300, 300});
    GameObject* top = MakeCanvas("Top", 10);
    MakeImage("TopImage", top, {240, 240, 20, 20});
    Frames(1);

    // The point lies in all four images. TopImage is on order 10 and PopupImage on order 5. Front
    // and Back share order 0, where the later sibling Front is above Back.
    EXPECT_EQ(HitNames({250, 250}), (std::vector<std::string>{"TopImage", "PopupImage", "Front", "Back"}));
    // This point is inside Popup's rect too, but Popup has no graphic of its own, so it does not
    // show up as a hit.
    EXPECT_EQ(HitNames({50, 50}), (std::vector<std::string>{"Back"}));

    // No frame runs between this change and the next raycast, so the sorting order has to be read
    // at the time of the hit.
    popupCanvas->SetSortingOrder(-1);  // now below its parent canvas
    EXPECT_EQ(HitNames({250, 250}), (std::vector<std::string>{"TopImage", "Front", "Back", "PopupImage"}));
    // Same order: the canvas enabled later is on top.
    top->GetComponent<Canvas>()->SetSortingOrder(0);
    // Both canvases are now on order 0. Switching A off and on makes it the one enabled last, so
    // its Front covers TopImage although Top was created after A.
    a->GetComponent<Canvas>()->SetEnabled(false);
    a->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(TopHit({250, 250}), "Front");
}

// Each row changes one thing in the same three-layer scene and names the object that should then
// be on top. The name shows how far the hit falls through: Child, Panel, Bottom or nothing.
TEST_F(UiCanvasTest, WhatTakesRaycasts) {
    struct Scene {
        // Plain pointers into the scene of the current row. They are filled anew for each row and
        // must not be kept past the next Reset.
        GameObject *canvas, *bottom, *panel, *child;
    };
    struct Case {
        const char* what;
        // Runs after the scene is built and before its only frame, so a row can add components or
        // change settings and still have them laid out.
        std::function<void(Scene&)> setup;
        Vector2 point;
        const char* top;
    };
    // Two points are used. (300, 300) lies in all three images, while (530, 530) lies in Child,
    // which reaches 550, but outside Panel, which ends at 500. The second one tells whether Panel
    // cuts its children off.
    const Case cases[] = {
        {"the topmost graphic", [](Scene&) {}, {300, 300}, "Child"},
        {"not a raycast target",
         [](Scene& s) { s.child->GetComponent<Image>()->SetRaycastTarget(false); },
         {300, 300},
         "Panel"},
        {"group not blocking: self and children",
         [](Scene& s) { s.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {300, 300},
         "Bottom"},
        {"a group ignoring its parents blocks again",
         [](Scene& s) {
             // This alone would let the hit through to Bottom, as in the row before. The child's
             // own group then cuts the link to its parent, so Child blocks again while Panel still
             // does not.
             s.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             s.child->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         {300, 300},
         "Child"},
        {"invisible still hits",
         [](Scene& s) { s.panel->AddComponent<CanvasGroup>()->SetAlpha(0); },
         {300, 300},
         "Child"},
        {"inactive object", [](Scene& s) { s.child->SetActive(false); }, {300, 300}, "Panel"},
        {"disabled graphic",
         [](Scene& s) { s.child->GetComponent<Image>()->SetEnabled(false); },
         {300, 300},
         "Panel"},
        {"raycast padding",
         [](Scene& s) {
             // Taking 150 off the near side moves that edge of Child from 250 to 400. The point at
             // 300 then misses it and lands on Panel.
             s.child->GetComponent<Image>()->SetRaycastPadding({150, 0, 0, 0});
         },
         {300, 300},
         "Panel"},
        {"outside its parent without masks", [](Scene&) {}, {530, 530}, "Child"},
        {"rect mask cuts hits", [](Scene& s) { s.panel->AddComponent<RectMask2D>(); }, {530, 530}, "Bottom"},
        {"stencil mask cuts hits", [](Scene& s) { s.panel->AddComponent<Mask>(); }, {530, 530}, "Bottom"},
        {"a filter above rejects",
         [](Scene& s) { s.panel->AddComponent<RejectAll>(); },
         {300, 300},
         "Bottom"},
        {"turned away",
         [](Scene& s) {
             // Half a turn about y leaves the rect covering the same pixels but facing away from
             // the viewer. The miss therefore comes from the facing test and not from the
             // geometry.
             s.child->rectTransform()->SetLocalEulerAngles({0, 180, 0});
         },
         {300, 300},
         "Panel"},
        {"turned away, reversed allowed",
         [](Scene& s) {
             s.child->rectTransform()->SetLocalEulerAngles({0, 180, 0});
             // The same turned child, now with the raycaster's facing test switched off, which
             // shows that nothing else kept it from being hit.
             s.canvas->GetComponent<GraphicRaycaster>()->SetIgnoreReversedGraphics(false);
         },
         {300, 300},
         "Child"},
        {"mirrored by scale still faces",
         [](Scene& s) {
             // A negative x scale mirrors the picture, but the object's rotation is unchanged. The
             // expected hit shows that a mirrored graphic must not be taken for one that is turned
             // away.
             s.child->rectTransform()->SetLocalScale({-1, 1, 1});
         },
         {300, 300},
         "Child"},
        {"switched-off canvas",
         [](Scene& s) { s.canvas->GetComponent<Canvas>()->SetEnabled(false); },
         {300, 300},
         "-"},
    };
    for (const Case& c : cases) {
        // Each row needs an empty scene. Objects left from the row before would still take hits,
        // and the last row, which expects no hit at all, could not hold.
        Runtime::Reset();
        Scene s;
        s.canvas = MakeCanvas();
        MakeEventSystem();
        s.bottom = MakeImage("Bottom", s.canvas, {0, 0, 1000, 2000});
        s.panel = MakeImage("Panel", s.canvas, {100, 100, 400, 400});
        // Centred pivot so turning it keeps it in place; spans 250..550 on screen.
        s.child = MakeImage("Child", s.panel, {0, 0, 300, 300});
        s.child->rectTransform()->SetPivot({0.5f, 0.5f});
        // The pivot lands at 100 + 300 = 400 on screen, with 150 on either side.
        s.child->rectTransform()->SetAnchoredPosition({300, 300});
        c.setup(s);
        Frames(1);
        // The row's text goes into the failure message, since all rows share this one line.
        EXPECT_EQ(TopHit(c.point), c.top) << c.what;
    }
}

// The tree is A, M holding C (with D) and N (with E), then B. Commands follow it depth first, and
// each mask adds a pop after its last descendant.
TEST_F(UiCanvasTest, DrawListOrderAndMaskStencilCommands) {
    GameObject* canvas = MakeCanvas();
    Tag(MakeImage("A", canvas, {0, 0, 100, 100}), 1);
    GameObject* m = MakeImage("M", canvas, {0, 0, 500, 500});
    Tag(m, 2);
    // M is hidden as a picture but still has to write its shape into the stencil, so it keeps its
    // command and only the flag checked further down changes.
    m->AddComponent<Mask>()->SetShowMaskGraphic(false);
    GameObject* c = MakeImage("C", m, {10, 10, 50, 50});
    Tag(c, 3);
    // D sits below C, which has no mask, so it stays on C's level. Depth in the hierarchy alone
    // does not raise the stencil level.
    Tag(MakeImage("D", c, {0, 0, 10, 10}), 4);
    GameObject* n = MakeImage("N", m, {100, 100, 100, 100});
    Tag(n, 5);
    // N is masked by M and is a mask itself. Its command therefore both sits at level 1 and writes
    // the mask for level 2.
    n->AddComponent<Mask>();
    Tag(MakeImage("E", n, {0, 0, 10, 10}), 6);
    Tag(MakeImage("B", canvas, {0, 0, 100, 100}), 7);
    Frames(1);

    struct Expect {
        int tag;
        StencilOp op;
        int level;
    };
    // The level is the number of masks above a graphic: 0 for M, 1 for N, 2 for E. The pops run
    // inside out, N's at level 2 before M's at level 1, and B is back at 0.
    const Expect expected[] = {
        {1, StencilOp::None, 0},     {2, StencilOp::WriteMask, 0}, {3, StencilOp::None, 1},
        {4, StencilOp::None, 1},     {5, StencilOp::WriteMask, 1}, {6, StencilOp::None, 2},
        {-1, StencilOp::PopMask, 2}, {-1, StencilOp::PopMask, 1},  {7, StencilOp::None, 0}};
    DrawList list = Draw();
    // The sizes must agree before the loop, because it uses one index for both lists.
    ASSERT_EQ(list.commands.size(), std::size(expected));
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        EXPECT_EQ(TagOf(cmd), expected[i].tag) << i;
        EXPECT_EQ(cmd.stencil, expected[i].op) << i;
        EXPECT_EQ(cmd.stencilLevel, expected[i].level) << i;
    }
    // Command 1 is M, which was told to hide its picture. Command 4 is N, which kept the default
    // and is still shown.
    EXPECT_FALSE(list.commands[1].showMaskGraphic);
    EXPECT_TRUE(list.commands[4].showMaskGraphic);
    // Graphics drawn inside masks carry a stencil material that tests "equal".
    ASSERT_TRUE(list.commands[2].material);
    EXPECT_EQ(list.commands[2].material->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Equal));
    // A has no mask above it, so it gets no material made for the stencil.
    EXPECT_FALSE(list.commands[0].material);
}

// The factor of 2 on the later canvas separates canvas units from pixels: positions and clips in
// the draw list must both come out in pixels.
TEST_F(UiCanvasTest, DrawListCanvasOrderClipsAlphaAndScreenPixels) {
    GameObject* late = MakeCanvas("Late", 5, 2.0f);
    GameObject* panel = MakeRect("Panel", late, {50, 50, 100, 100});  // 100..300 px on screen
    panel->AddComponent<RectMask2D>();
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = MakeImage("Inner", panel, {10, 20, 100, 50});
    Tag(inner, 1);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // It starts at (50 + 200) * 2 = 500 pixels, well past the mask's right edge at 300, so it must
    // not leave even an empty command behind.
    Tag(MakeImage("Outside", panel, {200, 0, 10, 10}), 2);  // wholly clipped away
    GameObject* early = MakeCanvas("Early", -5);
    Tag(MakeImage("Under", early, {0, 0, 10, 10}), 3);
    Frames(1);

    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(TagOf(list.commands[0]), 3);  // lower sorting order first, though created later
    const DrawCommand& cmd = list.commands[1];
    EXPECT_EQ(TagOf(cmd), 1);
    // The two groups multiply, 0.5 * 0.5 = 0.25, and the result travels on the command.
    EXPECT_FLOAT_EQ(cmd.alpha, 0.25f);
    ASSERT_TRUE(cmd.clip.has_value());
    // Position and size in pixels: the panel starts at 50 * 2 = 100 and is 100 * 2 = 200 wide and
    // high.
    EXPECT_EQ(*cmd.clip, (RectInt{100, 100, 200, 200}));
    // The bounds start beyond any real position, so the first vertex replaces all four.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (auto& v : cmd.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Left is (50 + 10) * 2 = 120 and bottom (50 + 20) * 2 = 140. The right edge at 320 is past
    // the clip's 300: the vertices are left whole and the clip rect does the cutting.
    EXPECT_FLOAT_EQ(x0, 120);
    EXPECT_FLOAT_EQ(x1, 320);
    EXPECT_FLOAT_EQ(y0, 140);
    EXPECT_FLOAT_EQ(y1, 240);
}

// Popup is a child of the mask M but sorts as a canvas of its own. It is drawn after everything on
// the parent canvas, and the mask does not reach it.
TEST_F(UiCanvasTest, OverrideCanvasInsideAMaskDrawsOnItsOwn) {
    GameObject* canvas = MakeCanvas();
    GameObject* m = MakeImage("M", canvas, {0, 0, 500, 500});
    Tag(m, 1);
    m->AddComponent<Mask>();
    GameObject* popup = MakeRect("Popup", m, {0, 0, 100, 100});
    auto* pc = popup->AddComponent<Canvas>();
    pc->SetOverrideSorting(true);
    pc->SetSortingOrder(1);
    Tag(MakeImage("P", popup, {0, 0, 10, 10}), 2);
    // Masked comes after Popup in the hierarchy yet is drawn before it, because the sorting order
    // of the canvases goes before the order of siblings.
    Tag(MakeImage("Masked", m, {0, 0, 10, 10}), 3);
    Frames(1);

    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].stencil, StencilOp::WriteMask);
    EXPECT_EQ(TagOf(list.commands[1]), 3);
    EXPECT_EQ(list.commands[1].stencilLevel, 1);
    // The parent canvas closes its mask before the next canvas begins, so P starts with a stencil
    // level of 0.
    EXPECT_EQ(list.commands[2].stencil, StencilOp::PopMask);
    EXPECT_EQ(TagOf(list.commands[3]), 2);
    EXPECT_EQ(list.commands[3].stencilLevel, 0);
    EXPECT_EQ(pc->renderOrder(), 1);
}

TEST_F(UiCanvasTest, MeshFollowsRectSizeWithoutBeingTold) {
    GameObject* canvas = MakeCanvas();
    GameObject* img = MakeImage("I", canvas, {0, 0, 100, 100});
    Frames(1);
    // The size changes after the last frame, and nothing marks the mesh as stale. Draw has to
    // notice this itself, or the right edge would still be at 100.
    img->rectTransform()->SetSizeDelta({300, 100});
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    float x1 = 0;
    for (auto& v : list.commands[0].vertices) x1 = std::max(x1, v.position.x);
    EXPECT_FLOAT_EQ(x1, 300);
}

TEST_F(UiCanvasTest, TintFadesOverTimeAndColoursTheDrawnVertices) {
    GameObject* canvas = MakeCanvas();
    auto* img = MakeImage("I", canvas, {0, 0, 10, 10})->GetComponent<Image>();
    Frames(1);
    img->CrossFadeColor({1, 0, 0, 0.2f}, 0.5f, true, false);  // colour only: alpha stays
    Runtime::RunSeconds(0.25);
    // Halfway through, green has gone from 1 to about 0.5. It changes by 2 per second, so the
    // tolerance of 0.05 allows 0.025 seconds of difference in frame timing.
    EXPECT_NEAR(img->canvasRendererColor().g, 0.5f, 0.05f);
    // The total of 0.55 seconds is past the fade's 0.5, so the colour must rest exactly on its
    // target, with the alpha of 0.2 ignored.
    Runtime::RunSeconds(0.3);
    EXPECT_EQ(img->canvasRendererColor(), (Color{1, 0, 0, 1}));
    img->CrossFadeAlpha(0.5f, 0, true);  // no duration: at once
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // The image is white, so the vertices show the tint alone. Its alpha is 0.5 * 255 = 127.5,
    // stored as 128.
    EXPECT_EQ(list.commands[0].vertices[0].color, (Color32{255, 0, 0, 128}));
    img->CrossFadeAlpha(0, 0, true);  // fully faded out: not drawn, still hit
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(UiCanvasTest, WorldSpaceCanvasGoesThroughTheCameraProjection) {
    int cameraStandIn = 0;
    // The pointer serves only as an identity: the projection below compares it and does not read
    // through it.
    auto* cam = reinterpret_cast<Camera*>(&cameraStandIn);
    // A camera that shows world units at 2 px each, with the world origin at (100, 50) on screen.
    Canvas::SetCameraProjection([cam](Camera* c, Matrix4x4& m) {
        // Returning false tells the canvas that there is no projection for this camera, which
        // includes a null one.
        if (c != cam) return false;
        // A screen position is the world position times 2 plus (100, 50). World (10, 10) therefore
        // lands on (120, 70).
        m = Matrix4x4::TRS({100, 50, 0}, Quaternion::identity(), {2, 2, 1});
        return true;
    });
    MakeEventSystem();
    GameObject* world = GameObject::CreateUI("World");
    auto* canvas = world->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(cam);
    world->AddComponent<GraphicRaycaster>();
    // Switched to world space after waking as a screen canvas: placed by hand from here on.
    world->rectTransform()->SetSizeDelta({100, 100});
    // With the pivot in the lower-left corner, placed at 0 and at scale 1, canvas units equal
    // world units and Sign's numbers can be used as they are.
    world->rectTransform()->SetPivot({0, 0});
    world->rectTransform()->SetAnchoredPosition({0, 0});
    world->rectTransform()->SetLocalScale({1, 1, 1});
    MakeImage("Sign", world, {10, 10, 20, 20});  // world 10..30: screen 120..160 x, 70..110 y
    Frames(1);
    EXPECT_EQ(TopHit({125, 75}), "Sign");
    EXPECT_EQ(TopHit({115, 75}), "-");
    Vector2 local;
    // Goes through the projection backwards: (140 - 100) / 2 = 20 in the world, less Sign's left
    // edge at 10, leaves 10.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        GameObject::Find("World/Sign")->rectTransform(), {140, 90}, cam, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // The first vertex is the lower-left corner of the quad, now in screen pixels.
    EXPECT_FLOAT_EQ(list.commands[0].vertices[0].position.x, 120);
    EXPECT_FLOAT_EQ(list.commands[0].vertices[0].position.y, 70);

    // The projection is static and would outlive this test together with the pointer it captured,
    // which points at a local variable.
    Canvas::SetCameraProjection(nullptr);  // without one the world canvas is not drawn
    EXPECT_TRUE(Draw().commands.empty());
    EXPECT_EQ(TopHit({125, 75}), "-");
}

// Forms hang their canvases under a plain UI root; such a root canvas still covers the screen.
TEST_F(UiTest, RootCanvasUnderAPlainParentCoversTheScreen) {
    GameObject* uiRoot = GameObject::CreateUI("UIRoot");  // a 100 x 100 rect at the origin
    GameObject* canvasGo = GameObject::CreateUI("Form", uiRoot->transform());
    // The parent has no Canvas, so this one counts as a root and is sized by the screen, not by
    // the parent's rect.
    canvasGo->AddComponent<Canvas>();
    Frames(1);
    Vector3 c[4];
    canvasGo->rectTransform()->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 0, 1e-3);
    EXPECT_NEAR(c[0].y, 0, 1e-3);
    // The far corner is that of the 1000 x 2000 screen this fixture runs with.
    EXPECT_NEAR(c[2].x, 1000, 1e-3);
    EXPECT_NEAR(c[2].y, 2000, 1e-3);
}

// A soft mask reaches the graphics below it that ask for it: their commands carry the mask's picture
// mapped over its rect on the screen. Graphics without a SoftMaskable, or set to ignore it, are drawn
// as before; a soft-masked graphic leaves the stencil masks above it unless it uses the stencil.
TEST_F(UiCanvasTest, SoftMaskedGraphicsCarryTheirMaskOverItsRect) {
    GameObject* canvas = MakeCanvas("Canvas", 0, 2.0f);
    GameObject* stencil = MakeImage("Stencil", canvas, {0, 0, 300, 300});
    stencil->AddComponent<Mask>();
    GameObject* panel = MakeRect("Panel", stencil, {50, 50, 100, 40});  // 100..300 x 100..180 px
    auto tex = std::make_shared<Texture2D>(8, 4);
    // The sprite is the right half of an 8 x 4 texture. Its columns start at 4, so a mapping that
    // ignores the sprite's place in the texture gives wrong numbers below.
    panel->AddComponent<SoftMask>()->SetSprite(Sprite::Create(tex, Rect(4, 0, 4, 4)));
    GameObject* soft = MakeImage("Soft", panel, {0, 0, 10, 10});
    Tag(soft, 1);
    soft->AddComponent<SoftMaskable>();
    GameObject* stenciled = MakeImage("SoftAndStencil", panel, {0, 0, 10, 10});
    Tag(stenciled, 2);
    stenciled->AddComponent<SoftMaskable>()->SetUseStencil(true);
    GameObject* outside = MakeImage("Outside", panel, {0, 0, 10, 10});
    Tag(outside, 3);
    outside->AddComponent<SoftMaskable>()->SetMaskInteraction(
        SoftMaskable::MaskInteraction::VisibleOutsideMask);
    GameObject* off = MakeImage("Off", panel, {0, 0, 10, 10});
    Tag(off, 4);
    off->AddComponent<SoftMaskable>()->SetMaskInteraction(SoftMaskable::MaskInteraction::None);
    Tag(MakeImage("Plain", panel, {0, 0, 10, 10}), 5);
    Frames(1);

    DrawList list = Draw();
    // Searches whatever list holds at the time of the call, so it also works after list is filled
    // again. The pointers it returns do not survive that: s belongs to the first list only.
    auto command = [&](int tag) -> const DrawCommand* {
        for (const DrawCommand& c : list.commands)
            if (TagOf(c) == tag) return &c;
        return nullptr;
    };
    const DrawCommand* s = command(1);
    // The later lines read through both pointers, so the test has to stop here if either is
    // missing.
    ASSERT_TRUE(s && s->softMask);
    EXPECT_EQ(s->softMask->texture, tex);
    EXPECT_FALSE(s->softMask->invert);
    EXPECT_EQ(s->stencilLevel, 0) << "the soft mask stands in for the stencil";
    // The panel's lower-left pixel centre is at the picture's first column, its right edge at the last.
    auto texel = [&](double x, double y) {
        // The area holds an affine map from screen pixels to texels. Across the panel, 200 pixels
        // cover 4 texels, so x = 100 gives 4 and x = 300 gives 8.
        const SoftMaskArea& a = *s->softMask;
        return Vector2(float(a.ux * x + a.uy * y + a.u0), float(a.vx * x + a.vy * y + a.v0));
    };
    EXPECT_NEAR(texel(100, 100).x, 4.0f, 1e-3);
    EXPECT_NEAR(texel(300, 180).x, 8.0f, 1e-3);
    EXPECT_NEAR(texel(300, 180).y, 4.0f, 1e-3);
    // The sprite's first and last columns, which bound the part of the texture that belongs to
    // this mask.
    EXPECT_EQ(s->softMask->tx0, 4.0f);
    EXPECT_EQ(s->softMask->tx1, 8.0f);
    ASSERT_TRUE(command(2) && command(2)->softMask);
    // Asking for the stencil keeps the Stencil object's mask in force, so this graphic has both
    // that level and the soft mask.
    EXPECT_EQ(command(2)->stencilLevel, 1);
    ASSERT_TRUE(command(3) && command(3)->softMask);
    EXPECT_TRUE(command(3)->softMask->invert);
    ASSERT_TRUE(command(4) && command(5));
    // Two ways to get no soft mask: Off has a SoftMaskable set to None, and Plain has none at all.
    EXPECT_FALSE(command(4)->softMask);
    EXPECT_FALSE(command(5)->softMask);

    // Switched off, the mask reaches nothing.
    panel->GetComponent<SoftMask>()->SetEnabled(false);
    // Collected again without a frame, so the disabled mask has to drop out at once.
    list = Draw();
    ASSERT_TRUE(command(1));
    EXPECT_FALSE(command(1)->softMask);
}
