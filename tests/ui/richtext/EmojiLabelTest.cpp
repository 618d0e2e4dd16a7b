// The emoji atlas table and the label that lays emoji pictures over its placeholders.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Utf16.h"
#include "ui/richtext/RichTextFixture.h"
#include "ui/richtext/ShowOffEmoji.h"

using namespace DrelkGame;

namespace {

using Table = EmojiAtlasInfo::RectTable;

// The table keeps what was read before the parser stopped, even when it reports failure. In the
// decimal comma case 1f600 is stored, the second line fails and 1f602 is not reached, leaving one
// entry. A blank line is a normal end, so what follows it is skipped without an error.
TEST(EmojiAtlasInfoParseTest, ReadsUntilTheFirstShortLineAndStopsAtAMalformedOne) {
    struct Case {
        const char* text;
        size_t entries;
        bool ok;
    };
    const Case cases[] = {
        {"1f600 0 0 0.5 0.5\n1f601 0.5 0 0.5 0.5\n\n1f602 0 0.5 0.5 0.5\n", 2,
         true},  // empty third line ends it
        {"1f600 0 0 0.5 0.5\r\n1f601 0.5 0 0.5 0.5\r1f602 0 0.5 0.5 0.5", 3,
         true},  // CRLF, CR, no final break
        {"1f600 0 0 0.5 0.5 extra fields\n", 1, true},
        {"1f600 0 0 0.5 0.5\n1f601 0,5 0 0.5 0.5\n1f602 0 0 1 1\n", 1,
         false},                           // a decimal comma is no number
        {"1f600 0 0 0.5\n", 0, false},     // four fields
        {"1f600  0 0.5 0.5\n", 0, false},  // two spaces: an empty field
        {"d800 0 0 1 1\n", 0, false},      // a surrogate is no code point
        {"110000 0 0 1 1\n", 0, false},
        {"zz 0 0 1 1\n", 0, false},
    };
    for (const auto& c : cases) {
        // A fresh table and error for each case, or entries and messages would carry over into the
        // next one.
        Table table;
        std::string error;
        EXPECT_EQ(EmojiAtlasInfo::ParseAtlasInfo(c.text, table, &error), c.ok) << c.text;
        EXPECT_EQ(table.size(), c.entries) << c.text;
        // The error text is filled exactly when parsing fails.
        EXPECT_EQ(error.empty(), c.ok) << c.text;
    }
}

// A hyphen joins several code points into one key. Each half of the flag lies above U+FFFF and
// takes two UTF-16 units, so the key has four.
TEST(EmojiAtlasInfoParseTest, KeysAreTheEmojisOwnUnitsAndTheLastLineWins) {
    Table table;
    ASSERT_TRUE(EmojiAtlasInfo::ParseAtlasInfo(
        "1f1fa-1f1f8 0.5 0.25 0.0625 0.0625\n2665 0 0 1 1\n2665 0.5 0.5 0.25 0.25\n", table));
    const std::u16string flag = u"\U0001F1FA\U0001F1F8";
    ASSERT_EQ(flag.size(), 4u);
    // Checked before the lookups below, because operator[] would insert an empty rect for a
    // missing key.
    ASSERT_TRUE(table.count(flag));
    EXPECT_EQ(table[flag].x, 0.5f);
    EXPECT_EQ(table[flag].y, 0.25f);
    EXPECT_EQ(table[flag].width, 0.0625f);
    EXPECT_EQ(table[flag].height, 0.0625f);
    EXPECT_EQ(table[u"\u2665"].x, 0.5f) << "the later line replaces the earlier one";
}

// The instance is shared and keeps its table after the first read. Deleting the file between two
// reads shows that the second one does not go back to disk.
TEST_F(RichTextTest, TheTableIsReadOnceAndAMissingFileLeavesItEmpty) {
    auto& info = EmojiAtlasInfo::Instance();
    EXPECT_EQ(info.GetRectTable().size(), 5u);
    std::filesystem::remove(std::filesystem::path(dataDir) / "EmojiInfo/info.txt");
    EXPECT_EQ(info.GetRectTable().size(), 5u) << "kept from the first read";

    // Drops the kept table, so the next call has to read again and finds no file.
    info.ResetForTests();
    LogCapture log;
    EXPECT_TRUE(info.GetRectTable().empty());
    EXPECT_EQ(log.Count("EmojiAtlasInfo"), 1);
    // The escape is still turned into its character; only the replacement by a placeholder depends
    // on the table.
    EXPECT_EQ(ShowOffEmoji::GetPlaceHolderString("a\\U0001F600b"), "a\U0001F600b") << "no table, no emoji";
}

// Only the first \"U000\" counts, and it must not stand at index 0, where no backslash could
// precede it. In \"hi \\U0001F600\" it is at 4; an escape that opens the text puts it at 1.
TEST_F(RichTextTest, HasEmojiLooksForTheFirstEscapeAfterTheStart) {
    struct Case {
        const char* text;
        bool want;
    };
    const Case cases[] = {
        {"hi \\U0001F600", true},
        {"\\U0001F600 at the start", true},
        {"U0001F600 then \\U0001F600", false},  // the first "U000" is at 0
        {"lower \\u0001f600", false},
        {"", false},
        {"plain", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ShowOffEmoji::HasEmoji(c.text), c.want) << c.text;
}

// At each position the longest key is tried first, and a match gives two X however many units it
// covers. Text with no match passes through unchanged.
TEST_F(RichTextTest, PlaceholderStringGivesTwoXForEachEmojiWhateverItsLength) {
    struct Case {
        const char* in;
        const char* want;
    };
    const Case cases[] = {
        {"a\\U0001F600b", "aXXb"},
        {"\\U0001F1FA\\U0001F1F8!", "XX!"},          // four units
        {"\\U0001F44D\\U0001F3FB", "XX"},            // the four-unit key wins over its two-unit start
        {"\\U0001F44D\\U0001F3FC", "XX\U0001F3FC"},  // no four-unit key: the two-unit one
        {"\u2665\u2665", "XXXX"},                    // one unit each, written directly
        {"\\U0001F60E", "\U0001F60E"},               // not in the atlas: stays a character
        {"no emoji", "no emoji"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShowOffEmoji::GetPlaceHolderString(c.in), c.want) << c.in;
}

TEST_F(RichTextTest, SetTextWritesPlaceholdersAtOnceAndPicturesOneFrameLater) {
    auto* emoji = Label<ShowOffEmoji>();
    emoji->size = {24, 24};
    auto* label = emoji->gameObject()->GetComponent<Engine::Text>();
    // A child the label did not make itself, to show that SetText clears all children and not just
    // earlier pictures.
    Engine::GameObject::CreateUI("old child", emoji->transform());

    emoji->SetText("a\\U0001F600b");
    // The label gets a single U+2001 for the emoji, not the two X of GetPlaceHolderString, so the
    // placeholder is character 1 here.
    EXPECT_EQ(label->text(), "a\u2001b");
    EXPECT_EQ(emoji->transform()->childCount(), 0) << "every child goes at once";
    // The pictures need the laid out text, so they are placed in a delayed step, which this frame
    // runs.
    Frames(1);
    ASSERT_EQ(emoji->transform()->childCount(), 1);
    auto* picture = emoji->transform()->GetChild(0)->gameObject()->GetComponent<Engine::RawImage>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->uvRect().x, 0.0f);
    // The UV rect comes from the emoji's atlas entry, while the picture's size comes from the
    // component's own size field.
    EXPECT_EQ(picture->uvRect().width, 0.25f);
    EXPECT_EQ(picture->rectTransform()->rect().size(), Engine::Vector2(24, 24));
    // Centred on the placeholder's glyph.
    label->EnsureLayout();
    // Index 1 is the placeholder, right after \"a\".
    const auto& c = label->cachedTextGenerator().characters()[1];
    // The generator works in pixels and the picture in local units, hence the division.
    float p = label->pixelsPerUnit();
    EXPECT_NEAR(picture->transform()->localPosition().x, (c.cursorPos.x + c.charWidth * 0.5f) / p, 1e-3);
    // Half the width is used downwards too, so the glyph is treated as a square hanging from its
    // cursor position.
    EXPECT_NEAR(picture->transform()->localPosition().y, (c.cursorPos.y - c.charWidth * 0.5f) / p, 1e-3);

    emoji->SetText("two \\U0001F600\\U0001F1FA\\U0001F1F8 and none");
    Frames(1);
    // Three escapes but two pictures: the last two together form one flag.
    ASSERT_EQ(emoji->transform()->childCount(), 2);
    float x0 = emoji->transform()->GetChild(0)->localPosition().x;
    float x1 = emoji->transform()->GetChild(1)->localPosition().x;
    EXPECT_LT(x0, x1) << "each picture sits on its own placeholder";
}

TEST_F(RichTextTest, AnEmptyOrEmojiFreeTextPlacesNothing) {
    auto* emoji = Label<ShowOffEmoji>();
    auto* label = emoji->gameObject()->GetComponent<Engine::Text>();
    for (const char* text : {"", "plain words"}) {
        emoji->SetText(text);
        // Two frames, one more than pictures need, so a late one would be caught.
        Frames(2);
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(emoji->transform()->childCount(), 0);
    }
}

// The first text would place three pictures and the second one. If the first run were not
// cancelled, its pictures would show up in the count.
TEST_F(RichTextTest, APendingRunIsCancelledByANewTextAndSkippedWhenTheLabelIsGone) {
    auto* emoji = Label<ShowOffEmoji>();
    emoji->SetText("\\U0001F600\\U0001F600\\U0001F600");
    emoji->SetText("\\U0001F600 only one");
    Frames(2);
    EXPECT_EQ(emoji->transform()->childCount(), 1) << "only the latest text's pictures";

    emoji->SetText("\\U0001F600");
    Engine::Object::Destroy(emoji->gameObject());
    Frames(3);  // the second step finds the label gone and places nothing
    // Getting here without a crash is the whole check, as the label can no longer be asked
    // anything.
    SUCCEED();
}

// The second emoji is on a line that a 24 high label cuts off. The generator then has fewer
// characters than the text, so placing has to stop at its count instead of reading past the end.
TEST_F(RichTextTest, ACutOffTextPlacesOnlyThePicturesItShows) {
    auto* emoji = Label<ShowOffEmoji>({60, 24});
    auto* label = emoji->gameObject()->GetComponent<Engine::Text>();
    label->SetVerticalOverflow(Engine::VerticalWrapMode::Truncate);
    emoji->SetText("\\U0001F600 first line words words words\n\\U0001F600");
    Frames(1);
    label->EnsureLayout();
    // Compared in UTF-16 units, since one U+2001 takes three bytes in the UTF-8 text and would
    // inflate the length.
    EXPECT_LT(label->cachedTextGenerator().characterCount(), int(Engine::Utf8ToUtf16(label->text()).size()));
    EXPECT_EQ(emoji->transform()->childCount(), 1);
}

}  // namespace

// On a label drawn through a soft mask, the pictures are soft-masked too, inside the mask and
// within the stencil masks as well; on a plain label they are not.
TEST_F(RichTextTest, PicturesOfASoftMaskedLabelAreSoftMaskedToo) {
    for (bool masked : {true, false}) {
        SCOPED_TRACE(masked ? "soft-masked label" : "plain label");
        auto* emoji = Label<ShowOffEmoji>();
        // Added before the text is set, so it is already there when the picture is created and
        // copies the label's masking.
        if (masked) emoji->gameObject()->AddComponent<Engine::SoftMaskable>();
        emoji->SetText("a\\U0001F600b");
        Frames(1);
        ASSERT_EQ(emoji->transform()->childCount(), 1);
        auto* soft = emoji->transform()->GetChild(0)->gameObject()->GetComponent<Engine::SoftMaskable>();
        if (!masked) {
            EXPECT_EQ(soft, nullptr);
            continue;
        }
        ASSERT_NE(soft, nullptr);
        EXPECT_TRUE(soft->useStencil());
        EXPECT_EQ(soft->maskInteraction(), Engine::SoftMaskable::MaskInteraction::VisibleInsideMask);
    }
}
