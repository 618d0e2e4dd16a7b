#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>

#include "RenderTestSupport.h"
#include "engine/render/Effects.h"
#include "engine/render/RasterWide.h"
#include "engine/render/Renderer.h"

using namespace Engine;
using rendertest::LogCatcher;
using rendertest::Quad;

namespace {

const Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

::testing::AssertionResult Near(Color32 got, Color32 want, int tol = 2) {
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol &&
        d(got.a, want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << "," << int(got.a) << ") want (" << int(want.r) << ","
                                         << int(want.g) << "," << int(want.b) << "," << int(want.a) << ")";
}

DrawCommand Masked(DrawCommand c, int level) {
    c.stencilLevel = level;
    return c;
}
DrawCommand MaskOf(DrawCommand c, bool show = false) {
    c.stencil = StencilOp::WriteMask;
    c.showMaskGraphic = show;
    return c;
}
DrawCommand Pop() {
    DrawCommand c;
    c.stencil = StencilOp::PopMask;
    return c;
}
// Appends b's triangles to a (one mesh of several shapes).
DrawCommand Merge(DrawCommand a, const DrawCommand& b) {
    uint32_t base = uint32_t(a.vertices.size());
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (uint32_t i : b.indices) a.indices.push_back(base + i);
    return a;
}
std::shared_ptr<Material> Mat(const std::string& shader) {
    return Material::Create(shader);
}

std::shared_ptr<Texture2D> Tex2x2(Color32 bl, Color32 br, Color32 tl, Color32 tr) {
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixels({bl, br, tl, tr});  // rows bottom-up
    t->SetFilterMode(FilterMode::Point);
    return t;
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override { Effects::ClearCaches(); }
    Renderer renderer;
    OffscreenTarget target{40, 40};
    void Render(const DrawList& l, Color32 clear = kBlack) { renderer.Render(l, target, clear); }
};

TEST_F(RenderTest, ComposesQuadsTexturesClipsMasksAndGradients) {
    DrawList l;
    l.commands.push_back(Quad(2, 2, 12, 12, kRed));
    l.commands.push_back(Quad(8, 8, 18, 18, Color32(0, 0, 255, 128)));
    l.commands.push_back(Quad(20, 0, 28, 8, kWhite, Tex2x2(kRed, kGreen, kBlue, kWhite)));
    auto clipped = Quad(0, 20, 20, 30, kGreen);
    clipped.clip = RectInt{5, 22, 10, 4};
    l.commands.push_back(clipped);
    l.commands.push_back(MaskOf(Quad(25, 25, 35, 35, Color32(255, 0, 255, 255))));
    l.commands.push_back(Masked(Quad(20, 20, 30, 30, kWhite), 1));
    l.commands.push_back(Pop());
    l.commands.push_back(Masked(Quad(25, 25, 35, 35, kYellow), 1));  // its mask is gone: draws nothing
    auto grad = Quad(30, 0, 40, 10, kBlack);
    grad.vertices[2].color = grad.vertices[3].color = kWhite;  // black on the left, white on the right
    l.commands.push_back(grad);
    Render(l);

    EXPECT_TRUE(Near(target.GetPixel(5, 5), kRed));
    EXPECT_TRUE(Near(target.GetPixel(10, 10), Color32(127, 0, 128, 255)));  // half blue over red
    EXPECT_TRUE(Near(target.GetPixel(15, 15), Color32(0, 0, 128, 255)));
    EXPECT_EQ(target.GetPixel(1, 1), kBlack);
    EXPECT_EQ(target.GetPixel(12, 5), kBlack);  // right edge is exclusive

    // Texture rows run bottom-up like screen y.
    EXPECT_EQ(target.GetPixel(21, 1), kRed);
    EXPECT_EQ(target.GetPixel(26, 1), kGreen);
    EXPECT_EQ(target.GetPixel(21, 6), kBlue);
    EXPECT_EQ(target.GetPixel(26, 6), kWhite);

    EXPECT_EQ(target.GetPixel(7, 24), kGreen);
    EXPECT_EQ(target.GetPixel(3, 24), kBlack);
    EXPECT_EQ(target.GetPixel(7, 28), kBlack);

    EXPECT_EQ(target.GetPixel(27, 27), kWhite);  // inside the mask
    EXPECT_EQ(target.GetPixel(22, 22), kBlack);  // content outside the mask
    EXPECT_EQ(target.GetPixel(32, 32), kBlack);  // hidden mask graphic, and nothing after the pop

    int left = target.GetPixel(31, 5).r, mid = target.GetPixel(35, 5).r, right = target.GetPixel(39, 5).r;
    // Colours are interpolated at pixel centres: x = 31.5 is 15% of the way across.
    EXPECT_NEAR(left, 38, 2);
    EXPECT_NEAR(mid, 140, 2);
    EXPECT_NEAR(right, 242, 2);
}

TEST_F(RenderTest, SharedEdgesBlendEachPixelOnce) {
    // Side-by-side translucent quads and a translucent fan: seams would show as brighter pixels.
    DrawList l;
    l.commands.push_back(Quad(0, 0, 10, 10, Color32(255, 255, 255, 128)));
    l.commands.push_back(Quad(10, 0, 20, 10, Color32(255, 255, 255, 128)));
    DrawCommand fan;
    UIVertex c;
    c.position = {30, 30, 0};
    c.color = Color32(255, 255, 255, 128);
    fan.vertices.push_back(c);
    for (int j = 0; j < 36; ++j) {
        UIVertex v = c;
        float a = float(j) * 10.0f * Mathf::Deg2Rad;
        v.position = {30 + 8.3f * std::cos(a), 30 + 8.3f * std::sin(a), 0};
        fan.vertices.push_back(v);
    }
    for (uint32_t j = 0; j < 36; ++j) fan.indices.insert(fan.indices.end(), {0, 1 + (j + 1) % 36, 1 + j});
    l.commands.push_back(fan);
    Render(l);

    uint8_t once = target.GetPixel(0, 0).r;
    EXPECT_NEAR(once, 128, 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(target.GetPixel(x, y).r, once) << x << "," << y;
    EXPECT_EQ(target.GetPixel(20, 5), kBlack);
    EXPECT_EQ(target.GetPixel(5, 10), kBlack);
    for (int y = 23; y < 38; ++y)
        for (int x = 23; x < 38; ++x)
            if (std::hypot(x + 0.5 - 30, y + 0.5 - 30) < 7.5) {
                ASSERT_EQ(target.GetPixel(x, y).r, once) << x << "," << y;
            }
}

TEST_F(RenderTest, RectanglesCoverWhatTheirTwoTrianglesWould) {
    // Unrotated quads take a faster path; it must cover and sample as the triangles do, edges on
    // pixel centres included. Each quad is drawn whole, then as two one-triangle commands.
    auto tex = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, Color32(uint8_t(x * 30), uint8_t(y * 30), 200, 255));
    struct Case {
        float x0, y0, x1, y1;
        bool textured;
        Vector4 uv;
    };
    const Case cases[] = {
        {2.5f, 2.5f, 7.5f, 7.5f, false, {}},  // every edge through pixel centres
        {10.3f, 1.7f, 19.9f, 9.2f, false, {}},
        {-3.5f, 13.5f, 5.5f, 19.5f, false, {}},  // partly off the target
        {30.0f, 5.0f, 22.0f, 12.0f, false, {}},  // given right to left
        {3.2f, 22.1f, 17.7f, 37.6f, true, {0, 0, 1, 1}},
        {21.0f, 21.0f, 39.0f, 39.0f, true, {1, 1, 0, 0}},  // mirrored both ways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0);
        auto quad =
            Quad(c.x0, c.y0, c.x1, c.y1, Color32(255, 255, 255, 140), c.textured ? tex : nullptr, c.uv);
        DrawList whole, halves;
        whole.commands.push_back(quad);
        for (int t = 0; t < 2; ++t) {
            auto half = quad;
            half.indices.assign(quad.indices.begin() + 3 * t, quad.indices.begin() + 3 * t + 3);
            halves.commands.push_back(half);
        }
        OffscreenTarget a(40, 40), b(40, 40);
        renderer.Render(whole, a, kBlack);
        renderer.Render(halves, b, kBlack);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                ASSERT_EQ(p == kBlack, q == kBlack) << x << "," << y;
                ASSERT_TRUE(Near(p, q, 1)) << x << "," << y;
            }
    }
}

TEST_F(RenderTest, MasksNestAndPopExactly) {
    OffscreenTarget t(60, 20);
    DrawList l;
    // Mask A is two overlapping rectangles: the overlap is still one level, not two.
    l.commands.push_back(MaskOf(Merge(Quad(0, 0, 30, 20, kWhite), Quad(10, 0, 40, 20, kWhite))));
    l.commands.push_back(MaskOf(Quad(35, 0, 60, 20, kWhite)));  // B, nested in A: only 35..39 counts
    l.commands.push_back(Masked(Quad(0, 0, 60, 20, kWhite), 2));
    l.commands.push_back(Pop());
    l.commands.push_back(Masked(Quad(0, 0, 5, 20, kRed), 1));      // inside A
    l.commands.push_back(Masked(Quad(36, 0, 38, 20, kGreen), 2));  // B is gone
    l.commands.push_back(Pop());
    l.commands.push_back(Masked(Quad(0, 0, 60, 20, kBlue), 1));  // no mask left
    renderer.Render(l, t, kBlack);

    EXPECT_EQ(t.GetPixel(2, 10), kRed);
    EXPECT_EQ(t.GetPixel(20, 10), kBlack);  // A's overlap alone does not reach level 2
    EXPECT_EQ(t.GetPixel(34, 10), kBlack);
    EXPECT_EQ(t.GetPixel(37, 10), kWhite);
    EXPECT_EQ(t.GetPixel(45, 10), kBlack);
    EXPECT_EQ(renderer.lastStats().masks, 2u);
    for (uint8_t level : t.maskLevels()) ASSERT_EQ(level, 0);  // popped back to nothing
}

TEST_F(RenderTest, InvertedMaskDimsAroundHoles) {
    // The guide's dim: a mask shaped like the holes, then a full-screen dim drawn outside it.
    auto holes = Merge(Quad(5, 5, 15, 15, kWhite), Quad(25, 5, 35, 15, kWhite));
    auto byMaterial = Masked(Quad(0, 0, 40, 40, Color32(0, 0, 0, 179)), 1);
    byMaterial.material = Mat("UI/Default");
    byMaterial.material->SetFloat("_StencilComp", 6);
    auto byFlag = Masked(Quad(0, 0, 40, 40, Color32(0, 0, 0, 179)), 1);
    byFlag.stencilInvert = true;
    for (const DrawCommand& dim : {byFlag, byMaterial}) {
        DrawList l;
        l.commands.push_back(MaskOf(holes));
        l.commands.push_back(dim);
        l.commands.push_back(Pop());
        Render(l, kWhite);
        EXPECT_EQ(target.GetPixel(10, 10), kWhite);
        EXPECT_EQ(target.GetPixel(30, 10), kWhite);
        EXPECT_TRUE(Near(target.GetPixel(20, 10), Color32(76, 76, 76, 255)));
        EXPECT_TRUE(Near(target.GetPixel(10, 30), Color32(76, 76, 76, 255)));
    }
}

TEST_F(RenderTest, TexturedMaskUsesTheTextureShape) {
    // A panel sprite with a transparent corner masks with its shape, not its rectangle.
    auto shape = Tex2x2(Color32(0, 0, 0, 0), kWhite, kWhite, kWhite);
    DrawList l;
    l.commands.push_back(MaskOf(Quad(0, 0, 20, 20, kWhite, shape)));
    l.commands.push_back(Masked(Quad(0, 0, 20, 20, kGreen), 1));
    l.commands.push_back(Pop());
    Render(l);
    EXPECT_EQ(target.GetPixel(5, 5), kBlack);
    EXPECT_EQ(target.GetPixel(15, 5), kGreen);
    EXPECT_EQ(target.GetPixel(5, 15), kGreen);
}

TEST_F(RenderTest, GreyOutDesaturates) {
    DrawList l;
    auto q = Quad(0, 0, 10, 10, kWhite, Tex2x2(kRed, kRed, kRed, kRed));
    q.material = Mat("Custom/UI/Gray");
    l.commands.push_back(q);
    Render(l);
    Color32 p = target.GetPixel(5, 5);
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    EXPECT_NEAR(p.r, 76, 2);
}

TEST_F(RenderTest, OutlineFollowsItsShaderValues) {
    struct Case {
        const char* name;
        std::function<void(Material&)> set;
        bool lit;
        Color32 color;
    };
    const Case cases[] = {
        {"on",
         [](Material& m) {
             m.SetFloat("_Outline", 1);
             m.SetColor("_OutlineColor", Color::green());
         },
         true, kGreen},
        {"off",
         [](Material& m) {
             m.SetFloat("_Outline", 0);
             m.SetColor("_OutlineColor", Color::green());
         },
         false, kBlack},
        {"emission lit", [](Material& m) { m.SetColor("_Emission2", Color::blue()); }, true, kBlue},
        {"emission dark", [](Material& m) { m.SetColor("_Emission2", Color::black()); }, false, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = Quad(10, 10, 20, 20, kWhite, Tex2x2(kRed, kRed, kRed, kRed));
        q.material = Mat("Drelk/SpriteOutline");
        q.material->SetFloat("_OutlineSize", 2);
        c.set(*q.material);
        DrawList l;
        l.commands.push_back(q);
        Render(l);
        EXPECT_EQ(target.GetPixel(15, 15), kRed);  // the sprite draws over its outline
        EXPECT_EQ(target.GetPixel(21, 15), c.color);
        EXPECT_EQ(target.GetPixel(15, 8), c.color);
        EXPECT_EQ(target.GetPixel(23, 15), kBlack);
    }
}

TEST_F(RenderTest, GlowHaloLeavesThePaddingUndrawn) {
    // The glow source: the sprite's pixels in the middle, opaque black padding around them.
    auto padded = std::make_shared<Texture2D>(20, 20, kBlack);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) padded->SetPixel(x, y, kWhite);
    DrawList l;
    auto q = Quad(0, 0, 20, 20, kWhite, padded);
    q.material = Mat("UI/SpriteGlow");
    q.material->SetFloat("_GlowSize", 0.4f);
    q.material->SetFloat("_GlowStrength", 0.5f);
    q.material->SetColor("_GlowColor", Color::yellow());
    l.commands.push_back(q);
    Render(l, kWhite);
    Color32 centre = target.GetPixel(10, 10), edge = target.GetPixel(3, 10), corner = target.GetPixel(0, 0);
    EXPECT_TRUE(Near(centre, Color32(255, 235, 4, 255), 3));
    EXPECT_GT(edge.b, 10);  // partly yellow over white
    EXPECT_LT(edge.b, 245);
    EXPECT_EQ(corner, kWhite);
}

TEST_F(RenderTest, BlurSoftensWhatIsUnderItAndDrawsNothingItself) {
    DrawList l;
    l.commands.push_back(Quad(0, 0, 20, 40, kWhite));
    auto blur = Quad(0, 0, 40, 40, kRed);
    blur.material = Mat("Drelk/BackdropBlur");
    blur.material->SetFloat("_BlurSize", 3);
    l.commands.push_back(blur);
    Render(l);
    EXPECT_EQ(target.GetPixel(5, 20), kWhite);
    EXPECT_EQ(target.GetPixel(35, 20), kBlack);
    uint8_t a = target.GetPixel(19, 20).r, b = target.GetPixel(20, 20).r;
    EXPECT_GT(a, 140);
    EXPECT_LT(a, 250);
    EXPECT_GT(b, 5);
    EXPECT_LT(b, 115);
    EXPECT_EQ(target.GetPixel(20, 20).r, target.GetPixel(20, 20).g);  // no red from the blur mesh
    EXPECT_EQ(renderer.lastStats().blurs, 1u);
}

TEST_F(RenderTest, BlurStaysInsideItsMaskAndReusesAnUnchangedSource) {
    DrawList l;
    l.commands.push_back(Quad(0, 0, 20, 40, kWhite));
    l.commands.push_back(MaskOf(Quad(0, 20, 40, 40, kWhite)));  // the upper half only
    auto blur = Masked(Quad(0, 0, 40, 40, kRed), 1);
    blur.material = Mat("Drelk/BackdropBlur");
    blur.material->SetFloat("_BlurSize", 3);
    l.commands.push_back(blur);
    l.commands.push_back(Pop());
    Render(l);
    EXPECT_EQ(target.GetPixel(20, 10), kBlack);  // below the mask: the hard edge is kept
    EXPECT_EQ(target.GetPixel(19, 10), kWhite);
    EXPECT_GT(target.GetPixel(20, 30).r, 5);  // inside it: softened
    EXPECT_LT(target.GetPixel(19, 30).r, 250);
    EXPECT_EQ(renderer.lastStats().cachedBlurs, 0u);

    auto first = target.pixels();
    Render(l);  // the same source under the blur: the kept result, the same picture
    EXPECT_EQ(renderer.lastStats().cachedBlurs, 1u);
    EXPECT_EQ(target.pixels(), first);
    l.commands[0] = Quad(0, 0, 22, 40, kWhite);  // the source changed: blurred afresh
    Render(l);
    EXPECT_EQ(renderer.lastStats().cachedBlurs, 0u);
    EXPECT_GT(target.GetPixel(21, 30).r, 140);
}

TEST_F(RenderTest, EmojiQuadsSampleTheirAtlasBySecondUVs) {
    auto glyph = Quad(0, 0, 10, 10, kWhite);
    auto emoji = Quad(20, 0, 30, 10, kWhite);
    const Vector4 cell[4] = {{0.5f, 0.5f, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}, {1, 0.5f, 0, 0}};
    for (int i = 0; i < 4; ++i) emoji.vertices[size_t(i)].uv1 = cell[i];  // the atlas's top-right cell
    auto text = Merge(glyph, emoji);
    text.texture = Tex2x2(kGreen, kGreen, kGreen, kGreen);
    text.material = Mat("Drelk/EmojiText");
    text.material->SetTexture("_EmojiTex", Tex2x2(kRed, kRed, kRed, kYellow));
    DrawList l;
    l.commands.push_back(text);
    Render(l);
    EXPECT_EQ(target.GetPixel(5, 5), kGreen);
    EXPECT_EQ(target.GetPixel(25, 5), kYellow);
}

TEST_F(RenderTest, UnknownShaderDrawsPlainlyAndLogsOnce) {
    LogCatcher log;
    DrawList l;
    for (float x : {0.0f, 20.0f}) {
        auto q = Quad(x, 0, x + 10, 10, kGreen);
        q.material = Mat("Custom/Sparkle");
        l.commands.push_back(q);
    }
    Render(l);
    Render(l);
    EXPECT_EQ(target.GetPixel(5, 5), kGreen);
    EXPECT_EQ(target.GetPixel(25, 5), kGreen);
    EXPECT_EQ(log.Count("Custom/Sparkle"), 1);
}

TEST_F(RenderTest, BadGeometryIsSkippedNotDrawn) {
    LogCatcher log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    DrawList l;
    auto badIndex = Quad(0, 0, 10, 10, kRed);
    badIndex.indices = {0, 1, 99};
    auto badCoord = Quad(0, 0, 10, 10, kRed);
    badCoord.vertices[1].position.x = nan;
    badCoord.indices = {0, 1, 2};
    auto far = Quad(0, 0, 1e30f, 1e30f, kRed);
    auto emptyTexture = Quad(20, 20, 30, 30, kGreen, std::make_shared<Texture2D>());
    for (auto* c : {&badIndex, &badCoord, &far, &emptyTexture}) l.commands.push_back(*c);
    l.commands.push_back(Pop());  // nothing to pop
    Render(l);
    Render(l);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(target.GetPixel(x, y), kBlack);
    EXPECT_EQ(target.GetPixel(25, 25), kGreen);
    EXPECT_EQ(log.Count("skipped"), 1);
}

TEST_F(RenderTest, RenderToTextureReadsBack) {
    RenderTexture rt(16, 8);
    DrawList l;
    l.commands.push_back(Quad(0, 0, 8, 4, kRed));
    uint64_t before = rt.version();
    renderer.RenderToTexture(l, rt);
    EXPECT_GT(rt.version(), before);
    EXPECT_EQ(rt.GetPixel(0, 0), kRed);
    EXPECT_EQ(rt.GetPixel(7, 3), kRed);
    EXPECT_EQ(rt.GetPixel(8, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(rt.GetPixel(0, 4), Color32(0, 0, 0, 0));
}

}  // namespace

namespace {

TEST_F(RenderTest, BandedFramesMatchOneThread) {
    // Large frames are split into bands across threads; the picture must not depend on it.
    auto tex = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            tex->SetPixel(x, y, Color32(uint8_t(x * 4), uint8_t(y * 4), 90, uint8_t(128 + x)));
    DrawList l;
    auto bg = Quad(0, 0, 700, 700, kBlack);
    bg.vertices[1].color = bg.vertices[2].color = kBlue;
    l.commands.push_back(bg);
    DrawCommand rotated = Quad(0, 0, 1, 1, kWhite, tex);
    for (int i = 0; i < 4; ++i) {  // a square turned 30 degrees around (350, 350)
        float a = (30.0f + 90.0f * float(i) + 225.0f) * Mathf::Deg2Rad;
        rotated.vertices[size_t(i)].position = {350 + 300 * std::cos(a), 350 + 300 * std::sin(a), 0};
    }
    l.commands.push_back(rotated);
    l.commands.push_back(MaskOf(Merge(Quad(50, 50, 400, 650, kWhite), Quad(300, 100, 650, 300, kWhite))));
    l.commands.push_back(Masked(Quad(0, 0, 700, 700, Color32(255, 200, 0, 150), tex), 1));
    auto outlined = Quad(100, 330, 200, 430, kWhite, tex);
    outlined.material = Mat("Drelk/SpriteOutline");
    outlined.material->SetFloat("_Outline", 1);
    outlined.stencilLevel = 1;
    l.commands.push_back(outlined);
    l.commands.push_back(Pop());
    auto blur = Quad(200, 200, 500, 500, kWhite);
    blur.material = Mat("Drelk/Blur");
    l.commands.push_back(blur);
    auto dim = Quad(0, 0, 700, 700, Color32(0, 0, 0, 100));
    l.commands.push_back(MaskOf(Quad(320, 320, 380, 380, kWhite)));
    dim.stencilLevel = 1;
    dim.stencilInvert = true;
    l.commands.push_back(dim);
    l.commands.push_back(Pop());

    OffscreenTarget one(700, 700), many(700, 700);
    Renderer single, banded;
    single.SetMaxThreads(1);
    single.Render(l, one, kBlack);
    banded.Render(l, many, kBlack);
    EXPECT_EQ(one.pixels(), many.pixels());
    EXPECT_EQ(single.lastStats().triangles, banded.lastStats().triangles);

    // Two renderers on two threads share the band threads; neither waits on the other's job.
    auto twoAtOnce = std::async(std::launch::async, [&] {
        OffscreenTarget a(700, 700), b(700, 700);
        Renderer ra, rb;
        bool same = true;
        auto other = std::async(std::launch::async, [&] {
            for (int i = 0; i < 20; ++i) rb.Render(l, b, kBlack);
        });
        for (int i = 0; i < 20; ++i) {
            ra.Render(l, a, kBlack);
            same = same && a.pixels() == one.pixels();
        }
        other.get();
        return same && b.pixels() == one.pixels();
    });
    // A generous bound: a deadlock fails the test instead of hanging the suite.
    ASSERT_EQ(twoAtOnce.wait_for(std::chrono::seconds(120)), std::future_status::ready)
        << "renderers deadlocked";
    EXPECT_TRUE(twoAtOnce.get());
}

// Where the processor draws bilinear spans four pixels a step, every pixel is the one the two-pixel
// loops draw: opaque, see-through and clear texels, tinted or not, straight, turned and outlined,
// clamped and repeating, over an opaque and a clear frame, at scales down and up and at
// fractional positions.
TEST_F(RenderTest, FourPixelSpansMatchTwoPixelSpans) {
    if (!Raster::HasWideLanes()) GTEST_SKIP() << "no four-pixel lanes on this processor";
    auto tex = std::make_shared<Texture2D>(97, 61);
    uint32_t seed = 5;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint8_t a = x < 20 ? 255 : x < 40 ? uint8_t(seed >> 24) : x < 60 ? 0 : (y % 7 ? 255 : 30);
            tex->SetPixel(x, y, Color32(uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(x * 2), a));
        }
    DrawList l;
    const Color32 tints[] = {kWhite, Color32(255, 230, 200, 255), Color32(90, 200, 255, 140)};
    int k = 0;
    for (float scale : {0.37f, 0.8f, 1.0f, 1.6f, 3.1f})
        for (float off : {0.0f, 0.3f, 0.75f}) {
            const float x = 3 + off + float(k % 4) * 70, y = 2 + off + float(k / 4) * 50;
            l.commands.push_back(Quad(x, y, x + 97 * scale, y + 61 * scale, tints[k % 3], tex));
            if (k % 2) {  // turned about its centre, the texture's edges inside the frame
                const float cx = x + 48 * scale, cy = y + 30 * scale, a = float(k) * 0.37f;
                for (auto& v : l.commands.back().vertices) {
                    const float dx = v.position.x - cx, dy = v.position.y - cy;
                    v.position = {cx + dx * std::cos(a) - dy * std::sin(a),
                                  cy + dx * std::sin(a) + dy * std::cos(a), 0};
                }
            }
            if (k % 5 == 2) {
                l.commands.back().material = Mat("Drelk/SpriteOutline");
                l.commands.back().material->SetFloat("_Outline", 1);
                l.commands.back().material->SetFloat("_OutlineSize", 3);
            }
            ++k;
        }
    // A repeating texture turned, its coordinates running past both ends: wrapped pairs.
    auto tiled = std::make_shared<Texture2D>(*tex);
    tiled->SetWrapMode(WrapMode::Repeat);
    l.commands.push_back(Quad(150, 150, 290, 250, tints[2], tiled, {-0.7f, -0.4f, 1.9f, 2.3f}));
    for (auto& v : l.commands.back().vertices) {
        const float dx = v.position.x - 220, dy = v.position.y - 200;
        v.position = {220 + dx * 0.8f - dy * 0.6f, 200 + dx * 0.6f + dy * 0.8f, 0};
    }
    for (Color32 clear : {kBlack, Color32(0, 0, 0, 0)}) {
        OffscreenTarget narrow(300, 260), wide(300, 260);
        Raster::AllowWideLanes(false);
        renderer.Render(l, narrow, clear);
        Raster::AllowWideLanes(true);
        renderer.Render(l, wide, clear);
        EXPECT_EQ(narrow.pixels(), wide.pixels());
    }
}

}  // namespace

// A soft mask keeps of each pixel the share of alpha its picture gives there: nothing where the
// picture is clear and outside it, everything where it is opaque, a share in between; inverted,
// the other way round. Plain and textured quads and turned triangles all go through it.
TEST_F(RenderTest, ASoftMaskFadesWhatIsDrawnThroughIt) {
    auto ramp = std::make_shared<Texture2D>(4, 1);
    ramp->SetPixels(
        {Color32(9, 9, 9, 0), Color32(9, 9, 9, 85), Color32(9, 9, 9, 170), Color32(9, 9, 9, 255)});
    auto area = [&](bool invert) {
        auto a = std::make_shared<SoftMaskArea>();
        a->texture = ramp;
        a->ux = 4.0 / 32, a->vy = 1.0 / 40;  // over x 0..32 of the target
        a->tx1 = 4, a->ty1 = 1;
        a->invert = invert;
        return a;
    };
    auto white = std::make_shared<Texture2D>(1, 1);
    white->SetPixels({kWhite});
    struct Case {
        const char* name;
        DrawCommand cmd;
    };
    DrawCommand fan = Quad(0, 0, 40, 40, kWhite);  // four triangles round the middle: no rectangle pair
    UIVertex middle = fan.vertices[0];
    middle.position = {20, 20, 0};
    fan.vertices.push_back(middle);
    fan.indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    const Case cases[] = {{"plain", Quad(0, 0, 40, 40, kWhite)},
                          {"textured", Quad(0, 0, 40, 40, kWhite, white)},
                          {"triangles", fan}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool invert : {false, true}) {
            DrawList l;
            DrawCommand cmd = c.cmd;
            cmd.softMask = area(invert);
            l.commands.push_back(cmd);
            Render(l);
            const Color32 clear = invert ? kWhite : kBlack, opaque = invert ? kBlack : kWhite;
            EXPECT_TRUE(Near(target.GetPixel(1, 20), clear)) << "a clear texel";
            EXPECT_TRUE(Near(target.GetPixel(30, 20), opaque)) << "an opaque texel";
            // Pixel 16's centre lies 0.5625 of the way from the 85 texel to the 170 one: 133.
            const int mid = invert ? 255 - 133 : 133;
            EXPECT_TRUE(
                Near(target.GetPixel(16, 20), Color32(uint8_t(mid), uint8_t(mid), uint8_t(mid), 255), 3));
            EXPECT_TRUE(Near(target.GetPixel(36, 20), invert ? kWhite : kBlack)) << "outside the picture";
        }
    }
}

// Pixels on a soft mask's opaque core are drawn the plain way, the rest pixel by pixel: the picture
// must be the same as shading every pixel through the mask, wherever the core's edges fall.
TEST_F(RenderTest, ASoftMasksOpaqueCoreDrawsLikeEveryPixelThroughTheMask) {
    auto frame = std::make_shared<Texture2D>(8, 8);  // opaque inside, fading over a two-texel border
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int edge = std::min({x, y, 7 - x, 7 - y});
            frame->SetPixel(x, y, Color32(0, 0, 0, uint8_t(edge >= 2 ? 255 : 60 + edge * 90)));
        }
    auto area = std::make_shared<SoftMaskArea>();
    area->texture = frame;
    area->ux = 8.0 / 30, area->u0 = -8.0 * 3 / 30;  // over x 3..33 and y 5..37 of the target
    area->vy = 8.0 / 32, area->v0 = -8.0 * 5 / 32;
    area->tx1 = 8, area->ty1 = 8;
    area->PrepareCore();
    int a = 0, b = 0;
    ASSERT_TRUE(area->OpaqueRange(20, 0, 40, a, b)) << "the middle row has a core";
    EXPECT_GT(a, 3);
    EXPECT_LT(b, 33);
    auto pattern = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pattern->SetPixel(x, y, Color32(uint8_t(60 * x), uint8_t(60 * y), 200, 255));
    DrawCommand plain = Quad(0, 0, 40, 40, Color32(250, 240, 30, 255));
    DrawCommand textured = Quad(0, 0, 40, 40, kWhite, pattern);
    DrawCommand translucent = Quad(0, 0, 40, 40, Color32(250, 240, 30, 128));
    for (const DrawCommand* c : {&plain, &textured, &translucent}) {
        DrawList masked, reference;
        reference.commands.push_back(*c);
        DrawCommand m = *c;
        m.softMask = area;
        masked.commands.push_back(m);
        Render(reference);
        OffscreenTarget full = target;
        Render(masked);
        int worst = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint32_t f = area->At(x, y);
                const Color32 want = full.GetPixel(x, y), got = target.GetPixel(x, y);
                for (int ch = 0; ch < 3; ++ch) {
                    const int w = (&want.r)[ch] * int(f) / 255;
                    worst = std::max(worst, std::abs(w - (&got.r)[ch]));
                }
            }
        EXPECT_LE(worst, 3);
    }
}
