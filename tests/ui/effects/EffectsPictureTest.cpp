// A screen carrying the effects, drawn offscreen by the game's renderer and held against a
// committed picture (DRELK_UPDATE_PICTURES=1 writes it anew after a wanted change).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "EffectsScene.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Renderer.h"
#include "support/UiTestFixture.h"

using namespace Engine;
using EffectsPictureTest = uitest::UiTest;

namespace {
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST_F(EffectsPictureTest, TheEffectsScreenMatchesItsReferencePicture) {
    Screen::SetSize(180, 390);
    meshfx::BuildEffectsScene(2);
    Frames(2);
    DrawList list;
    RenderSources::Collect(list, Screen::width(), Screen::height());
    OffscreenTarget frame(Screen::width(), Screen::height());
    Renderer renderer;
    renderer.Render(list, frame, {0, 0, 0, 255});

    const std::string path = std::string(DRELK_FIXTURES) + "/ui/mesh_effects.png";
    if (const char* update = std::getenv("DRELK_UPDATE_PICTURES"); update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(frame.SavePng(path));
    }
    Texture2D reference;
    ASSERT_TRUE(reference.LoadImage(ReadFile(path)))
        << path << " is missing: run with DRELK_UPDATE_PICTURES=1";
    ASSERT_EQ(reference.width(), frame.width());
    ASSERT_EQ(reference.height(), frame.height());
    // Glyph edges may move by a shade between font builds; the effects may not.
    int off = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Color32 a = frame.GetPixel(x, y), b = reference.GetPixel(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            off += d > 40;
        }
    EXPECT_LE(off, frame.width() * frame.height() / 200) << "pixels that differ from " << path;
    // Spot checks that say what the picture must show.
    const Color32 inHole = frame.GetPixel(90, 350), dimmed = frame.GetPixel(90, 250);
    EXPECT_GT(inHole.r + inHole.g + inHole.b, dimmed.r + dimmed.g + dimmed.b)
        << "the hole is brighter than the dim";
    // Across a stripe edge of the background, seen through the title's hole: blurred, the two
    // stripes' colours (230 and 40 in red) have run together.
    const Color32 left = frame.GetPixel(17, 360), right = frame.GetPixel(20, 360);
    EXPECT_LT(std::abs(left.r - right.r), 60) << "the background is blurred";
    // The label's underline, placed after a gradient, still runs under its last letter.
    const int top = frame.height() - 1;  // pixel rows count from the bottom
    const Color32 line = frame.GetPixel(135, top - 122), under = frame.GetPixel(135, top - 125);
    EXPECT_GT(std::abs((line.r + line.g + line.b) - (under.r + under.g + under.b)), 30)
        << "the underline reaches the end";
}
