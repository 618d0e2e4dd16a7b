// The Text component: its mesh, preferred size, shown text and font handling.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Checks a Text component on one 300 by 100 label at font size 20: a test sets the text or font,
// calls Rebuild, then compares the mesh with the component's own layout generator and with the
// pixels of the font atlas. The mesh holds what the last Rebuild made, so it is read only after
// one, while preferred sizes are asked for without it. The atlas belongs to the font, so the tests
// that fill one load a font of their own.
class TextComponentTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::CreateUI("Label");
        go->rectTransform()->SetSizeDelta({300, 100});
        text = go->AddComponent<Text>();
        text->SetFontSize(20);
    }
    // The most opaque atlas pixel under character i's quad.
    static int InkAt(const Text& t, int i) {
        const auto& v = t.mesh().vertices();
        auto tex = t.mainTexture();
        // Corners 0 and 2 of a quad are diagonal, so together they give its whole rectangle.
        // Corner 2 has the smaller v: y must run from it up to corner 0, or the loop would not
        // run.
        int x0 = int(v[size_t(4 * i)].uv0.x * float(tex->width())),
            x1 = int(v[size_t(4 * i + 2)].uv0.x * float(tex->width()));
        int y0 = int(v[size_t(4 * i + 2)].uv0.y * float(tex->height())),
            y1 = int(v[size_t(4 * i)].uv0.y * float(tex->height()));
        int best = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) best = std::max(best, int(tex->GetPixel(x, y).a));
        return best;
    }
    GameObject* go = nullptr;
    Text* text = nullptr;
};

TEST_F(TextComponentTest, MeshHasAQuadPerUnitSampledFromTheFontAtlas) {
    text->SetText("Hi <b>there</b>");
    text->Rebuild();
    // Three units of "Hi ", three of the opening tag, five of "there" and four of the closing tag
    // make 15. Markup keeps its quads, so unit i is always at vertex 4 * i.
    ASSERT_EQ(text->mesh().currentVertCount(), 4 * 15);
    EXPECT_EQ(text->mesh().currentIndexCount(), 6 * 15);
    EXPECT_EQ(text->mainTexture(), FontManager::Default()->texture());
    EXPECT_GT(InkAt(*text, 0), 0) << "H is drawn into the atlas";
    EXPECT_EQ(InkAt(*text, 3), 0) << "markup samples a clear spot";
    EXPECT_EQ(text->displayedText(), "Hi there");
    // Without a canvas a layout pixel is a local unit: the mesh is the layout.
    const auto& layout = text->cachedTextGenerator().verts();
    for (size_t i = 0; i < layout.size(); ++i)
        EXPECT_EQ(text->mesh().vertices()[i].position, layout[i].position);
}

TEST_F(TextComponentTest, LaysOutInCanvasPixels) {
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>()->SetScaleFactor(2);
    go->SetParent(canvasGo);
    text->SetText("Hi");
    text->Rebuild();
    EXPECT_EQ(text->pixelsPerUnit(), 2);
    const TextGenerator& gen = text->cachedTextGenerator();
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 40) << "glyphs are drawn at screen resolution";
    for (size_t i = 0; i < gen.verts().size(); ++i)
        EXPECT_EQ(text->mesh().vertices()[i].position, gen.verts()[i].position * 0.5f);
    // The expected width by hand: 20 at scale 2 is 40 px, so measure at 40 with scale 1, or the
    // size would be doubled twice, then halve to return to local units.
    TextGenerationSettings big = text->GetGenerationSettings({});
    big.fontSize = 40;
    big.scaleFactor = 1;
    EXPECT_EQ(text->preferredWidth(), TextGenerator().GetPreferredWidth("Hi", big) / 2);
}

TEST_F(TextComponentTest, PreferredSizeUnwrappedWidthAndWrappedHeight) {
    text->SetText("one two three four");
    TextGenerator g;
    float natural = g.GetPreferredWidth("one two three four", text->GetGenerationSettings({}));
    EXPECT_EQ(text->preferredWidth(), natural);
    int line = FontManager::Default()->LineHeight(20, FontStyle::Normal);
    EXPECT_EQ(text->preferredHeight(), float(line)) << "fits one line in 300";
    // Half the natural width cannot hold one line; where the words fall decides between two lines
    // and more, hence "at least".
    go->rectTransform()->SetSizeDelta({natural / 2, 100});
    EXPECT_GE(text->preferredHeight(), float(2 * line));
    text->SetText("");
    EXPECT_EQ(text->preferredWidth(), 0);
    EXPECT_EQ(text->preferredHeight(), 0);
}

TEST_F(TextComponentTest, AtlasRepackRebuildsTexts) {
    auto own = Font::LoadFaces("Fresh", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "", "", ""});
    ASSERT_TRUE(own);
    text->SetFont(own);
    text->SetText("Ag");
    text->Rebuild();
    // Clean before the request, so the dirty flag below can only come from the atlas change.
    ASSERT_FALSE(text->verticesDirty());
    int width = own->texture()->width();
    own->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 120,
                                    FontStyle::Bold);
    EXPECT_GT(own->texture()->width(), width) << "the atlas grew";
    EXPECT_TRUE(text->verticesDirty()) << "the text's old UVs are stale";
    text->Rebuild();
    EXPECT_GT(InkAt(*text, 0), 0);
    EXPECT_GT(InkAt(*text, 1), 0);
}

// Full at its largest size, the atlas keeps the glyphs asked for lately instead of dropping all.
TEST_F(TextComponentTest, AFullAtlasKeepsTheGlyphsAskedForLately) {
    auto own = Font::LoadFaces("Crowded", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "", "", ""});
    ASSERT_TRUE(own);
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    own->RequestCharactersInTexture("Hi", 30, FontStyle::Normal);  // on screen, asked again below
    uint64_t generation = own->atlasGeneration();
    int size = 40, resets = 0;
    // Best-fit texts at ever new sizes until the atlas has been re-packed at its largest size.
    for (; size < 400 && resets < 2; size += 7) {
        // Asked for again on each pass so that it stays recent while the letters at 40, 47, 54 and
        // so on go stale.
        own->RequestCharactersInTexture("Hi", 30, FontStyle::Normal);
        int before = own->texture()->width();
        own->RequestCharactersInTexture(letters, size, FontStyle::Normal);
        // A new generation at an unchanged width is a re-pack without growth; a pass that widens
        // the atlas is not counted.
        if (own->atlasGeneration() != generation && own->texture()->width() == before) ++resets;
        generation = own->atlasGeneration();
    }
    ASSERT_GT(resets, 0) << "the atlas never filled";
    CharacterInfo info;
    EXPECT_TRUE(own->GetCharacterInfo('H', info, 30, FontStyle::Normal)) << "asked for lately: kept";
    // The loop adds 7 once more after its last request: if that was at 103, size is now 110, hence
    // size - 7.
    EXPECT_TRUE(own->GetCharacterInfo('A', info, size - 7, FontStyle::Normal)) << "the last request";
    EXPECT_FALSE(own->GetCharacterInfo('A', info, 40, FontStyle::Normal)) << "long unused: dropped";
}

TEST_F(TextComponentTest, UnknownFontFallsBackWithOneLogLine) {
    int warnings = 0;
    // The sink counts into a local by reference, so it must be removed before the test returns.
    // The checks before RemoveSink are EXPECT ones, which let the test go on after a failure.
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning && m.find("NoSuchFont") != std::string_view::npos) ++warnings;
    });
    text->SetFontName("NoSuchFont");
    EXPECT_EQ(text->font(), FontManager::Default());
    // A second component with the same unknown name must not add a second warning.
    auto* other = GameObject::CreateUI("Other")->AddComponent<Text>();
    other->SetFontName("NoSuchFont");
    EXPECT_EQ(other->font(), FontManager::Default());
    Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(text->fontName(), "NoSuchFont") << "the name is kept for copies";
}

}  // namespace
