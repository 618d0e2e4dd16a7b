// Wrapped lines start only where a line may: after a space, at the start of a Thai word as libthai
// finds it, between ideographs; never inside a grapheme cluster (a base and its marks, an emoji
// and its modifier, a flag's two letters, a character and its variation selector); never before a
// closing mark; after a hyphen inside a word. Best fit takes a size that keeps words whole.
#include <gtest/gtest.h>

#include "engine/ui/FontManager.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf16.h"
#include "support/EngineTest.h"
#include "support/ThaiBreaks.h"

using namespace Engine;

namespace {

class TextLineBreakTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = FontManager::Default();
        ASSERT_TRUE(font);
    }
    TextGenerationSettings Settings(float width) const {
        TextGenerationSettings s;
        s.font = font;
        s.fontSize = 40;
        s.pivot = {0, 0};
        s.generationExtents = {width, 2000};
        s.horizontalOverflow = width > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        s.verticalOverflow = VerticalWrapMode::Overflow;
        return s;
    }
    std::vector<int> LineStarts(const std::string& text, float width) {
        TextGenerator gen;
        EXPECT_TRUE(gen.Populate(text, Settings(width)));
        std::vector<int> out;
        for (const UILineInfo& line : gen.lines()) out.push_back(line.startCharIdx);
        return out;
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextLineBreakTest, MixedThaiAndLatinBreaksAtSpacesAndThaiWordStartsOnly) {
    // "Level 12: the Thai language is very easy OK Thai", with a Latin word run into a Thai one.
    const std::string text =
        "Level 12 \xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2"
        "\xE0\xB8\x87\xE0\xB9\x88\xE0\xB8\xB2\xE0\xB8\xA2\xE0\xB8\xA1\xE0\xB8\xB2\xE0\xB8\x81 "
        "OK\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2";
    const std::u16string units = Utf8ToUtf16(text);
    const std::set<int> allowed = TestSupport::AllowedLineStarts(units);
    // libthai finds the Thai words: more places than the two spaces give.
    ASSERT_GT(allowed.size(), 4u);
    const float widest = TestSupport::WidestPiece(units, Settings(0));
    int thaiBreaks = 0;
    for (float width : {widest + 1, widest * 1.3f, widest * 2, widest * 3}) {
        std::vector<int> starts = LineStarts(text, width);
        EXPECT_GT(starts.size(), 1u) << width;
        for (int start : starts) {
            EXPECT_TRUE(allowed.contains(start)) << "a line starts at " << start << " at width " << width;
            thaiBreaks += start > 0 && units[size_t(start) - 1] != u' ';
        }
    }
    EXPECT_GT(thaiBreaks, 0) << "no line broke between two Thai words";
}

TEST_F(TextLineBreakTest, NoLineStartsInsideAGraphemeCluster) {
    struct Case {
        const char* name;
        std::string cluster;  // repeated without spaces
        int units;            // UTF-16 units of one cluster
    } cases[] = {
        {"thumbs up with a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 4},
        {"a flag of two regional indicators", "\xF0\x9F\x87\xB9\xF0\x9F\x87\xAD", 4},
        {"a family joined by zero width joiners",
         "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 8},
        {"an ideograph with a variation selector", "\xE6\x97\xA5\xEF\xB8\x8E", 2},
        {"a letter with two combining accents", "a\xCC\x81\xCC\xA3", 3},
        {"a Thai consonant with a vowel and a tone mark", "\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88", 3},
        {"a Thai consonant with sara am", "\xE0\xB8\x99\xE0\xB9\x89\xE0\xB8\xB3", 3},
    };
    for (const Case& c : cases) {
        std::string text;
        for (int k = 0; k < 12; ++k) text += c.cluster;
        // Narrow enough that the words break wherever they may, even narrower than one cluster.
        for (float width : {20.0f, 70.0f, 130.0f}) {
            std::vector<int> starts = LineStarts(text, width);
            EXPECT_GT(starts.size(), 1u) << c.name << " at width " << width;
            for (int start : starts)
                EXPECT_EQ(start % c.units, 0)
                    << c.name << ": a line starts at unit " << start << " at width " << width;
        }
    }
}

TEST_F(TextLineBreakTest, ClosingMarksStayOnTheirLineAndHyphensMayBreak) {
    // A wrap that would leave "！" (or "!") alone at a line's start keeps it with the word before.
    for (const std::string& text :
         {std::string("\xE3\x81\x8A\xE3\x82\x81\xE3\x81\xA7\xE3\x81\xA8\xE3\x81\x86\xEF\xBC\x81"),
          std::string("\xE3\x81\x8A\xE3\x82\x81\xE3\x81\xA7\xE3\x81\xA8\xE3\x81\x86!"),
          std::string("Bravo !")}) {
        const std::u16string units = Utf8ToUtf16(text);
        const float whole = TextGenerator().GetPreferredWidth(text, Settings(0));
        // Wide enough for all but the mark.
        for (float width : {whole - 4, whole - 10}) {
            const std::vector<int> starts = LineStarts(text, width);
            for (int start : starts)
                EXPECT_NE(start, int(units.size()) - 1) << text << ": the mark starts a line at " << width;
        }
    }
    // "Pré-visualizar" is too wide for its line: it breaks after its hyphen, not inside a part.
    const std::string word = "Pr\xC3\xA9-visualizar";
    const float tail = TextGenerator().GetPreferredWidth("visualizar", Settings(0));
    const std::vector<int> starts = LineStarts(word, tail + 2);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1], 4);
}

TEST_F(TextLineBreakTest, BestFitShrinksAWordRatherThanBreakingIt) {
    // One long word in a box two lines high: the largest size that fits by breaking the word is
    // not taken; a smaller one holds it whole on one line.
    const std::string word = "Nutzungsbedingungen";
    TextGenerationSettings s = Settings(0);
    const float whole = TextGenerator().GetPreferredWidth(word, s);
    s = Settings(whole * 0.8f);
    s.generationExtents.y = 130;
    s.verticalOverflow = VerticalWrapMode::Truncate;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 20;
    s.resizeTextMaxSize = 40;
    TextGenerator gen;
    ASSERT_TRUE(gen.Populate(word, s));
    EXPECT_EQ(gen.lines().size(), 1u);
    EXPECT_LT(gen.fontSizeUsedForBestFit(), 40);
    EXPECT_GE(gen.fontSizeUsedForBestFit(), 28);
}

}  // namespace
