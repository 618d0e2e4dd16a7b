// Text layout on a fixed font (DejaVu Sans at 20 px): the read-back the rich-text components rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/FontManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextGenerator.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Checks the text generator without any component: a test adjusts the shared settings s, calls
// Populate on gen and reads back characters, lines and vertices. Characters are indexed by UTF-16
// unit with four vertices each, so unit i starts at vertex 4 * i, and units that draw nothing
// still keep their entries. Populate replaces the previous layout, but s keeps its changes through
// a test, so loops over several cases must set again whatever an earlier case changed.
class TextLayoutTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = FontManager::Default();
        ASSERT_TRUE(font) << "DejaVu Sans (fonts-dejavu-core) must be installed";
        s.font = font;
        s.fontSize = 20;
        s.pivot = {0, 1};  // origin at the top-left corner: x grows from 0, lines go down from 0
        s.generationExtents = {1000, 1000};
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        s.verticalOverflow = VerticalWrapMode::Overflow;
    }
    // Measures with a generator of its own, so gen keeps its last layout. The result follows s as
    // it stands at the call.
    float W(const std::string& t) {
        TextGenerator g;
        return g.GetPreferredWidth(t, s);
    }
    int lineHeight() { return font->LineHeight(20, FontStyle::Normal); }
    std::vector<int> LineStarts() {
        std::vector<int> out;
        for (auto& l : gen.lines()) out.push_back(l.startCharIdx);
        return out;
    }
    // True when all four corners are the same point, so the quad has no area and draws nothing.
    static bool Collapsed(const std::vector<UIVertex>& v, int ch) {
        for (int k = 1; k < 4; ++k)
            if (!(v[size_t(4 * ch + k)].position == v[size_t(4 * ch)].position)) return false;
        return true;
    }
    std::shared_ptr<Font> font;
    TextGenerationSettings s;
    TextGenerator gen;
};

TEST_F(TextLayoutTest, OneCharacterPerUtf16UnitWithPairsAndEmQuad) {
    // "Hi 😀" U+2001 "x": the emoji is a surrogate pair (two entries), U+2001 an em-wide space.
    ASSERT_TRUE(gen.Populate("Hi \xF0\x9F\x98\x80\xE2\x80\x81x", s));
    ASSERT_EQ(gen.characterCount(), 7);
    EXPECT_EQ(gen.vertexCount(), 28);
    EXPECT_EQ(gen.lineCount(), 1);
    const auto& c = gen.characters();
    EXPECT_GT(c[3].charWidth, 0);
    EXPECT_EQ(c[4].charWidth, 0);
    EXPECT_EQ(c[5].charWidth, 20);
    for (int i = 0; i + 1 < 7; ++i) {
        EXPECT_EQ(c[size_t(i) + 1].cursorPos.x, c[size_t(i)].cursorPos.x + c[size_t(i)].charWidth) << i;
        EXPECT_EQ(c[size_t(i)].cursorPos.y, 0) << "cursor y is the line's top";
    }
    // The em quad draws nothing but spans its advance on the baseline.
    const auto& v = gen.verts();
    // Unit 5 owns vertices 20 to 23, in the order upper left, upper right, lower right, lower
    // left. Equal y at 20 and 23 means the quad is flat.
    EXPECT_EQ(v[20].position.y, v[23].position.y);
    EXPECT_EQ(v[21].position.x - v[20].position.x, 20);
    EXPECT_TRUE(Collapsed(v, 4)) << "the pair's second unit has a point quad";
}

TEST_F(TextLayoutTest, LineBreaksAndWrapping) {
    struct Case {
        const char* name;
        std::string text;
        std::string fitsOn;  // the wrap width is this text's width ("" for no wrapping)
        std::vector<int> starts;
    };
    // Starts count UTF-16 units, markup included. A break or a space belongs to the line it ends:
    // in "one two three" the space is unit 7, so the next line starts at 8. A trailing break opens
    // an empty line whose start is one past the last character, 3 for "ab" and its break.
    const Case cases[] = {
        {"hard break", "one\ntwo", "", {0, 4}},
        {"empty line", "a\n\nb", "", {0, 2, 3}},
        {"trailing break", "ab\n", "", {0, 3}},
        {"wrap after the space", "one two three", "one two", {0, 8}},
        {"exact fit stays", "one two", "one two", {0}},
        {"long word split", "abcdefgh", "abcd", {0, 4}},
        {"markup takes no width", "<b>one</b> two", "<b>one</b>", {0, 11}},
        {"ideographs break anywhere",
         "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6",
         "\xE4\xB8\xAD\xE6\x96\x87",
         {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.fitsOn.empty()) {
            s.horizontalOverflow = HorizontalWrapMode::Wrap;
            s.generationExtents = {W(c.fitsOn), 1000};
        } else {
            s.horizontalOverflow = HorizontalWrapMode::Overflow;
            s.generationExtents = {1000, 1000};
        }
        ASSERT_TRUE(gen.Populate(c.text, s));
        EXPECT_EQ(LineStarts(), c.starts);
        for (int k = 0; k < gen.lineCount(); ++k) {
            EXPECT_EQ(gen.lines()[size_t(k)].height, lineHeight());
            EXPECT_EQ(gen.lines()[size_t(k)].topY, float(-k * lineHeight()));
        }
    }
}

TEST_F(TextLayoutTest, AlignmentOffsets) {
    s.generationExtents = {200, 100};
    s.pivot = {0.5f, 0.5f};
    float w = W("ab"), h = float(lineHeight());
    // Centred offsets land on whole pixels, halves going up: a text 23 wide would give -11.5, then
    // -11.
    auto round = [](float v) { return std::floor(v + 0.5f); };
    const float xs[3] = {-100, round(-100 + (200 - w) / 2), 100 - w};
    const float tops[3] = {50, round(50 - (100 - h) / 2), -50 + h};
    for (int a = 0; a < 9; ++a) {
        SCOPED_TRACE(a);
        // The anchor's number encodes its cell: the remainder by 3 is the column from the left and
        // the quotient the row from the top, so 5 is middle right.
        s.textAnchor = TextAnchor(a);
        ASSERT_TRUE(gen.Populate("ab", s));
        EXPECT_EQ(gen.characters()[0].cursorPos.x, xs[a % 3]);
        EXPECT_EQ(gen.characters()[0].cursorPos.y, tops[a / 3]);
        EXPECT_EQ(gen.lines()[0].topY, tops[a / 3]);
    }
}

TEST_F(TextLayoutTest, TruncationDropsWholeLines) {
    // Room for two and a half lines: the third does not fit whole, so its characters leave the
    // read-back too. Two letters and their two breaks remain, 4 entries with 16 vertices.
    s.generationExtents = {1000, 2.5f * float(lineHeight())};
    s.verticalOverflow = VerticalWrapMode::Truncate;
    ASSERT_TRUE(gen.Populate("a\nb\nc", s));
    EXPECT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.characterCount(), 4);
    EXPECT_EQ(gen.vertexCount(), 16);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    ASSERT_TRUE(gen.Populate("a\nb\nc", s));
    EXPECT_EQ(gen.lineCount(), 3);
    EXPECT_EQ(gen.characterCount(), 5);
}

TEST_F(TextLayoutTest, ALineThatFitsItsBoxStaysAtEveryCanvasScale) {
    // A 60 bold count in a 70 high box, as the gift panels have it: the font size is rounded to whole
    // pixels at each canvas scale, and that rounding alone must not push the line out of its box.
    s.fontSize = 60;
    s.fontStyle = FontStyle::Bold;
    s.generationExtents = {300, 70};
    s.verticalOverflow = VerticalWrapMode::Truncate;
    ASSERT_LE(font->LineHeight(60, FontStyle::Bold), 70) << "the fixture's line must fit at scale 1";
    for (int k = 300; k <= 1600; ++k) {
        // Taken from an integer so that steps of 0.001 add up no error. At 0.325 the font would be
        // 19.5 px, between two whole sizes, in a box 22.75 px high.
        s.scaleFactor = float(k) / 1000.0f;
        ASSERT_TRUE(gen.Populate("100", s));
        EXPECT_EQ(gen.lineCount(), 1)
            << "scale " << s.scaleFactor << ", " << gen.fontSizeUsedForBestFit() << " px, line "
            << font->LineHeight(gen.fontSizeUsedForBestFit(), FontStyle::Bold);
    }
    // A box plainly too low for the line still drops it.
    s.generationExtents = {300, 40};
    s.scaleFactor = 1;
    // Truncation may drop even the first line; Populate still succeeds, with an empty layout.
    ASSERT_TRUE(gen.Populate("100", s));
    EXPECT_EQ(gen.characterCount(), 0);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    s.generationExtents = {150, 60};
    s.horizontalOverflow = HorizontalWrapMode::Wrap;
    s.verticalOverflow = VerticalWrapMode::Truncate;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 8;
    s.resizeTextMaxSize = 40;
    ASSERT_TRUE(gen.Populate(text, s));
    int used = gen.fontSizeUsedForBestFit();
    EXPECT_GT(used, 8);
    EXPECT_LT(used, 40);
    EXPECT_EQ(gen.characterCount(), int(text.size())) << "nothing truncated at the chosen size";
    // Lays the text out again at one fixed size, with best fit off in a copy of s. The word check
    // is needed because wrapping splits a word wider than the box, and the split text could still
    // pass the height check. The three five-letter words are the candidates for the widest.
    auto fits = [&](int size) {
        TextGenerationSettings m = s;
        m.fontSize = size;
        m.resizeTextForBestFit = false;
        TextGenerator g;
        g.Populate(text, m);
        float widest = 0;
        for (const char* word : {"quick", "brown", "jumps"})
            widest = std::max(widest, g.GetPreferredWidth(word, m));
        return g.GetPreferredHeight(text, m) <= 60 && widest <= 150 && g.characterCount() == int(text.size());
    };
    EXPECT_TRUE(fits(used));
    EXPECT_FALSE(fits(used + 1));
}

TEST_F(TextLayoutTest, RichMarkupStaysInTheLayoutWithoutWidth) {
    const std::string red = "<color=#ff0000>a<b>b</b></color>c";
    ASSERT_TRUE(gen.Populate(red, s));
    ASSERT_EQ(gen.characterCount(), int(red.size()));
    const auto& c = gen.characters();
    const auto& v = gen.verts();
    // The colour tag fills units 0 to 14, a is 15, the bold tag 16 to 18, b 19, the closing tags
    // 20 to 23 and 24 to 31, and c is 32.
    for (int i : {0, 14, 16, 18, 20, 27}) {
        EXPECT_EQ(c[size_t(i)].charWidth, 0) << i;
        EXPECT_TRUE(Collapsed(v, i)) << i;
    }
    EXPECT_EQ(v[4 * 15].color, (Color32{255, 0, 0, 255})) << "a";
    EXPECT_EQ(v[4 * 19].color, (Color32{255, 0, 0, 255})) << "nested b";
    EXPECT_EQ(v[4 * 32].color, (Color32{255, 255, 255, 255})) << "c after the colour closed";
    CharacterInfo bold;
    ASSERT_TRUE(font->GetGlyphMetrics('b', 20, FontStyle::Bold, bold));
    EXPECT_EQ(c[19].charWidth, bold.advance);

    ASSERT_TRUE(gen.Populate("<size=40>A</size>A", s));
    // Corner 0 lies above corner 3, so the difference is the quad's height. The first A follows a
    // tag of nine units, the second sits at 9 + 1 + 7 = 17.
    float big = gen.verts()[4 * 9].position.y - gen.verts()[4 * 9 + 3].position.y;
    float small = gen.verts()[4 * 17].position.y - gen.verts()[4 * 17 + 3].position.y;
    EXPECT_NEAR(big, 2 * small, 2);
    // The largest size on the line sets its height, not the base size of 20.
    EXPECT_EQ(gen.lines()[0].height, font->LineHeight(40, FontStyle::Normal));

    struct Plain {
        const char* text;
        bool rich;
    };
    // An unknown tag, a closing tag with no opening one, and a valid tag with rich text off are
    // all laid out as plain characters.
    for (Plain p : {Plain{"<foo>x", true}, Plain{"</b>x", true}, Plain{"<b>x</b>", false}}) {
        s.richText = p.rich;
        ASSERT_TRUE(gen.Populate(p.text, s));
        EXPECT_GT(gen.characters()[0].charWidth, 0) << p.text << " shows its '<'";
    }
    EXPECT_EQ(RichText::StripMarkup("<color=red>Hi</color> <b><foo></b>"), "Hi <foo>");
}

TEST_F(TextLayoutTest, QuadTagIsOnePlaceholderAtItsFirstUnit) {
    const std::string text = "a<quad name=coin size=40 width=2 />b";
    ASSERT_TRUE(gen.Populate(text, s));
    ASSERT_EQ(gen.characterCount(), int(text.size()));
    const auto& c = gen.characters();
    // Size 40 times width 2 gives an advance of 80, all of it on the tag's first unit; the rest of
    // the tag adds nothing, so b starts 80 further on.
    EXPECT_EQ(c[1].charWidth, 80);
    EXPECT_EQ(c[2].charWidth, 0);
    const auto& v = gen.verts();
    // Lower-left corner at the pen on the baseline, upper-right size x size*width away.
    EXPECT_EQ(v[4 * 1 + 3].position.x, c[1].cursorPos.x);
    EXPECT_EQ(v[4 * 1 + 1].position.x - v[4 * 1 + 3].position.x, 80);
    EXPECT_EQ(v[4 * 1 + 1].position.y - v[4 * 1 + 3].position.y, 40);
    EXPECT_EQ(c.back().cursorPos.x, c[1].cursorPos.x + 80);
}

}  // namespace
