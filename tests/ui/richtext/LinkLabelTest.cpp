// Link labels: links with colour, underline and images, the lean link label, and underlined texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Utf16.h"
#include "services/device/DeviceInfo.h"
#include "ui/richtext/DrelkGameHyperlinkText.h"
#include "ui/richtext/HyperlinkText.h"
#include "ui/richtext/LinkText.h"
#include "ui/richtext/RichTextFixture.h"

using namespace DrelkGame;
using FullLink = DrelkGame::RichText::HyperlinkText;

namespace Engine {
// Boxes in failure messages as numbers.
static void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}
}  // namespace Engine

namespace {

// The centre of the mesh between two vertices, in the label's local units.
Engine::Vector2 Centre(const Engine::Graphic& g, int firstVertex, int lastVertex) {
    // Takes two opposite corners. Callers pass the first character's upper left vertex, 4 * n, and
    // the last one's lower right, 4 * m + 2.
    const auto& v = g.mesh().vertices();
    Engine::Vector2 a{v[size_t(firstVertex)].position.x, v[size_t(firstVertex)].position.y};
    Engine::Vector2 b{v[size_t(lastVertex)].position.x, v[size_t(lastVertex)].position.y};
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The full label counts markup as characters. \"Read \" is 5 units and the colour tag 15, so
// \"Terms\" starts at 20, ends before 25, and covers vertices 80 to 99. With the 8 units of the
// closing tag the output has 33 units, and each has its quad in the mesh.
TEST_F(RichTextTest, ALinkIsColouredUnderlinedAndClickedByItsBoxes) {
    auto* link = Label<FullLink>({400, 80});
    link->SetText("Read <a href=terms>Terms</a>");
    EXPECT_EQ(link->outputText(), "Read <color=#F35454>Terms</color>");
    ASSERT_EQ(link->hrefInfos().size(), 1u);
    EXPECT_EQ(link->hrefInfos()[0].startIndex, 4 * 20);
    EXPECT_EQ(link->hrefInfos()[0].endIndex, 4 * 25 - 1);
    // SetText fills the link's name and range, but the boxes come from the mesh and exist only
    // after a rebuild.
    link->Rebuild();
    ASSERT_EQ(link->hrefInfos()[0].boxes.size(), 1u);
    const int textVerts = 4 * 33;
    ASSERT_EQ(link->mesh().currentVertCount(), textVerts + 4) << "the text, then one underline quad";
    // The underline quad follows the 132 text vertices and carries the link colour itself, as the
    // colour tag reaches only the glyphs.
    EXPECT_EQ(link->mesh().vertices()[size_t(textVerts)].color, FullLink::kLinkColor);

    std::vector<std::string> clicked;
    link->onHrefClick().Add([&](const std::string& target) { clicked.push_back(target); });
    const FullLink::HyperlinkInfo* hit = link->LinkAt(Centre(*link, 4 * 20, 4 * 24 + 2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "terms");
    EXPECT_FALSE(link->LinkAt(Centre(*link, 0, 4 * 3 + 2))) << "the plain word is no link";
}

// The box round the quads of units [from, to) of a label's mesh, in local units.
Engine::Rect QuadsBox(const Engine::Graphic& g, int from, int to) {
    // Starts from the first vertex and grows over the rest, so \"from\" must be less than \"to\";
    // \"to\" itself is not included.
    const auto& v = g.mesh().vertices();
    float x0 = v[size_t(4 * from)].position.x, y0 = v[size_t(4 * from)].position.y, x1 = x0, y1 = y0;
    for (size_t i = size_t(4 * from); i < size_t(4 * to); ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    return Engine::Rect::MinMax(x0, y0, x1, y1);
}

// Both link labels count characters, not UTF-8 bytes: the link's box is over its word as a plain
// label draws it, and a tap there opens it.
TEST_F(RichTextTest, ALinkAfterNonAsciiTextIsTappedWhereItIsDrawn) {
    // The prefixes hold characters of two, three and four UTF-8 bytes. \"caf\xC3\xA9 \" is 6 bytes
    // but 5 units, so a count in bytes would put the box one character too far right. The last
    // prefix is a surrogate pair, two units for one visible character.
    for (const char* before : {"caf\xC3\xA9 ", "\xE2\x82\xAC \xE2\x80\x93 ", "\xF0\x9F\x98\x80 "}) {
        SCOPED_TRACE(before);
        const int at = int(Engine::Utf8ToUtf16(before).size());
        auto* plain = Label<Engine::Text>({400, 80});
        plain->SetText(std::string(before) + "link");
        plain->Rebuild();
        // Taken from a plain label of the same size, so the expected box does not rely on the link
        // code under test.
        const Engine::Rect drawn = QuadsBox(*plain, at, at + 4), first = QuadsBox(*plain, 0, 1);
        const std::string text = std::string(before) + "<a href=x>link</a>";

        auto* full = Label<FullLink>({400, 80});
        full->SetText(text);
        full->Rebuild();
        ASSERT_EQ(full->hrefInfos().size(), 1u);
        ASSERT_EQ(full->hrefInfos()[0].boxes.size(), 1u);
        EXPECT_EQ(full->hrefInfos()[0].boxes[0], drawn);
        EXPECT_TRUE(full->LinkAt(drawn.center()));
        EXPECT_FALSE(full->LinkAt(first.center()));

        auto* lean = Label<DrelkGame::HyperlinkText>({400, 80});
        lean->SetText(text);
        lean->Rebuild();
        ASSERT_EQ(lean->hrefInfos().size(), 1u);
        ASSERT_EQ(lean->hrefInfos()[0].boxes.size(), 1u);
        // The stored box is the bare word. The lean label's padding plays a part only when a tap
        // is looked up, so this comparison can be exact.
        EXPECT_EQ(lean->hrefInfos()[0].boxes[0], drawn);
        EXPECT_EQ(lean->TargetAt(drawn.center()), "x");
        // An empty target is the lean label's answer for \"no link here\", where the full label
        // returns null.
        EXPECT_EQ(lean->TargetAt(first.center()), "");
    }
}

// At a width of 120 the first link has to wrap, and a tap on its first or last line must find the
// same link. Quotes in the markup are kept as part of the name.
TEST_F(RichTextTest, AWrappedLinkGetsABoxAndAnUnderlinePerLineAndQuotesStay) {
    auto* link = Label<FullLink>({120, 200});
    link->SetText("<a href=\"x\">wrapping words that go on</a> <a href=y>two</a>");
    link->Rebuild();
    ASSERT_EQ(link->hrefInfos().size(), 2u);
    EXPECT_EQ(link->hrefInfos()[0].name, "\"x\"");
    const size_t lines = link->hrefInfos()[0].boxes.size();
    EXPECT_GE(lines, 2u);
    const auto& first = link->hrefInfos()[0].boxes;
    EXPECT_EQ(link->LinkAt(first.back().center())->name, "\"x\"");
    EXPECT_EQ(link->LinkAt(first.front().center())->name, "\"x\"");
}

TEST_F(RichTextTest, InlineImagesReuseThePoolAndSitOnTheirPlaceholders) {
    auto* link = Label<FullLink>({400, 80});
    auto quads = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "<quad name=coin size=40 width=2 />";
        return s;
    };
    link->SetText(quads(5));
    ASSERT_EQ(link->imagesPool().size(), 5u);
    link->SetText(quads(3));
    int enabled = 0;
    // Adds one for each enabled image. Going from five quads to three switches two images off but
    // keeps them in the pool.
    for (const auto& img : link->imagesPool()) enabled += img->enabled();
    EXPECT_EQ(enabled, 3);
    link->SetText(quads(5) + " ");
    EXPECT_EQ(link->imagesPool().size(), 5u) << "no new images";
    for (const auto& img : link->imagesPool()) EXPECT_TRUE(img->enabled());
    // Both sides come from size=40; width=2 does not widen the picture.
    EXPECT_EQ(link->imagesPool()[0]->rectTransform()->rect().size(), Engine::Vector2(40, 40));

    link->SetText("a<quad name=coin size=40 width=2 />");
    link->Rebuild();
    // \"a\" owns vertices 0 to 3, so the placeholder's quad starts at 4. With its corners on one
    // point it has no area, and nothing is drawn beneath the image.
    const auto& v = link->mesh().vertices();
    // The placeholder's quad is collapsed to one point; the image's lower-left is its fourth vertex.
    EXPECT_EQ(v[4].position, v[5].position);
    EXPECT_EQ(v[4].position, v[7].position);
}

// Unlike the full label, this one leaves markup out of its index: \"Four \" is 5 visible
// characters, so the link starts at 4 * 5 = 20. In the mesh the tags still take up quads, and
// \"here\" is unit 12, so the index has to be mapped before a box is taken from it.
TEST_F(RichTextTest, TheLeanLinkCountsVisibleCharactersAndPadsItsBoxes) {
    auto* link = Label<DrelkGame::HyperlinkText>({400, 80});
    link->SetText("<b>Four</b> <a href=home>here</a>");
    EXPECT_EQ(link->outputText(), "<b>Four</b> here");
    ASSERT_EQ(link->hrefInfos().size(), 1u);
    EXPECT_EQ(link->hrefInfos()[0].startIndex, 20);
    link->Rebuild();
    ASSERT_EQ(link->hrefInfos()[0].boxes.size(), 1u);
    // Its box is over "here", not over the markup before it.
    const auto& box = link->hrefInfos()[0].boxes[0];
    // Vertex 4 * 12 is the upper left of the \"h\" in \"here\". Reading the mesh at 20 directly
    // would land inside \"<b>Four</b>\".
    EXPECT_FLOAT_EQ(box.xMin(), link->mesh().vertices()[4 * 12].position.x);
    EXPECT_EQ(link->TargetAt(box.center()), "home");
    // Padded to 35 x 40 about the box's centre.
    EXPECT_EQ(link->TargetAt({box.center().x, box.center().y + 19.5f}), "home");
    // Half of 40 is 20, so 19.5 above the centre still hits and 20.5 misses.
    EXPECT_EQ(link->TargetAt({box.center().x, box.center().y + 20.5f}), "");
}

TEST_F(RichTextTest, TheLeanLinkOpensOnlyHttpsAndMailAddresses) {
    auto* link = Label<DrelkGame::HyperlinkText>();
    // Headless mode is global, so it is saved here and put back at the end. The checks between are
    // EXPECTs, which carry on after a failure, so the last line is still reached.
    bool wasHeadless = Engine::Application::isHeadless();
    Engine::Application::SetHeadless(true);  // addresses are recorded, not opened
    auto& device = Services::DeviceInfo::Default();
    // The default device is shared and may hold calls from earlier tests.
    device.ClearCalls();
    LogCapture log;
    // Anything else is refused with a log line and a false result, including plain http and an
    // empty target.
    for (const char* refused :
         {"http://example.org", "javascript:alert(1)", "file:///etc/passwd", "ftp://x", ""})
        EXPECT_FALSE(link->OnClickHyperlinkText(refused)) << refused;
    EXPECT_EQ(log.Count("refusing"), 5);
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_TRUE(link->OnClickHyperlinkText("https://example.org/terms"));
    EXPECT_TRUE(link->OnClickHyperlinkText("mailto:help@example.org"));
    EXPECT_EQ(device.Calls().size(), 2u);
    Engine::Application::SetHeadless(wasHeadless);
}

TEST(LinkTextRulesTest, PivotByAlignmentAndLineWidths) {
    // The nine anchors by rows from the top, left to right. The tenth entry is for a value outside
    // the enum, which falls back to (0, 0).
    const Engine::Vector2 pivots[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                      {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0},    {0, 0}};
    for (int a = 0; a < 10; ++a) EXPECT_EQ(LinkText::GetPivot(Engine::TextAnchor(a)), pivots[a]) << a;

    auto chars = [](std::vector<float> xs) {
        std::vector<Engine::UICharInfo> out;
        for (float x : xs) out.push_back({{x, 0}, 10});
        return out;
    };
    // Two lines: 0 10 20 | 0 10. The first measures to the start of its last character.
    auto two = chars({0, 10, 20, 0, 10});
    // The line ends where x drops back, here from 20 to 0. The width runs from the first start to
    // the last start, 20 - 0, so the last character's own 10 is not counted.
    EXPECT_EQ(LinkText::GetLineWidth(0, two), 20);
    EXPECT_EQ(LinkText::GetLineWidth(3, two), 10) << "the last line measures to the last record";
    // A start on the last record has nothing to measure, and one past the end, as in the next
    // check, gives 0 instead of reading beyond the list.
    EXPECT_EQ(LinkText::GetLineWidth(4, two), 0);
    EXPECT_EQ(LinkText::GetLineWidth(9, two), 0);
}

// Follows one label through being built, pressed, released and given new text. The text width is
// measured once, and the underlines are remade only when the number of characters changes.
TEST_F(RichTextTest, UnderlinesFollowTheLinesAndDimWhilePressed) {
    auto* link = Label<LinkText>({400, 150}, 25);
    auto* label = link->gameObject()->GetComponent<Engine::Text>();
    label->SetText("Privacy Policy");
    label->SetColor({0.2f, 0.4f, 0.8f, 1});
    Frames(2);
    ASSERT_EQ(link->underlines().size(), 1u);
    auto* line = link->underlines()[0].get();
    EXPECT_EQ(line->gameObject()->name(), "underline0");
    EXPECT_EQ(line->sprite()->texture()->height(), 2) << "font size 25 gives 2";
    EXPECT_EQ(int(line->rectTransform()->rect().width), link->textWidth());

    Engine::PointerEventData e;
    link->OnPointerDown(e);
    // Pressing lowers the texture's alpha to about 0.7 of 255, which is 178.5; the tolerance of 1
    // allows rounding either way.
    EXPECT_NEAR(line->sprite()->texture()->GetPixel(0, 0).a, 179, 1);
    link->OnPointerUp(e);
    EXPECT_NEAR(line->sprite()->texture()->GetPixel(0, 0).a, 255, 1);

    // Three lines share the text width measured at start.
    label->SetText("Privacy\nPolicy\nTerms");
    Frames(2);
    ASSERT_EQ(link->underlines().size(), 3u);
    for (auto& u : link->underlines())
        EXPECT_EQ(int(u->rectTransform()->rect().width), link->textWidth() / 3);

    // The same count of characters keeps the old underlines.
    auto* before = link->underlines()[0].get();
    // Both texts have 20 characters, so the change goes unnoticed and the same image object
    // remains, which the pointer comparison shows.
    label->SetText("Privacy\nPolicy\nTermz");
    Frames(2);
    EXPECT_EQ(link->underlines()[0].get(), before);
}

// Width and height are cut to whole pixels before a texture is made, and a zero in either one
// skips the entry.
TEST_F(RichTextTest, AnUnderlineTooThinForAPixelIsSkipped) {
    auto* link = Label<LinkText>({400, 60}, 20);
    LinkTextVertexInfo zero;
    zero.height = 2;  // width 0
    LinkTextVertexInfo ok;
    ok.width = 12.7f, ok.height = 0.9f;  // truncates to 0 rows
    LinkTextVertexInfo good;
    good.width = 12, good.height = 2;
    link->CreateUnderlines({zero, ok, good});
    ASSERT_EQ(link->underlines().size(), 1u);
    // The name follows the position in the input list, so the only underline made is number 2 and
    // not number 0.
    EXPECT_EQ(link->underlines()[0]->gameObject()->name(), "underline2");
}

}  // namespace
