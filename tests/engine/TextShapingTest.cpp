// Shaped text: Thai marks sit where the face puts them (a tone mark above an upper vowel, not on
// it), a letter and its combining accent draw as one, and the layout still has one character and
// one quad per UTF-16 unit, the units of a cluster sharing its place.
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/Renderer.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf16.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr int kW = 200, kH = 80;

struct Ink {
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    int count = 0;
    std::vector<bool> at = std::vector<bool>(size_t(kW * kH), false);
    bool Has(int x, int y) const { return at[size_t(y * kW + x)]; }
    void Add(int x, int y) {
        at[size_t(y * kW + x)] = true;
        ++count;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
};

class TextShapingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = FontManager::Default();
        ASSERT_TRUE(font);
    }
    TextGenerationSettings Settings(bool rich = false) const {
        TextGenerationSettings s;
        s.font = font;
        s.fontSize = 40;
        s.richText = rich;
        s.pivot = {0, 0};
        s.generationExtents = {kW, kH};
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        s.verticalOverflow = VerticalWrapMode::Overflow;
        s.textAnchor = TextAnchor::MiddleLeft;
        return s;
    }
    // The pixels a text inks, drawn white on black (y up, as the layout).
    Ink Draw(const std::string& text) {
        TextGenerator gen;
        EXPECT_TRUE(gen.Populate(text, Settings()));
        DrawCommand cmd;
        cmd.vertices = gen.verts();
        for (uint32_t q = 0; q < uint32_t(cmd.vertices.size() / 4); ++q)
            cmd.indices.insert(cmd.indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 2, 4 * q + 3, 4 * q});
        cmd.texture = font->texture();
        DrawList list;
        list.commands.push_back(cmd);
        OffscreenTarget target(kW, kH);
        Renderer().Render(list, target, Color32(0, 0, 0, 255));
        Ink ink;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (target.GetPixel(x, y).r > 100) ink.Add(x, y);
        return ink;
    }
    // The pixels `a` inks and `b` does not.
    static Ink Minus(const Ink& a, const Ink& b) {
        Ink out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (a.Has(x, y) && !b.Has(x, y)) out.Add(x, y);
        return out;
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextShapingTest, ThaiToneMarkSitsAboveTheUpperVowelOfItsConsonant) {
    // ท + sara ii + mai ek: the tone mark stacks on the vowel. Drawn glyph by glyph both marks
    // take the same place over the consonant and run into each other.
    const std::string consonant = "\xE0\xB8\x97", vowel = "\xE0\xB8\xB5", tone = "\xE0\xB9\x88";
    Ink base = Draw(consonant + vowel), full = Draw(consonant + vowel + tone);
    ASSERT_GT(base.count, 50);
    // The tone mark: what the cluster inks beyond the consonant and vowel; on a bare consonant,
    // what it inks beyond the consonant.
    Ink mark = Minus(full, base), alone = Minus(Draw(consonant + tone), Draw(consonant));
    ASSERT_GT(alone.count, 10);
    EXPECT_GE(mark.count, alone.count * 3 / 4) << "the whole tone mark shows, none of it on the vowel";
    EXPECT_GT(mark.minY, base.maxY) << "the tone mark clears the vowel under it";
    // It stays over its consonant (a mark has no advance of its own).
    EXPECT_GE(mark.minX, base.minX);
    EXPECT_LE(mark.maxX, base.maxX + 2);
}

TEST_F(TextShapingTest, CombiningAccentDrawsOverItsLetter) {
    // e + combining acute: one place, as wide as the e, the accent above it.
    Ink e = Draw("e"), accented = Draw("e\xCC\x81");
    ASSERT_GT(e.count, 20);
    EXPECT_EQ(accented.minX, e.minX);
    EXPECT_LE(accented.maxX, e.maxX + 1);
    EXPECT_GT(accented.maxY, e.maxY + 3);
    EXPECT_GT(accented.count, e.count);
}

// Character i and quad i belong to unit i; the units of a cluster share its pen and advance, the
// first draws it, the rest are collapsed to the pen point, and what follows starts one advance on.
TEST_F(TextShapingTest, ReadBackHasOneEntryPerUnitAndClustersShareTheirPlace) {
    struct Case {
        const char* name;
        const char* text;
        bool rich;
        std::vector<int> clusterOf;  // per unit: the unit that starts its cluster (-1: markup)
    };
    const Case cases[] = {
        // A, then น้ำ (water: the last vowel splits into two glyphs, the tone mark goes between),
        // ใ, จ, B.
        {"thai word between latin",
         "A\xE0\xB8\x99\xE0\xB9\x89\xE0\xB8\xB3\xE0\xB9\x83\xE0\xB8\x88"
         "B",
         false,
         {0, 1, 1, 1, 4, 5, 6}},
        // Markup around a cluster keeps its own collapsed units.
        {"rich thai",
         "<b>\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88</b>!",
         true,
         {-1, -1, -1, 3, 3, 3, -1, -1, -1, -1, 10}},
        {"latin with a combining accent",
         "ne\xCC\x81"
         "e",
         false,
         {0, 1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string units = Utf8ToUtf16(c.text);
        ASSERT_EQ(units.size(), c.clusterOf.size());
        TextGenerator gen;
        ASSERT_TRUE(gen.Populate(c.text, Settings(c.rich)));
        ASSERT_EQ(gen.characterCount(), int(units.size()));
        ASSERT_EQ(gen.vertexCount(), 4 * int(units.size()));
        const auto& chars = gen.characters();
        const auto& verts = gen.verts();
        auto collapsed = [&](size_t i) {
            for (int k = 1; k < 4; ++k)
                if (verts[4 * i + size_t(k)].position.x != verts[4 * i].position.x ||
                    verts[4 * i + size_t(k)].position.y != verts[4 * i].position.y)
                    return false;
            return true;
        };
        float pen = chars[0].cursorPos.x;
        for (size_t i = 0; i < units.size(); ++i) {
            SCOPED_TRACE(i);
            int head = c.clusterOf[i];
            if (head < 0) {
                EXPECT_EQ(chars[i].charWidth, 0.0f);
                EXPECT_TRUE(collapsed(i));
                EXPECT_EQ(chars[i].cursorPos.x, pen);
                continue;
            }
            if (size_t(head) == i) {
                EXPECT_EQ(chars[i].cursorPos.x, pen) << "a cluster starts where the one before ends";
                EXPECT_GT(chars[i].charWidth, 0.0f);
                EXPECT_FALSE(collapsed(i)) << "the cluster's first unit draws it";
                pen += chars[i].charWidth;
            } else {
                EXPECT_EQ(chars[i].cursorPos.x, chars[size_t(head)].cursorPos.x);
                EXPECT_EQ(chars[i].charWidth, chars[size_t(head)].charWidth);
                EXPECT_TRUE(collapsed(i));
                EXPECT_EQ(verts[4 * i].position.x, chars[size_t(head)].cursorPos.x);
            }
        }
    }
}

TEST_F(TextShapingTest, WrappedThaiBreaksBetweenClustersOnly) {
    // Thai has no spaces between words: a narrow label breaks it where it must, but never between
    // a consonant and its marks.
    std::string text;
    for (int k = 0; k < 12; ++k) text += "\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88";  // ที่ (three units)
    TextGenerationSettings s = Settings();
    s.generationExtents = {90, 400};
    s.horizontalOverflow = HorizontalWrapMode::Wrap;
    TextGenerator gen;
    ASSERT_TRUE(gen.Populate(text, s));
    ASSERT_GT(gen.lineCount(), 2);
    for (const UILineInfo& line : gen.lines()) EXPECT_EQ(line.startCharIdx % 3, 0);
}

}  // namespace
