// Embedded images by "{key}" tags and emoji by "[tag]" tags.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/richtext/RichTextFixture.h"
#include "ui/richtext/TextEmbeddedImg.h"

using namespace DrelkGame;

namespace {

std::vector<int> Positions(const TextEmbeddedImg::Layout& l) {
    std::vector<int> out;
    for (const auto& r : l.replacements) out.push_back(r.position);
    return out;
}

TEST(TextEmbeddedImgReplaceTest, TagsBecomeSpacesAndPositionsPointAtTheirRuns) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> dict;
        int length;
        const char* want;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"Let's play {bomb} game, so {vertical} want me",
         {{"bomb", "b"}, {"vertical", "v"}},
         4,
         "Let's play      game, so      want me",
         {11, 25}},
        // Text order differs from the keys' order: still left to right.
        {"{vertical} then {bomb}", {{"bomb", "b"}, {"vertical", "v"}}, 4, "     then     ", {0, 10}},
        // A key whose tag is absent is skipped; later keys still count.
        {"x {zeta} y", {{"alpha", "a"}, {"zeta", "z"}}, 2, "x    y", {2}},
        // Length 0 removes the tag; the picture goes at the following character.
        {"a{k}b", {{"k", "k"}}, 0, "ab", {1}},
        // A repeated tag is spaces everywhere; a later tag is placed by its own run.
        {"{a}{a} {b}", {{"a", "1"}, {"b", "2"}}, 4, "             ", {0, 9}},
        {"no tags", {{"a", "1"}}, 4, "no tags", {}},
        {"{a} stays", {}, 4, "{a} stays", {}},
        {"é{a}", {{"a", "1"}}, 2, "é  ", {1}},  // positions count UTF-16 units
    };
    for (const auto& c : cases) {
        auto l = TextEmbeddedImg::Replace(c.text, c.dict, c.length);
        EXPECT_EQ(l.text, c.want) << c.text;
        EXPECT_EQ(Positions(l), c.positions) << c.text;
    }
}

TEST_F(RichTextTest, EmbeddedImagesArePlacedOneFrameLaterWithTheirSprites) {
    Write("Sprites/Item/IconM/Wrapped.png", "");  // unreadable: the image gets no sprite
    auto* embedded = Label<TextEmbeddedImg>({400, 60});
    embedded->size = {30, 30};
    Frames(1);
    embedded->SetText(
        "Let's play {bomb} game, so {vertical} want me",
        {{"bomb", "Sprites/Item/IconM/Wrapped"}, {"vertical", "Sprites/Item/IconM/StripedHorizontal"}});
    EXPECT_EQ(embedded->transform()->childCount(), 0);
    Frames(1);
    ASSERT_EQ(embedded->transform()->childCount(), 2);
    auto* first = embedded->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rectTransform()->rect().size(), Engine::Vector2(30, 30));
    EXPECT_LT(embedded->transform()->GetChild(0)->localPosition().x,
              embedded->transform()->GetChild(1)->localPosition().x);
}

TEST_F(RichTextTest, EmojiTextShowsEveryTagAsTwoPercentSigns) {
    auto* label = Label<EmojiText>();
    struct Case {
        const char* text;
        const char* want;
    };
    const Case cases[] = {{"A[ok]B", "A%%B"},
                          {"[a][b]", "%%%%"},
                          {"[not a tag] [x-y] [é]", "[not a tag] [x-y] [é]"},
                          {"plain", "plain"}};
    for (const auto& c : cases) {
        label->SetText(c.text);
        EXPECT_EQ(label->emojiText(), c.want) << c.text;
    }
}

// The emoji quads of a mesh: those whose second UVs are set.
int EmojiQuads(const Engine::Graphic& g) {
    int n = 0;
    const auto& v = g.mesh().vertices();
    for (size_t i = 0; i + 3 < v.size(); i += 4) n += v[i].uv1.z == 0 && (v[i].uv1.x != 0 || v[i].uv1.y != 0);
    return n;
}

TEST_F(RichTextTest, EmojiTextTurnsTheTwoPercentGlyphsOfAKnownTagIntoOneSquare) {
    auto* label = Label<EmojiText>();
    label->SetText("A[hi]B");
    label->Rebuild();
    ASSERT_EQ(label->mesh().currentVertCount(), 12) << "A, one emoji quad, B";
    const auto& v = label->mesh().vertices();
    // The square's uv1 is the table's cell, inset by one sixty-fourth of its side.
    const float g = 0.5f * 0.03125f * 0.5f;
    EXPECT_FLOAT_EQ(v[4].uv1.x, 0.5f + g);
    EXPECT_FLOAT_EQ(v[4].uv1.y, 0.0f + g);
    EXPECT_FLOAT_EQ(v[6].uv1.x, 1.0f - g);
    float side = v[5].position.x - v[4].position.x;
    float height = v[6].position.y - v[5].position.y;
    EXPECT_NEAR(side, height, 1e-3) << "a square";
    EXPECT_GT(side, 0);

    // An unknown tag before a known one still leaves the known one at its own percent signs.
    label->SetText("[zz][ok]");
    label->Rebuild();
    EXPECT_EQ(label->mesh().currentVertCount(), 4 * 2 + 4);
    EXPECT_EQ(EmojiQuads(*label), 1);

    label->SetSupportRichText(false);
    label->Rebuild();
    EXPECT_EQ(EmojiQuads(*label), 0) << "without rich text the tags stay percent signs";
    EXPECT_EQ(label->mesh().currentVertCount(), 4 * 4);
}

TEST_F(RichTextTest, EmojiTextMeasuresTwoPercentGlyphsPerTag) {
    auto* label = Label<EmojiText>();
    auto* plain = Label<Engine::Text>();
    label->SetText("[ok][unknown]");
    plain->SetText("%%%%");
    EXPECT_FLOAT_EQ(label->preferredWidth(), plain->preferredWidth());
}

TEST(EmojiTextTableTest, ABadRowEndsTheReadingAndKeepsTheRowsBefore) {
    struct Case {
        const char* text;
        size_t rows;
        bool ok;
    };
    const Case cases[] = {
        {"header\n1\t[a]\ta\t0\t0\t0.5\n\n2\t[b]\tb\t0.5\t0\t0.5\textra\n", 2, true},
        {"header\n1\t[a]\ta\t0\t0\t0.5\n2\t[b]\tb\t0.5\t0\n3\t[c]\tc\t0\t0\t1\n", 1, false},  // five fields
        {"header\n1\t[a]\ta\t0\t0\t0.5\n2\t[a]\ta\t0.5\t0\t0.5\n", 1, false},                 // a tag twice
        {"header\n1\t[a]\ta\tx\t0\t0.5\n", 0, false},
        {"header only", 0, true},
    };
    for (const auto& c : cases) {
        std::unordered_map<std::string, EmojiInfo> table;
        EXPECT_EQ(EmojiText::ParseTable(c.text, table), c.ok) << c.text;
        EXPECT_EQ(table.size(), c.rows) << c.text;
    }
}

}  // namespace
