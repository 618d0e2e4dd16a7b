// The vertex effects on hand-made meshes: text gradient bands, the eight-way outline, the two
// gradients and the underline, each against the numbers it must give to the last bit.
#include <gtest/gtest.h>

#include "MeshHelpers.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/UiTestFixture.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/Outline8.h"
#include "ui/effects/TextGradientColor.h"
#include "ui/effects/UGuiGradient.h"
#include "ui/effects/Underline.h"

using namespace Engine;
using namespace meshfx;
using VertexEffectsTest = uitest::UiTest;

namespace {
// All five constants are fully opaque, so comparing an output with one of them also checks that
// its alpha came out as 255.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Builds a gradient whose alpha keys are taken from the colour keys: each colour's own alpha is
// repeated at the same time. A test therefore states colour and alpha in one list, and an empty
// list gives a gradient with no keys of either kind.
Engine::Gradient Keys(std::vector<GradientColorKey> keys) {
    std::vector<GradientAlphaKey> alphas;
    for (auto& k : keys) alphas.push_back({k.color.a, k.time});
    return Engine::Gradient(keys, alphas);
}
}  // namespace

// With two keys there is a single band, so a character of four shared corners comes out as two
// triangles of six separate vertices. The vertical case starts along the top edge and the
// horizontal one starts down the left edge, which means the two cases wind their triangles in
// opposite directions.
TEST_F(VertexEffectsTest, TextGradientCutsEachCharacterIntoBands) {
    GameObject* go = MakeImage("Label", MakeCanvas(), {0, 0, 10, 10});
    auto* fx = go->AddComponent<DrelkGame::TextGradientColor>();
    // Corners of the 10 by 20 quad built below. Its sides differ in length, so an effect that
    // swapped the axes would give wrong positions.
    const Vector2 ul{0, 20}, ur{10, 20}, lr{10, 0}, ll{0, 0};
    struct Case {
        const char* name;
        bool vertical;
        std::vector<Vector2> pos;
        std::vector<Color32> col;
    } cases[] = {
        {"vertical", true, {ul, ur, lr, lr, ll, ul}, {kRed, kRed, kBlue, kBlue, kBlue, kRed}},
        {"horizontal", false, {ul, ll, lr, lr, ur, ul}, {kRed, kRed, kBlue, kBlue, kBlue, kRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx->isVertical = c.vertical;
        fx->gradientColor = Keys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}});
        // ModifyMesh rewrites the mesh it is given, so each case starts from a fresh quad.
        VertexHelper vh = Quad(0, 0, 10, 20);
        fx->ModifyMesh(vh);
        // This has to be an ASSERT: Pos and Col read through at(), which throws on a mesh that is
        // too short.
        ASSERT_EQ(vh.currentVertCount(), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Pos(vh, i), c.pos[size_t(i)]) << i;
            EXPECT_EQ(Col(vh, i), c.col[size_t(i)]) << i;
        }
        // Running indices show that no corner is shared. Bands need this, because the same corner
        // may carry one colour in one band and another in the next.
        EXPECT_EQ(vh.indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    }
}

// Each key between the first and the last adds a cut, and each band takes six vertices: three keys
// give 12, four give 18. Inside a band the order is upper left, upper right, lower right, lower
// right, lower left, upper left, so offsets 2 and 4 are the two ends of its lower edge.
TEST_F(VertexEffectsTest, TextGradientMiddleKeysCutWhatIsLeftOfTheCharacter) {
    GameObject* go = MakeImage("Label", MakeCanvas(), {0, 0, 10, 10});
    auto* fx = go->AddComponent<DrelkGame::TextGradientColor>();
    // Three keys: one cut halfway, carrying the evaluated colour there.
    fx->gradientColor = Keys({{{1, 0, 0, 1}, 0}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1}});
    // At a height of 100, a distance from the bottom reads directly as a percentage: the key at
    // 0.5 cuts at y = 50.
    VertexHelper vh = Quad(0, 0, 10, 100);
    fx->ModifyMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 12);
    EXPECT_EQ(Pos(vh, 2), (Vector2{10, 50}));  // C, on the right side
    EXPECT_EQ(Pos(vh, 4), (Vector2{0, 50}));   // D, on the left side
    EXPECT_EQ(Col(vh, 2), kGreen);
    EXPECT_EQ(Col(vh, 4), kGreen);
    EXPECT_EQ(Col(vh, 0), kRed);
    // Vertex 8 is offset 2 of the second band, the character's lower right corner, where the last
    // key applies.
    EXPECT_EQ(Col(vh, 8), kBlue);
    EXPECT_EQ(vh.currentIndexCount(), 12);
    // Keys at 0, 0.25, 0.5 and 1 cut at 0.25 and then 0.625 of the way down.
    fx->gradientColor =
        Keys({{{1, 0, 0, 1}, 0}, {{0, 1, 0, 1}, 0.25f}, {{0, 1, 1, 1}, 0.5f}, {{0, 0, 1, 1}, 1}});
    // The first cut takes 0.25 of 100 and lands at y = 75. The next takes 0.5 of the 75 that
    // remain, not of the whole, and lands at 75 - 37.5 = 37.5.
    vh = Quad(0, 0, 10, 100);
    fx->ModifyMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 18);
    EXPECT_FLOAT_EQ(Pos(vh, 4).y, 75);
    // Vertex 10 is offset 4 of the second band, the left end of the second cut. A cut measured on
    // the whole character would be at 50.
    EXPECT_FLOAT_EQ(Pos(vh, 10).y, 37.5f);
}

// Covers how key colours become vertex colours: multiplied with the text colour or replacing it,
// clamped to the byte range, and what happens when there are too few keys to form a band.
TEST_F(VertexEffectsTest, TextGradientColourRules) {
    GameObject* go = MakeImage("Label", MakeCanvas(), {0, 0, 10, 10});
    auto* fx = go->AddComponent<DrelkGame::TextGradientColor>();
    // The numbers fit a product divided by 256 and truncated: 255 * 255 / 256 gives 254, and 128 *
    // 255 / 256 gives 127. Full white times full white therefore loses one step, which is why the
    // multiply case below expects 199 from 200 and an alpha of 254.
    EXPECT_EQ(DrelkGame::TextGradientColor::Multiply({255, 128, 7, 0}, {255, 255, 0, 200}),
              (Color32{254, 127, 0, 0}));
    struct Case {
        const char* name;
        bool multiply;
        Color key;
        float t0, t1;
        Color32 text, corner;
    } cases[] = {
        {"multiply", true, {1, 0.5f, 0, 1}, 0, 1, {200, 100, 50, 255}, {199, 50, 0, 254}},
        {"clamped", false, {1.5f, -0.2f, 0.5f, 1}, 0, 1, kWhite, {255, 0, 128, 255}},
        {"late keys still reach both edges", false, {0, 0, 1, 1}, 0.3f, 0.8f, kWhite, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx->isMultiplyTextColor = c.multiply;
        // Both keys hold the same colour, so one expected value serves all six corners whatever
        // the key times are. In the clamped case 1.5 becomes 255, -0.2 becomes 0, and 0.5 * 255 =
        // 127.5 rounds up to 128.
        fx->gradientColor = Keys({{c.key, c.t0}, {c.key, c.t1}});
        VertexHelper vh = Quad(0, 0, 10, 10, c.text);
        fx->ModifyMesh(vh);
        ASSERT_EQ(vh.currentVertCount(), 6);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Col(vh, i), c.corner) << i;
    }
    fx->isMultiplyTextColor = false;
    // A band needs a key at each end, so with none or one the effect empties the mesh instead of
    // leaving the text in its own colour.
    for (size_t keys : {size_t{0}, size_t{1}}) {
        std::vector<GradientColorKey> k(keys, GradientColorKey{{1, 0, 0, 1}, 0});
        fx->gradientColor = Keys(k);
        VertexHelper vh = Quad(0, 0, 10, 10);
        fx->ModifyMesh(vh);
        EXPECT_EQ(vh.currentVertCount(), 0) << keys << " keys: the text is not drawn";
    }
}

// Three inputs that get no bands: a mesh under a disabled effect, an empty mesh, and vertices left
// over after the last whole character.
TEST_F(VertexEffectsTest, TextGradientLeavesAnInactiveMeshOrAStrayTriangleAsBuilt) {
    GameObject* go = MakeImage("Label", MakeCanvas(), {0, 0, 10, 10});
    auto* fx = go->AddComponent<DrelkGame::TextGradientColor>();
    fx->gradientColor = Keys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}});
    fx->SetEnabled(false);
    VertexHelper vh = Quad(0, 0, 10, 10);
    fx->ModifyMesh(vh);
    // Four vertices and six indices mean the quad is still in its shared form; a disabled effect
    // does not even unroll it into triangles.
    EXPECT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(vh.currentIndexCount(), 6);
    // Enabled again first, so that the empty mesh below really goes through the effect.
    fx->SetEnabled(true);
    VertexHelper empty;
    fx->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);
    // One character and a lone triangle: the character gets its bands, the triangle stays.
    vh = Quad(0, 0, 10, 10);
    // The quad holds vertices 0 to 3, so these three become 4 to 6, the numbers the triangle below
    // uses.
    vh.AddVert({20, 0, 0}, {1, 2, 3, 4}, {});
    vh.AddVert({21, 0, 0}, {1, 2, 3, 4}, {});
    vh.AddVert({21, 1, 0}, {1, 2, 3, 4}, {});
    vh.AddTriangle(4, 5, 6);
    fx->ModifyMesh(vh);
    // Six vertices for the character's band, followed by the three of the triangle.
    ASSERT_EQ(vh.currentVertCount(), 9);
    EXPECT_EQ(vh.currentIndexCount(), 9);
    EXPECT_EQ(Col(vh, 0), kRed);
    for (int i = 6; i < 9; ++i) EXPECT_EQ(Col(vh, i), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(Pos(vh, 8), (Vector2{21, 1}));
}

// One quad unrolls to six vertices, and eight copies plus the graphic itself make 9 * 6 = 54.
// Triangles later in the list draw over earlier ones, so the graphic has to be the last block to
// stay on top of its outline.
TEST_F(VertexEffectsTest, Outline8PutsEightShiftedCopiesInOrderUnderTheGraphic) {
    GameObject* go = MakeImage("Title", MakeCanvas(), {0, 0, 10, 10});
    auto* fx = go->AddComponent<DrelkGame::Outline8>();
    fx->SetEffectColor({1, 0, 0, 1});
    VertexHelper vh = Quad(0, 0, 10, 10);
    // Taken before ModifyMesh replaces the mesh. It is the same quad unrolled to six vertices, the
    // base from which the copies' positions are worked out.
    const std::vector<UIVertex> stream = [&] {
        std::vector<UIVertex> s;
        vh.GetUIVertexStream(s);
        return s;
    }();
    fx->ModifyMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 54);
    ASSERT_EQ(vh.currentIndexCount(), 54);
    // Columns run from left to right and rows from top to bottom within a column, leaving out (0,
    // 0). The order is part of the expected result, since copy b must fill vertices b * 6 to b * 6
    // + 5.
    const Vector2 shifts[8] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, -1}, {1, 1}, {1, 0}, {1, -1}};
    for (int b = 0; b < 8; ++b)
        for (int k = 0; k < 6; ++k) {
            const Vector3& o = stream[size_t(k)].position;
            EXPECT_EQ(Pos(vh, b * 6 + k), (Vector2{o.x + shifts[b].x, o.y + shifts[b].y})) << b << "/" << k;
            EXPECT_EQ(Col(vh, b * 6 + k), kRed);
        }
    // The last block starts at 8 * 6 = 48 and holds the graphic unshifted.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Pos(vh, 48 + k), (Vector2{stream[size_t(k)].position.x, stream[size_t(k)].position.y}));

    struct Case {
        bool useAlpha;
        Color effect;
        uint8_t vertexAlpha;
        Color32 copy;
    } cases[] = {
        {true, {1, 1, 1, 1}, 128, {255, 255, 255, 128}},
        {true, {1, 1, 1, 0.5f}, 255, {255, 255, 255, 128}},
        {true, {1, 1, 1, 1}, 0, {255, 255, 255, 0}},
        {false, {1, 1, 1, 0.5f}, 10, {255, 255, 255, 128}},
        {false, {1.5f, -0.2f, 0.3f, 1}, 255, {255, 0, 76, 255}},
    };
    // With graphic alpha on, the copy's alpha is the effect's scaled by the vertex's: 1 with 128
    // gives 128, and a vertex at 0 leaves the copy at 0. With it off, the vertex's 10 is ignored
    // and 0.5 gives 128. The last case clamps, and its 0.3 * 255 = 76.5 becomes 76 while 127.5
    // becomes 128, as when halves go to the even number.
    for (const Case& c : cases) {
        fx->SetUseGraphicAlpha(c.useAlpha);
        fx->SetEffectColor(c.effect);
        VertexHelper one = Quad(0, 0, 10, 10, {9, 9, 9, c.vertexAlpha});
        fx->ModifyMesh(one);
        EXPECT_EQ(Col(one, 0), c.copy) << c.useAlpha << " " << int(c.vertexAlpha);
        // Vertex 48 is the first of the graphic's own block, whose alpha the effect must not
        // touch.
        EXPECT_EQ(Col(one, 48).a, c.vertexAlpha);
    }
    VertexHelper empty;
    fx->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);
    fx->SetEnabled(false);
    VertexHelper off = Quad(0, 0, 10, 10);
    fx->ModifyMesh(off);
    EXPECT_EQ(off.currentVertCount(), 4) << "a disabled outline leaves the mesh indexed";
}

// The colour setter itself has to mark the image's vertices dirty, or the old outline would stay
// until something else caused a rebuild.
TEST_F(VertexEffectsTest, Outline8ColourChangeAsksForARebuild) {
    GameObject* go = MakeImage("Title", MakeCanvas(), {0, 0, 10, 10});
    auto* image = go->GetComponent<Image>();
    auto* fx = go->AddComponent<DrelkGame::Outline8>();
    // Clears the dirty state left by the setup, so that the flag read after SetEffectColor can
    // only come from that call.
    image->Rebuild();
    ASSERT_FALSE(image->verticesDirty());
    fx->SetEffectColor({0, 1, 0, 1});
    EXPECT_TRUE(image->verticesDirty());
    image->Rebuild();
    // Vertex 0 belongs to the first outline copy, so it shows the new effect colour rather than
    // the image's.
    EXPECT_EQ(Col(image->mesh(), 0), kGreen);
}

// The gradient is measured over the bounds of the whole mesh and recolours the vertices in place.
// The colours are left at their defaults: white at the top or right, black at the bottom or left.
// Source alpha is replaced too, as vertices with an alpha of 128 come out at 255.
TEST_F(VertexEffectsTest, GradientSpansTheWholeGraphic) {
    GameObject* go = MakeImage("Img", MakeCanvas(), {0, 0, 10, 10});
    auto* fx = go->AddComponent<DrelkGame::Gradient>();
    struct Case {
        const char* name;
        bool leftToRight;
        VertexHelper mesh;
        std::vector<Color32> want;
    };
    // The lines meet at y = 50, halfway up the total of 100. The bottom of the upper line and the
    // top of the lower one must therefore both get the middle colour.
    VertexHelper twoLines = Quad(0, 50, 10, 100);
    AddQuad(twoLines, 0, 0, 10, 50);
    VertexHelper halfway;
    for (float y : {0.0f, 25.0f, 50.0f}) halfway.AddVert({0, y, 0}, {1, 2, 3, 128}, {});
    // Halfway is 127.5 and is cut to 127, unlike the outline's colour conversion, which gives 128
    // for 0.5.
    const Color32 mid{127, 127, 127, 255};
    Case cases[] = {
        {"top to bottom", false, Quad(0, 0, 100, 50, {9, 9, 9, 128}), {kWhite, kWhite, kBlack, kBlack}},
        {"left to right", true, Quad(0, 0, 100, 50), {kBlack, kWhite, kWhite, kBlack}},
        {"tall quad across its width", true, Quad(0, 0, 20, 200), {kBlack, kWhite, kWhite, kBlack}},
        {"two lines, one gradient", false, twoLines, {kWhite, kWhite, mid, mid, mid, mid, kBlack, kBlack}},
        {"halfway truncates", false, halfway, {kBlack, mid, kWhite}},
        {"all at one height", false, Quad(0, 5, 10, 5), {kBlack, kBlack, kBlack, kBlack}},
    };
    // By reference, as ModifyMesh changes the mesh held in the case. The quad with no height
    // checks a zero span: all its corners get the bottom colour.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx->IsLeftToRight = c.leftToRight;
        // Copied before the call, to show that vertices stay shared and the triangles are left as
        // they were.
        const auto indices = c.mesh.indices();
        fx->ModifyMesh(c.mesh);
        ASSERT_EQ(c.mesh.currentVertCount(), int(c.want.size()));
        EXPECT_EQ(c.mesh.indices(), indices);
        for (int i = 0; i < int(c.want.size()); ++i) EXPECT_EQ(Col(c.mesh, i), c.want[size_t(i)]) << i;
    }
    fx->SetEnabled(false);
    VertexHelper off = Quad(0, 0, 10, 10, {1, 2, 3, 4});
    fx->ModifyMesh(off);
    EXPECT_EQ(Col(off, 0), (Color32{1, 2, 3, 4}));
}

// Here the span is one quad, not the mesh: the lower quad starts again at white, where the
// whole-graphic gradient would continue from its middle colour. The mesh is also unrolled to six
// vertices a quad, so two quads give 12.
TEST_F(VertexEffectsTest, UGuiGradientPaintsEveryQuadOnItsOwn) {
    GameObject* go = MakeImage("Img", MakeCanvas(), {0, 0, 10, 10});
    auto* fx = go->AddComponent<DrelkGame::UGuiGradient>();
    VertexHelper vh = Quad(0, 50, 10, 100, {9, 9, 9, 128});
    AddQuad(vh, 0, 0, 10, 50);
    fx->ModifyMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 12);
    // Colours in unrolled order: the upper left, upper right and closing upper left corners are
    // white, the three lower ones black. The index i % 6 repeats the pattern for the second quad.
    const Color32 want[6] = {kWhite, kWhite, kBlack, kBlack, kBlack, kWhite};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Col(vh, i), want[i % 6]) << i;
    // A trailing part of a quad keeps its colours.
    VertexHelper partial = Quad(0, 0, 10, 10);
    partial.AddVert({20, 0, 0}, {1, 2, 3, 4}, {});
    partial.AddVert({21, 0, 0}, {1, 2, 3, 4}, {});
    partial.AddVert({21, 1, 0}, {1, 2, 3, 4}, {});
    partial.AddTriangle(4, 5, 6);
    fx->ModifyMesh(partial);
    // Six vertices from the quad and three from the triangle, which is half a quad and so is not
    // painted.
    ASSERT_EQ(partial.currentVertCount(), 9);
    EXPECT_EQ(Col(partial, 2), kBlack);
    for (int i = 6; i < 9; ++i) EXPECT_EQ(Col(partial, i), (Color32{1, 2, 3, 4}));
    VertexHelper empty;
    fx->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);
    fx->SetEnabled(false);
    VertexHelper off = Quad(0, 0, 10, 10);
    fx->ModifyMesh(off);
    EXPECT_EQ(off.currentVertCount(), 4);
}

class UnderlineTest : public uitest::UiTest {
  protected:
    // Gives the underline a real Text to sit on. The meshes are mostly hand-made, so \"ab\" need
    // not match their number of quads.
    Text* MakeText() {
        GameObject* go = MakeRect("Label", MakeCanvas(), {0, 0, 200, 40});
        auto* text = go->AddComponent<Text>();
        text->SetText("ab");
        return text;
    }
};

// The line is one extra quad after the text. Its top is 1 below the mean of the first and last
// characters' bottoms: -10 and -14 give -12 - 1 = -13. It is 2 thick.
TEST_F(UnderlineTest, OneLineBelowTheFirstToTheLastCharacter) {
    Text* text = MakeText();
    auto* fx = text->gameObject()->AddComponent<DrelkGame::Underline>();
    ASSERT_EQ(fx->text, text);
    struct Case {
        const char* name;
        float bottom1, bottom2;
        int quads;
        float top;
    } cases[] = {
        {"one character", -10, -10, 1, -11},
        {"equal bottoms", -10, -10, 3, -11},
        {"unequal bottoms", -10, -14, 2, -13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexHelper vh;
        for (int q = 0; q < c.quads; ++q) {
            const float bottom = q == 0 ? c.bottom1 : c.bottom2;
            // Characters are 8 wide and start every 10 units, so with three of them the last ends
            // at 10 * 2 + 8 = 28, which is where the line must end.
            AddQuad(vh, 10.0f * q, bottom, 10.0f * q + 8, bottom + 12);
        }
        fx->ModifyMesh(vh);
        const int n = 4 * c.quads;
        // Four vertices a character and four for the line: three characters give 16, with the line
        // at 12 to 15.
        ASSERT_EQ(vh.currentVertCount(), n + 4);
        EXPECT_EQ(Pos(vh, n), (Vector2{0, c.top}));
        EXPECT_EQ(Pos(vh, n + 1), (Vector2{10.0f * (c.quads - 1) + 8, c.top}));
        EXPECT_EQ(Pos(vh, n + 2), (Vector2{10.0f * (c.quads - 1) + 8, c.top - 2}));
        EXPECT_EQ(Pos(vh, n + 3), (Vector2{0, c.top - 2}));
        EXPECT_EQ(Col(vh, n), kBlack);
        EXPECT_EQ(vh.currentIndexCount(), 6 * c.quads + 6);
    }
    fx->UnderlineColor = {1, 1, 1, 0.5f};
    VertexHelper vh = Quad(0, 0, 8, 12);
    fx->ModifyMesh(vh);
    EXPECT_EQ(Col(vh, 4).a, 128);
    // The line samples the middle of the "*" glyph.
    CharacterInfo star;
    // The lookup depends on size and style as well as the character, so both are taken from the
    // text the underline used.
    ASSERT_TRUE(text->font()->GetCharacterInfo('*', star, text->fontSize(), text->fontStyle()));
    EXPECT_FLOAT_EQ(
        vh.vertices()[4].uv0.x,
        (star.uvBottomLeft.x + star.uvBottomRight.x + star.uvTopLeft.x + star.uvTopRight.x) * 0.25f);
}

TEST_F(UnderlineTest, TooFewVerticesOrAFailedGlyphLookup) {
    Text* text = MakeText();
    auto* fx = text->gameObject()->AddComponent<DrelkGame::Underline>();
    VertexHelper empty;
    fx->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);
    // Three vertices are no character: nothing is read past them, nothing is added.
    VertexHelper three;
    for (int i = 0; i < 3; ++i) three.AddVert({float(i), 0, 0}, kWhite, {});
    three.AddTriangle(0, 1, 2);
    fx->ModifyMesh(three);
    EXPECT_EQ(three.currentVertCount(), 3);
    // A size whose "*" was never put into the atlas: a warning each rebuild and UV (0, 0).
    text->SetFontSize(97);
    TestSupport::LogCapture log;
    // The second ModifyMesh works on the result of the first. Vertex 4 is still the first line's
    // upper left corner, since later quads are added at the end.
    VertexHelper vh = Quad(0, 0, 8, 12);
    fx->ModifyMesh(vh);
    fx->ModifyMesh(vh);
    // One warning for each call: the failure is neither remembered nor silenced, and the line is
    // still added.
    EXPECT_EQ(log.Count("GetCharacterInfo failed"), 2);
    EXPECT_EQ(vh.vertices()[4].uv0, (Vector4{0, 0, 0, 0}));
}

// An outline or a gradient placed before the underline on the same text leaves the line
// running under the whole text: the line is drawn from the text's own glyph quads.
TEST_F(UnderlineTest, AnEarlierOutlineOrGradientKeepsTheWholeLine) {
    // Reads the line as the last four vertices, which holds only while the underline is the last
    // effect to change the mesh.
    auto lineOf = [](const VertexHelper& vh) {
        std::vector<Vector2> corners;
        for (int i = vh.currentVertCount() - 4; i < vh.currentVertCount(); ++i) corners.push_back(Pos(vh, i));
        return corners;
    };
    // The reference: the same words under an underline alone.
    Text* plain = MakeText();
    plain->SetText("tap the open door");
    plain->gameObject()->AddComponent<DrelkGame::Underline>();
    plain->Rebuild();
    const std::vector<Vector2> line = lineOf(plain->mesh());
    ASSERT_EQ(line.size(), 4u);
    for (const char* effect : {"gradient", "outline"}) {
        SCOPED_TRACE(effect);
        Text* text = MakeText();
        text->SetText("tap the open door");
        if (std::string(effect) == "gradient")
            text->gameObject()->AddComponent<DrelkGame::UGuiGradient>();
        else
            text->gameObject()->AddComponent<DrelkGame::Outline8>();
        // Added after the other effect, so it receives a mesh already unrolled to six vertices a
        // quad, and for the outline one with eight copies in front. Counting characters in fours
        // from that mesh would end the line in the wrong place.
        text->gameObject()->AddComponent<DrelkGame::Underline>();
        text->Rebuild();
        // The outline's first copy may start the line a shade to the left; the end is the text's.
        const std::vector<Vector2> got = lineOf(text->mesh());
        for (size_t i = 0; i < 4; ++i) {
            // Corners 1 and 2 are the right end and must match closely. The left end and the
            // heights may move by up to 3.
            EXPECT_NEAR(got[i].x, line[i].x, (i == 1 || i == 2) ? 0.01f : 3.0f) << "corner " << i;
            EXPECT_NEAR(got[i].y, line[i].y, 3.0f) << "corner " << i;
        }
    }
}
// An underline on an object with no Text removes itself; after one frame the component is gone.
TEST_F(UnderlineTest, ATextWithoutAFontLosesTheUnderline) {
    GameObject* go = MakeImage("NoText", MakeCanvas(), {0, 0, 10, 10});
    go->AddComponent<DrelkGame::Underline>();
    Frames(1);
    EXPECT_EQ(go->GetComponent<DrelkGame::Underline>(), nullptr);
}
