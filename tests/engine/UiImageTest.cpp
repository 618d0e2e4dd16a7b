// Image meshes (simple, sliced, filled), sizes, the alpha hit test, raw images and mesh effects.
#include <algorithm>
#include <set>

#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIComponents.h"
#include "support/UiTestFixture.h"

using namespace Engine;
using uitest::UiTest;

namespace {

// Makes a sprite on an all-white texture with a centred pivot. The rect and border are in texture
// pixels, and at 100 pixels per unit a 64 pixel sprite has a native size of 64 in the size test.
std::shared_ptr<Sprite> MakeSprite(int texW, int texH, Rect rect, Vector4 border = {}) {
    auto tex = std::make_shared<Texture2D>(texW, texH, Color32{255, 255, 255, 255});
    return Sprite::Create(tex, rect, {0.5f, 0.5f}, 100.0f, border);
}

// Gives the distinct x positions of a mesh, since vertices that share a column collapse into one
// entry. The comparison is exact, so the tests use sizes that floats hold without rounding.
std::set<float> Xs(const VertexHelper& vh) {
    std::set<float> s;
    for (auto& v : vh.vertices()) s.insert(v.position.x);
    return s;
}
std::set<float> Ys(const VertexHelper& vh) {
    std::set<float> s;
    for (auto& v : vh.vertices()) s.insert(v.position.y);
    return s;
}
// Allows a small error, unlike Xs and Ys, because the corners of radial fills come out of a
// calculation with angles.
bool HasVertexAt(const VertexHelper& vh, Vector2 p) {
    return std::any_of(vh.vertices().begin(), vh.vertices().end(), [&](const UIVertex& v) {
        return std::fabs(v.position.x - p.x) < 1e-3f && std::fabs(v.position.y - p.y) < 1e-3f;
    });
}

// Appends one marker vertex whose red channel names the modifier.
template <int Id>
class Marker : public BaseMeshEffect {
  public:
    // Adds a vertex but no index, so the marker can be counted and read but belongs to no
    // triangle. Ids must fit in a byte.
    void ModifyMesh(VertexHelper& vh) override {
        UIVertex v;
        v.color = {static_cast<uint8_t>(Id), 0, 0, 255};
        vh.AddVert(v);
    }
};

}  // namespace

// Gives each test a fresh 100 x 50 image in the lower-left corner of a canvas, with pointers to
// the parts the tests change.
class UiImageTest : public UiTest {
  protected:
    // The base fixture has to be set up first, because the canvas and the image are created in the
    // scene it prepares.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        go = MakeImage("Img", canvas, {0, 0, 100, 50});
        image = go->GetComponent<Image>();
    }
    // Rebuilds at once, without a frame, and returns a reference to the image's own mesh. The next
    // call rebuilds that same mesh, so a test that wants to compare two states must copy what it
    // needs.
    const VertexHelper& Mesh() {
        image->Rebuild();
        return image->mesh();
    }
    GameObject* canvas = nullptr;
    GameObject* go = nullptr;
    Image* image = nullptr;
};

// The sprite covers x 64..128 of 256 and y 0..32 of 128, so u runs from 0.25 to 0.5 and v from 0
// to 0.25. Vertex 0 is the lower-left corner and vertex 2 the upper right.
TEST_F(UiImageTest, SimpleQuadUsesTheSpriteRectUVs) {
    image->SetSprite(MakeSprite(256, 128, {64, 0, 64, 32}));
    const VertexHelper& vh = Mesh();
    ASSERT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(vh.indices(), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(Xs(vh), (std::set<float>{0, 100}));
    EXPECT_EQ(Ys(vh), (std::set<float>{0, 50}));
    const UIVertex& topRight = vh.vertices()[2];
    EXPECT_FLOAT_EQ(topRight.uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(topRight.uv0.y, 0.25f);
    EXPECT_FLOAT_EQ(vh.vertices()[0].uv0.x, 0.25f);
}

TEST_F(UiImageTest, SlicedKeepsBordersAndShrinksThemWhenTooBig) {
    image->SetSprite(MakeSprite(64, 32, {0, 0, 64, 32}, {8, 4, 8, 4}));
    image->SetType(Image::Type::Sliced);
    {
        const VertexHelper& vh = Mesh();
        // Nine slices with four vertices and six indices each, 9 * 4 = 36 and 9 * 6 = 54:
        // neighbouring slices do not share vertices.
        EXPECT_EQ(vh.currentVertCount(), 36);
        EXPECT_EQ(vh.currentIndexCount(), 54);
        // The borders keep their size of 8 and 4 while the middle stretches, so the cuts are at
        // 100 - 8 = 92 and 50 - 4 = 46.
        EXPECT_EQ(Xs(vh), (std::set<float>{0, 8, 92, 100}));
        EXPECT_EQ(Ys(vh), (std::set<float>{0, 4, 46, 50}));
        // The inner corner of the lower-left slice samples the border's edge in the texture.
        EXPECT_TRUE(std::any_of(vh.vertices().begin(), vh.vertices().end(), [](const UIVertex& v) {
            return v.position.x == 8 && v.position.y == 4 && v.uv0.x == 8.0f / 64 && v.uv0.y == 4.0f / 32;
        }));
    }
    image->SetFillCenter(false);
    // One slice less: 8 * 4 = 32.
    EXPECT_EQ(Mesh().currentVertCount(), 32);
    image->SetFillCenter(true);
    go->rectTransform()->SetSizeDelta({10, 4});  // smaller than the borders: halves each way
    // The borders want 8 + 8 = 16 but have 10, so each shrinks to 5. Vertically 4 + 4 shrinks to 2
    // + 2. The middle has no width left, so its two cuts fall on one value.
    EXPECT_EQ(Xs(Mesh()), (std::set<float>{0, 5, 10}));
    EXPECT_EQ(Ys(Mesh()), (std::set<float>{0, 2, 4}));
}

TEST_F(UiImageTest, FilledBarsAndPies) {
    using F = Image::FillMethod;
    struct Case {
        F method;
        int origin;
        float amount;
        bool clockwise;
        int verts;
        std::vector<Vector2> corners;
    };
    // The origin picks the side or corner where the fill starts. Radial360 with origin 2 starts at
    // the top, so a clockwise quarter covers the upper right. With origin 0 it starts at the
    // bottom, and a clockwise half is the left side, whose five points include the centre. The
    // corner lists need not name every vertex.
    const Case cases[] = {
        {F::Horizontal, 0, 0.5f, true, 4, {{0, 0}, {50, 100}}},
        {F::Horizontal, 1, 0.25f, true, 4, {{75, 0}, {100, 100}}},
        {F::Vertical, 1, 0.5f, true, 4, {{0, 50}, {100, 100}}},
        {F::Radial360, 2, 0.25f, true, 4, {{50, 50}, {50, 100}, {100, 100}, {100, 50}}},
        {F::Radial360, 2, 0.25f, false, 4, {{50, 50}, {50, 100}, {0, 100}, {0, 50}}},
        {F::Radial360, 0, 0.5f, true, 5, {{50, 50}, {50, 0}, {0, 0}, {0, 100}, {50, 100}}},
        {F::Radial90, 0, 0.5f, true, 3, {{0, 0}, {0, 100}, {100, 100}}},
        {F::Radial90, 2, 0.5f, false, 3, {{100, 100}, {0, 100}, {0, 0}}},
        {F::Radial180, 0, 0.5f, false, 4, {{50, 0}, {100, 0}, {100, 100}, {50, 100}}},
        {F::Radial360, 0, 0.0f, true, 0, {}},
        {F::Radial360, 0, 1.0f, true, 4, {{0, 0}, {100, 100}}},
    };
    image->SetType(Image::Type::Filled);
    go->rectTransform()->SetSizeDelta({100, 100});
    // A plain-colour fill (no sprite) is cut by its amount just like a sprite's.
    for (bool withSprite : {true, false})
        for (const Case& c : cases) {
            // One image serves all cases, so each pass sets every property that a case depends on.
            image->SetSprite(withSprite ? MakeSprite(64, 64, {0, 0, 64, 64}) : nullptr);
            image->SetFillMethod(c.method);
            image->SetFillOrigin(c.origin);
            image->SetFillAmount(c.amount);
            image->SetFillClockwise(c.clockwise);
            const VertexHelper& vh = Mesh();
            std::string what = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) +
                               " " + std::to_string(c.amount) + (c.clockwise ? " cw" : " ccw") +
                               (withSprite ? "" : " no sprite");
            EXPECT_EQ(vh.currentVertCount(), c.verts) << what;
            for (Vector2 p : c.corners)
                EXPECT_TRUE(HasVertexAt(vh, p)) << what << " at " << p.x << "," << p.y;
            for (auto& v : vh.vertices()) {  // a full sprite: UVs follow positions
                EXPECT_NEAR(v.uv0.x, v.position.x / 100, 1e-4) << what;
                EXPECT_NEAR(v.uv0.y, v.position.y / 100, 1e-4) << what;
            }
            // A convex shape with n corners splits into n - 2 triangles, so five corners need 9
            // indices. The empty fill is handled apart, as the formula would give -6 for it.
            EXPECT_EQ(vh.currentIndexCount(), c.verts == 0 ? 0 : (c.verts - 2) * 3) << what;
        }
}

TEST_F(UiImageTest, NativeAndPreferredSizeAndPreservedAspect) {
    image->SetSprite(MakeSprite(64, 32, {0, 0, 64, 32}, {6, 0, 10, 0}));
    image->SetNativeSize();
    EXPECT_EQ(go->rectTransform()->sizeDelta(), (Vector2{64, 32}));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64);
    image->SetType(Image::Type::Sliced);
    // Left 6 plus right 10. The middle can shrink to nothing, so it does not count.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 16);  // sliced: just the borders
    image->SetType(Image::Type::Simple);
    // Twice the pixels per unit halves the native size, from 64 x 32 to 32 x 16.
    image->SetPixelsPerUnitMultiplier(2);
    image->SetNativeSize();
    EXPECT_EQ(go->rectTransform()->sizeDelta(), (Vector2{32, 16}));

    RectTransform* rt = go->rectTransform();
    rt->SetSizeDelta({100, 100});
    rt->SetPivot({0.5f, 0.5f});
    image->SetPreserveAspect(true);  // 2:1 sprite in a square: centred band
    // Positions are relative to the centred pivot, hence -50..50. The full width of 100 at 2:1
    // leaves a height of 50, which is -25..25.
    EXPECT_EQ(Xs(Mesh()), (std::set<float>{-50, 50}));
    EXPECT_EQ(Ys(Mesh()), (std::set<float>{-25, 25}));
}

TEST_F(UiImageTest, AlphaHitTestUsesTheSpritePixels) {
    auto tex = std::make_shared<Texture2D>(100, 100, Color32{255, 255, 255, 255});
    // Clears the left half only. Image and texture are both 100 wide, so a screen x of 25 reads
    // pixel column 25, which is transparent, and 75 reads an opaque one.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) tex->SetPixel(x, y, {255, 255, 255, 0});
    image->SetSprite(Sprite::Create(tex, {0, 0, 100, 100}));
    go->rectTransform()->SetSizeDelta({100, 100});
    MakeEventSystem();
    Frames(1);
    EXPECT_EQ(TopHit({25, 50}), "Img");  // no threshold: the whole rect
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(TopHit({25, 50}), "-");
    EXPECT_EQ(TopHit({75, 50}), "Img");
    // Asks the image directly, to show that it makes the same decision without the event system.
    EXPECT_FALSE(image->Raycast({25, 50}, nullptr));
    EXPECT_TRUE(image->Raycast({75, 50}, nullptr));
}

TEST_F(UiImageTest, RawImageDrawsItsUvRect) {
    GameObject* rawGo = MakeRect("Raw", canvas, {0, 0, 10, 10});
    auto* raw = rawGo->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture2D>(64, 32));
    // Selects the right half of the texture. The native size follows the selected part: 64 * 0.5 =
    // 32 wide and 32 * 1 = 32 high.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(rawGo->rectTransform()->sizeDelta(), (Vector2{32, 32}));
    raw->Rebuild();
    std::set<float> us;
    for (auto& v : raw->mesh().vertices()) us.insert(v.uv0.x);
    EXPECT_EQ(us, (std::set<float>{0.5f, 1.0f}));
}

TEST_F(UiImageTest, ShadowCopiesBehindTheGraphic) {
    // Half-transparent, so that the shadow's alpha shows whether it was multiplied by the
    // graphic's.
    image->SetColor({1, 1, 1, 128 / 255.0f});
    auto* shadow = go->AddComponent<Shadow>();
    shadow->SetEffectColor({0, 0, 0, 1});
    shadow->SetEffectDistance({3, -2});
    const VertexHelper& vh = Mesh();
    ASSERT_EQ(vh.currentVertCount(), 12);  // unindexed: shadow triangles, then the graphic's
    std::vector<UIVertex> stream(vh.vertices());
    // The shadow's six vertices come first and so are drawn under the graphic's. Vertex i and
    // vertex i + 6 are the same corner, moved by the effect distance.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(stream[i].position.x, stream[i + 6].position.x + 3);
        EXPECT_FLOAT_EQ(stream[i].position.y, stream[i + 6].position.y - 2);
        EXPECT_EQ(stream[i].color, (Color32{0, 0, 0, 128}));  // 255 x 128 / 255
        EXPECT_EQ(stream[i + 6].color, (Color32{255, 255, 255, 128}));
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(vh.indices()[i], static_cast<uint32_t>(i));

    // From here the shadow's alpha is its own: multiplied by the graphic's 128 it would come out
    // near 64.
    shadow->SetUseGraphicAlpha(false);
    shadow->SetEffectColor({0, 0, 0, 0.5f});  // 127.5 rounds to the even 128
    EXPECT_EQ(Mesh().vertices()[0].color.a, 128);
    shadow->SetEnabled(false);
    EXPECT_EQ(Mesh().currentVertCount(), 4);  // left as the image built it, indexed
    EXPECT_EQ(Mesh().currentIndexCount(), 6);
}

TEST_F(UiImageTest, OutlineIsFourShadowsTowardsTheDiagonals) {
    auto* outline = go->AddComponent<Outline>();
    outline->SetEffectDistance({2, 1});
    const VertexHelper& vh = Mesh();
    // Four copies and the original, each as two unindexed triangles: 5 * 6 = 30.
    ASSERT_EQ(vh.currentVertCount(), 30);
    const Vector2 shifts[4] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
    // The original is the last block and starts at 4 * 6 = 24, which puts it above its outline.
    // Each copy's first vertex is the same corner, moved by that copy's shift.
    const UIVertex& original = vh.vertices()[24];
    for (int b = 0; b < 4; ++b) {
        EXPECT_FLOAT_EQ(vh.vertices()[b * 6].position.x, original.position.x + shifts[b].x) << b;
        EXPECT_FLOAT_EQ(vh.vertices()[b * 6].position.y, original.position.y + shifts[b].y) << b;
    }
}

TEST_F(UiImageTest, ModifiersRunInComponentOrder) {
    // The higher id goes on first, so a result sorted by id would not pass. The markers follow the
    // quad's four vertices at 4 and 5.
    go->AddComponent<Marker<2>>();
    go->AddComponent<Marker<1>>();
    const VertexHelper& vh = Mesh();
    ASSERT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.vertices()[4].color.r, 2);
    EXPECT_EQ(vh.vertices()[5].color.r, 1);
}

TEST_F(UiImageTest, CopiesKeepSpritesSetInCodeAndTemplatesNameTheTypes) {
    // The template below names its components by strings such as "Image", so these types have to
    // be registered before it is parsed and instantiated.
    RegisterUIComponents();
    auto sprite = MakeSprite(64, 64, {0, 0, 32, 32});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    go->AddComponent<Outline>()->SetEffectDistance({3, 4});
    GameObject* copy = Instantiate(go, canvas->transform());
    auto* copied = copy->GetComponent<Image>();
    ASSERT_NE(copied, nullptr);
    // Compares the pointers. The sprite was made in code and has no asset name to be looked up by,
    // so the copy must share it.
    EXPECT_EQ(copied->sprite(), sprite);  // the same sprite object, not a lookalike
    EXPECT_EQ(copied->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(copied->fillAmount(), 0.25f);
    ASSERT_NE(copy->GetComponent<Outline>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Outline>()->effectDistance(), (Vector2{3, 4}));

    // The numeric imageType 1 has to arrive as Sliced. Both booleans are false, the opposite of
    // what Image and Mask start with, so a key that is not read shows up.
    auto tpl = Template::Parse(R"({"name": "Panel", "transform": {"type": "RectTransform"},
        "components": [{"type": "Image", "imageType": 1, "fillCenter": false},
                       {"type": "Mask", "showMaskGraphic": false}]})",
                               "panel");
    ASSERT_TRUE(tpl);
    GameObject* panel = Instantiate(tpl, canvas->transform());
    ASSERT_NE(panel->GetComponent<Image>(), nullptr);
    EXPECT_EQ(panel->GetComponent<Image>()->type(), Image::Type::Sliced);
    EXPECT_FALSE(panel->GetComponent<Image>()->fillCenter());
    ASSERT_NE(panel->GetComponent<Mask>(), nullptr);
    EXPECT_FALSE(panel->GetComponent<Mask>()->showMaskGraphic());
}
