// The Text component: its mesh, preferred size, shown text and font handling.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

class TextComponentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::CreateUI("Label");
        go->rectTransform()->SetSizeDelta({300, 100});
        text = go->AddComponent<Text>();
        text->SetFontSize(20);
    }
    // Alpha of the atlas under the centre of character i's quad.
    static int InkAt(const Text& t, int i) {
        const auto& v = t.mesh().vertices();
        float u = (v[size_t(4 * i)].uv0.x + v[size_t(4 * i + 2)].uv0.x) / 2;
        float w = (v[size_t(4 * i)].uv0.y + v[size_t(4 * i + 2)].uv0.y) / 2;
        auto tex = t.mainTexture();
        return tex->GetPixel(int(u * float(tex->width())), int(w * float(tex->height()))).a;
    }
    GameObject* go = nullptr;
    Text* text = nullptr;
};

TEST_F(TextComponentTest, MeshHasAQuadPerUnitSampledFromTheFontAtlas) {
    text->SetText("Hi <b>there</b>");
    text->Rebuild();
    ASSERT_EQ(text->mesh().currentVertCount(), 4 * 15);
    EXPECT_EQ(text->mesh().currentIndexCount(), 6 * 15);
    EXPECT_EQ(text->mainTexture(), FontManager::Default()->texture());
    EXPECT_GT(InkAt(*text, 0), 0) << "H is drawn into the atlas";
    EXPECT_EQ(InkAt(*text, 3), 0) << "markup samples a clear spot";
    EXPECT_EQ(text->displayedText(), "Hi there");
    // Without a canvas a layout pixel is a local unit: the mesh is the layout.
    const auto& layout = text->cachedTextGenerator().verts();
    for (size_t i = 0; i < layout.size(); ++i) EXPECT_EQ(text->mesh().vertices()[i].position, layout[i].position);
}

TEST_F(TextComponentTest, PreferredSizeUnwrappedWidthAndWrappedHeight) {
    text->SetText("one two three four");
    TextGenerator g;
    float natural = g.GetPreferredWidth("one two three four", text->GetGenerationSettings({}));
    EXPECT_EQ(text->preferredWidth(), natural);
    int line = FontManager::Default()->LineHeight(20, FontStyle::Normal);
    EXPECT_EQ(text->preferredHeight(), float(line)) << "fits one line in 300";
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
    ASSERT_FALSE(text->verticesDirty());
    int width = own->texture()->width();
    own->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 120, FontStyle::Bold);
    EXPECT_GT(own->texture()->width(), width) << "the atlas grew";
    EXPECT_TRUE(text->verticesDirty()) << "the text's old UVs are stale";
    text->Rebuild();
    EXPECT_GT(InkAt(*text, 0), 0);
    EXPECT_GT(InkAt(*text, 1), 0);
}

TEST_F(TextComponentTest, UnknownFontFallsBackWithOneLogLine) {
    int warnings = 0;
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning && m.find("NoSuchFont") != std::string_view::npos) ++warnings;
    });
    text->SetFontName("NoSuchFont");
    EXPECT_EQ(text->font(), FontManager::Default());
    auto* other = GameObject::CreateUI("Other")->AddComponent<Text>();
    other->SetFontName("NoSuchFont");
    EXPECT_EQ(other->font(), FontManager::Default());
    Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(text->fontName(), "NoSuchFont") << "the name is kept for copies";
}

}  // namespace
