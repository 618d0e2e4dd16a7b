// Every language the settings offer draws without a missing glyph: DejaVu first, then the Noto
// faces for Chinese, Japanese, Korean and Thai, and colour emoji in their own colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf16.h"
#include "support/EngineTest.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The language names the trace and the picture file, and the value "Emoji" also turns on the
// colour check.
struct Line {
    const char* language;
    const char* text;
};
const Line kLines[] = {
    {"English", "Tap three equal tiles"},
    {"German", "Drei gleiche Steine: Größe, Übung"},
    {"French", "Trois tuiles égales, déjà façonné"},
    {"Spanish", "Tres fichas iguales, ¿añadir?"},
    {"Portuguese", "Três peças iguais, ação"},
    {"Italian", "Tre tessere uguali, città"},
    {"Turkish", "Üç eşit taş, ığdır"},
    {"Indonesian", "Tiga ubin yang sama"},
    {"Vietnamese", "Ba ô giống nhau, tiếng Việt"},
    {"Russian", "Три одинаковые плитки"},
    {"Japanese", "同じタイルを三つ、ひらがな"},
    {"Korean", "같은 타일 세 개"},
    {"ChineseSimplified", "点击三个相同的方块"},
    {"ChineseTraditional", "點擊三個相同的方塊"},
    {"Thai", "แตะสามไพ่ที่เหมือนกัน"},
    {"Emoji", "Win \xF0\x9F\x98\x80\xE2\x9D\xA4"},
};

class FontFallbackTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = FontManager::Default();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use font
        // without testing it for null.
        ASSERT_TRUE(font);
    }
    std::shared_ptr<Font> font;
};

TEST_F(FontFallbackTest, EveryOfferedLanguageDrawsWithoutAMissingGlyph) {
    // The process id keeps test runs that overlap on one machine out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("drelk-fonts-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const Line& line : kLines) {
        SCOPED_TRACE(line.language);
        std::u16string text = Utf8ToUtf16(line.text);
        // The header has no increment, because i moves by the UTF-16 units of each code point: 1
        // for 'T', 2 for a surrogate pair such as U+1F600.
        for (size_t i = 0; i < text.size();) {
            int n = 1;
            uint32_t cp = CodePointAt(text, i, &n);
            i += size_t(n);
            if (cp == ' ') continue;
            EXPECT_TRUE(font->HasCharacter(cp)) << "U+" << std::hex << cp;
        }
        // Drawn white on black: every glyph quad has ink, and the line's picture is kept to look at.
        TextGenerationSettings s;
        s.font = font;
        s.fontSize = 28;
        // With this pivot and extents equal to the target's 640 by 48, the vertex positions serve
        // below as pixel coordinates without any conversion.
        s.pivot = {0, 0};
        s.generationExtents = {640, 48};
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        s.verticalOverflow = VerticalWrapMode::Overflow;
        TextGenerator gen;
        ASSERT_TRUE(gen.Populate(line.text, s));
        DrawCommand cmd;
        cmd.vertices = gen.verts();
        // Four vertices make a quad and each quad two triangles: quad 1 gives 4, 5, 6 and 6, 7, 4.
        for (uint32_t q = 0; q < uint32_t(cmd.vertices.size() / 4); ++q)
            cmd.indices.insert(cmd.indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 2, 4 * q + 3, 4 * q});
        cmd.texture = font->texture();
        DrawList list;
        // The command is copied into the list, so cmd.vertices is still there for the ink check.
        list.commands.push_back(cmd);
        OffscreenTarget target(640, 48);
        Renderer renderer;
        renderer.Render(list, target, Color32(0, 0, 0, 255));
        int inked = 0, glyphs = 0, colored = 0;
        for (size_t q = 0; q + 3 < cmd.vertices.size(); q += 4) {
            // Vertex 0 gives the left edge and the larger y, vertex 1 the right edge, vertex 2 the
            // smaller y.
            float x0 = cmd.vertices[q].position.x, x1 = cmd.vertices[q + 1].position.x;
            float y1 = cmd.vertices[q].position.y, y0 = cmd.vertices[q + 2].position.y;
            // A quad less than a pixel wide or high has nothing to show and is left out of both
            // counts, or it would count as a glyph without ink.
            if (x1 - x0 < 1 || y1 - y0 < 1) continue;
            ++glyphs;
            bool ink = false;
            // The casts cut the fraction, so a quad from 10.6 to 19.2 is scanned over columns 10
            // to 18.
            for (int y = int(y0); y < int(y1); ++y)
                for (int x = int(x0); x < int(x1); ++x) {
                    Color32 p = target.GetPixel(x, y);
                    // One pixel above 60 of 255 in any channel is enough; the background is black,
                    // so fainter traces do not pass for a glyph.
                    if (p.r > 60 || p.g > 60 || p.b > 60) ink = true;
                    // White text on black is grey at its edges, with red equal to blue: 130, 130,
                    // 130 differs by 0. A coloured pixel such as 255, 200, 50 differs by 205 and
                    // counts.
                    if (std::abs(int(p.r) - int(p.b)) > 60) ++colored;
                }
            inked += ink;
        }
        EXPECT_EQ(inked, glyphs);
        if (std::string(line.language) == "Emoji") {
            EXPECT_GT(colored, 20) << "emoji draw in colour";
        }
        EXPECT_TRUE(target.SavePng((dir / (std::string(line.language) + ".png")).string()));
    }
    // Any value of the variable keeps the pictures, even an empty one, as only its presence is
    // tested.
    if (!std::getenv("DRELK_KEEP_SHOTS")) fs::remove_all(dir);
}

TEST_F(FontFallbackTest, FacesAreChosenPerCodePointAndKerningMovesPairs) {
    // Only a part of the file name is compared, so the folder and the exact face may differ
    // between machines.
    EXPECT_NE(font->FaceFileFor('A').find("DejaVu"), std::string::npos);
    EXPECT_NE(font->FaceFileFor(0x4E09).find("CJK"), std::string::npos);   // 三
    EXPECT_NE(font->FaceFileFor(0x0E41).find("Thai"), std::string::npos);  // แ
    EXPECT_NE(font->FaceFileFor(0x1F600).find("Emoji"), std::string::npos);
    EXPECT_EQ(font->FaceFileFor(0x10FFFD), "");  // a private code point nobody draws
    EXPECT_FALSE(font->HasCharacter(0x10FFFD));

    // A pair the face kerns is drawn closer than its two advances; the read-back still has one
    // entry a unit, each starting where the one before ends.
    int kern = font->Kerning('A', 'V', 40, FontStyle::Normal);
    EXPECT_LT(kern, 0);
    TextGenerationSettings s;
    s.font = font;
    // Must equal the size passed to Kerning and GetGlyphMetrics, since all three results are
    // compared in pixels.
    s.fontSize = 40;
    s.generationExtents = {1000, 100};
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextGenerator gen;
    ASSERT_TRUE(gen.Populate("AV", s));
    ASSERT_EQ(gen.characterCount(), 2);
    CharacterInfo a;
    ASSERT_TRUE(font->GetGlyphMetrics('A', 40, FontStyle::Normal, a));
    // The kerning is charged to the first character of the pair: an advance of 27 and a kerning of
    // -3 would give A a width of 24, and V starts there.
    EXPECT_EQ(gen.characters()[0].charWidth, float(a.advance + kern));
    EXPECT_EQ(gen.characters()[1].cursorPos.x,
              gen.characters()[0].cursorPos.x + gen.characters()[0].charWidth);
}

}  // namespace
