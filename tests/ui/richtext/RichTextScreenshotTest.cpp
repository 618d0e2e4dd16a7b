// Every rich-text label drawn with the shipped emoji atlases, templates and sprites, as a player
// sees them: a screenshot, checked for the pictures and colours each label adds.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Display.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Image.h"
#include "ui/richtext/HyperlinkText.h"
#include "ui/richtext/LinkText.h"
#include "ui/richtext/RichTextFixture.h"
#include "ui/richtext/ShowOffEmoji.h"
#include "ui/richtext/TextEmbeddedImg.h"

using namespace DrelkGame;

namespace {

// Moves the fixture's labels onto a real display with shipped content, one label per 80-unit row,
// so that a test can check saved pixels as well as the object tree.
class RichTextScreenshotTest : public RichTextTest {
  protected:
    void SetUp() override {
        RichTextTest::SetUp();
        // The base set-up has already pointed at its own small folder, so the path changes after
        // it, and both emoji tables are emptied again so that none of the fixture's rows carry
        // over.
        Engine::Application::SetDataPath(DRELK_DATA);  // the shipped content, not the fixture's
        DrelkGame::EmojiAtlasInfo::Instance().ResetForTests();
        DrelkGame::EmojiText::ResetTableForTests();
        Engine::Display::Open(true, 600, 520);
        Engine::Display::SetClearColor({250, 246, 240, 255});
    }
    void TearDown() override {
        // Closed before the base tear-down, the reverse of the order in SetUp.
        Engine::Display::Close();
        RichTextTest::TearDown();
    }
    // A label at the given height from the top of the 600 x 520 screen.
    template <class T>
    T* Row(float top, int fontSize = 30) {
        T* c = Label<T>({560, 80}, fontSize);
        auto* rt = c->gameObject()->rectTransform();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        // The extra 40 is half the label's height: with top = 10 the centre lies 50 below the
        // screen's top edge and the label covers 10 to 90.
        rt->SetAnchoredPosition({0, -top - 40});
        // Finds the text whether T is itself a Text or sits beside one.
        auto* text = c->gameObject()->template GetComponent<Engine::Text>();
        text->SetColor({0.15f, 0.12f, 0.2f, 1});
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        return c;
    }
};

// Pixels of a screenshot region whose colour is far from grey (emoji, icons, link colour).
int Colourful(const Engine::Texture2D& shot, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            auto p = shot.GetPixel(x, y);
            int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
            // Adds one when the channel spread passes 90: a blue of (26, 115, 217) spreads 191 and
            // counts, while the background (250, 246, 240) spreads only 10.
            n += hi - lo > 90;
        }
    return n;
}
// Counts over the whole screenshot, not one row; each channel may differ by up to 11, and alpha is
// ignored.
int Near(const Engine::Texture2D& shot, Engine::Color32 want) {
    int n = 0;
    for (const auto& p : shot.pixels())
        n += std::abs(p.r - want.r) < 12 && std::abs(p.g - want.g) < 12 && std::abs(p.b - want.b) < 12;
    return n;
}

TEST_F(RichTextScreenshotTest, EachLabelShowsItsPicturesAndColours) {
    // Matches the canvas to the 600 x 520 display, so row offsets equal pixel offsets.
    canvas->rectTransform()->SetSizeDelta({600, 520});
    auto* emoji = Row<ShowOffEmoji>(10);
    emoji->size = {36, 36};
    // The doubled backslashes leave the escapes as literal text for the label to parse. Five
    // escapes make four pictures, since the last two form one flag.
    emoji->SetText("Hi \\U0001F600 nice \\U0001F44D\\U00002764 \\U0001F1FA\\U0001F1F8");

    auto* embedded = Row<TextEmbeddedImg>(110, 26);
    embedded->size = {34, 34};
    embedded->gameObject()->AddComponent<TextEmbeddedImgSample>();

    auto* tags = Row<EmojiText>(210);
    tags->SetText("Tags [like] [love] and [party]!");

    auto* link = Row<RichText::HyperlinkText>(310, 28);
    link->SetText(
        "Read <a href=terms>Terms of Service</a> <quad name=Sprites/Item/IconM/Wrapped size=34 width=1 />");

    auto* underlined = Row<LinkText>(410, 30);
    auto* policy = underlined->gameObject()->GetComponent<Engine::Text>();
    policy->SetText("Privacy Policy");
    policy->SetColor({0.1f, 0.45f, 0.85f, 1});

    // Embedded images appear a frame after their text is set, so the screenshot has to wait.
    Frames(3);
    std::filesystem::path dir = std::filesystem::path(DRELK_BIN) / "screenshots";
    std::string path = (dir / "rich_text_labels.png").string();
    ASSERT_TRUE(Engine::Display::SaveScreenshot(path));
    auto shot = Engine::TextureLoader::ReadFile(path);
    ASSERT_TRUE(shot);

    // Rows from the top; the picture's rows count from the bottom.
    auto rowBand = [&](float top) { return std::pair<int, int>{int(520 - top - 80), int(520 - top)}; };
    for (float top : {10.0f, 110.0f, 210.0f}) {
        // For top = 10 this gives y from 430 up to, but not including, 510.
        auto [y0, y1] = rowBand(top);
        EXPECT_GT(Colourful(*shot, 0, y0, 600, y1), 400) << "pictures in the row at " << top;
    }
    EXPECT_EQ(emoji->transform()->childCount(), 4) << "four emoji pictures";
    EXPECT_EQ(embedded->transform()->childCount(), 2) << "two embedded images";
    EXPECT_GT(Near(*shot, RichText::HyperlinkText::kLinkColor), 150) << "the link and its underline";
    EXPECT_EQ(link->imagesPool().size(), 1u);
    EXPECT_EQ(underlined->underlines().size(), 1u);
    // The label's 0.1, 0.45, 0.85 scaled by 255 and rounded.
    EXPECT_GT(Near(*shot, Engine::Color32(26, 115, 217)), 100) << "the underlined label";
}

}  // namespace
