// Theme-aware elements and their registry, and the board background's cover fit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "themes/BackgroundChange.h"
#include "themes/ThemeElements.h"
#include "themes/ThemeManager.h"

using namespace DrelkGame;

namespace {

// Keeps the ids in the order they arrive, so a test can tell from one vector whether a broadcast
// reached the element and how often.
struct Probe : ITheme {
    std::vector<int> got;
    void OnThemeChange(int themeId) override { got.push_back(themeId); }
    void CheckAndApply() override {}
};

}  // namespace

class ThemeElementsTest : public EngineTest {
  protected:
    // The manager goes first because its registry still holds pointers to probes that lived on a
    // test's stack, and the next test has to start with an empty one.
    void TearDown() override {
        ThemeManager::DestroyInstance();
        EngineTest::TearDown();
    }
};

TEST_F(ThemeElementsTest, TheRegistryKeepsEachElementOnceAndBroadcastsByName) {
    Probe a, b;
    ThemeManager& m = ThemeManager::Instance();
    m.Register(ThemeName::Scene, &a);
    m.Register(ThemeName::Scene, &a);
    m.Register(ThemeName::Scene, &b);
    m.UnRegister(ThemeName::Scene, &b);
    // No element was ever registered under this name, so the call has to pass without touching the
    // Scene list.
    m.UnRegister("Other", &b);
    m.OnThemeChange(ThemeName::Scene, 2);
    m.OnThemeChange("Other", 3);
    EXPECT_EQ(a.got, (std::vector<int>{2}));
    EXPECT_TRUE(b.got.empty());
}

TEST_F(ThemeElementsTest, ATextPicksItsColoursByIndexAndFallsBackPerList) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<Engine::Text>();
    auto* theme = go->AddComponent<ThemeText>();
    // Theme ids count from 1 and list indexes from 0: id 1 takes red, id 2 takes green. Ids 0 and
    // 3 fall outside the two entries and give white.
    theme->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    theme->outlineColors = {{0, 0, 1, 1}};
    theme->Start();
    const struct {
        int themeId;
        Engine::Color color;
    } cases[] = {{1, {1, 0, 0, 1}}, {2, {0, 1, 0, 1}}, {0, {1, 1, 1, 1}}, {3, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        ThemeManager::Instance().OnThemeChange(ThemeName::Scene, c.themeId);
        EXPECT_EQ(text->color(), c.color) << c.themeId;
    }
    // With an outline, each list falls back on its own.
    auto* outline = go->AddComponent<Engine::Outline>();
    theme->Start();
    // Id 2 has an entry in colors but not in the one-entry outlineColors, so the text turns green
    // while the outline falls back to black.
    theme->OnThemeChange(2);
    EXPECT_EQ(text->color(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(outline->effectColor(), (Engine::Color{0, 0, 0, 1}));
    theme->OnThemeChange(1);
    EXPECT_EQ(outline->effectColor(), (Engine::Color{0, 0, 1, 1}));
    // Start has run twice by now, yet one OnDestroy must leave no entry behind.
    theme->OnDestroy();
    EXPECT_TRUE(ThemeManager::Instance().mThemeMap[ThemeName::Scene].empty());
}

TEST_F(ThemeElementsTest, TheBackgroundCoversTheScreenKeepingItsAspect) {
    const struct {
        Engine::Vector2 canvas;
        float scale;
        Engine::Vector2 size;
    } cases[] = {
        {{900, 1950}, 1.0f, {1096.875f, 1950}},  // 9:19.5: fitted to the height, overflows at the sides
        {{900, 1200}, 1.0f, {900, 1600}},        // 3:4: fitted to the width, overflows top and bottom
        {{1800, 3200}, 2.0f, {900, 1600}},       // same aspect, scaled canvas
    };
    for (const auto& c : cases) {
        // The larger of the two ratios wins. For 900x1950 they are 1 and 1950/1600 = 1.21875,
        // which gives a width of 900 * 1.21875 = 1096.875.
        const Engine::Vector2 s = BackgroundChange::CoverSize({900, 1600}, c.canvas, c.scale);
        EXPECT_NEAR(s.x, c.size.x, 0.01f);
        EXPECT_NEAR(s.y, c.size.y, 0.01f);
    }
    // An image without a size has no ratio to scale by, and its width must come out as zero.
    EXPECT_EQ(BackgroundChange::CoverSize({0, 0}, {900, 1600}, 1).x, 0.0f);
}
