// Reading a render texture back into a texture: the active target, clipping at every edge, and
// no read without a target.
#include <gtest/gtest.h>

#include "engine/render/PixelReadback.h"

using namespace Engine;

namespace {

// A render texture whose pixel (x, y) carries x and y in red and green.
std::shared_ptr<RenderTexture> Numbered(int w, int h) {
    auto rt = std::make_shared<RenderTexture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rt->SetPixel(x, y, {uint8_t(x), uint8_t(y), 0, 255});
    return rt;
}

TEST(PixelReadbackTest, CopiesTheActiveTargetClippedToBothTextures) {
    auto rt = Numbered(8, 6);
    ActiveRenderTexture::Set(rt.get());
    struct Case {
        int x, y, w, h, dx, dy;
        int fromX, fromY;  // the source pixel expected at destination (1, 1), or -1 for untouched
    } cases[] = {
        {0, 0, 8, 6, 0, 0, 1, 1},      // all of it
        {2, 3, 4, 2, 0, 0, 3, 4},      // a rectangle inside
        {-2, -1, 8, 6, 0, 0, -1, -1},  // a source corner outside: the copy starts at (2, 1)
        {0, 0, 8, 6, -1, -1, 2, 2},    // a destination corner outside
        {6, 4, 10, 10, 0, 0, 7, 5},    // runs past the source's far edges
        {0, 0, 8, 6, 9, 9, -1, -1},    // lands outside: nothing changes
    };
    for (const Case& c : cases) {
        Texture2D dest(4, 4, {9, 9, 9, 9});
        const uint64_t before = dest.version();
        EXPECT_TRUE(ReadPixels(dest, c.x, c.y, c.w, c.h, c.dx, c.dy));
        const Color32 got = dest.GetPixel(1, 1);
        if (c.fromX < 0)
            EXPECT_EQ(got, (Color32{9, 9, 9, 9})) << c.x << "," << c.y << " to " << c.dx << "," << c.dy;
        else
            EXPECT_EQ(got, (Color32{uint8_t(c.fromX), uint8_t(c.fromY), 0, 255}))
                << c.x << "," << c.y << " to " << c.dx << "," << c.dy;
        if (c.fromX >= 0) EXPECT_GT(dest.version(), before);
    }
    // A source corner outside moves the copy with it: source (0, 0) lands at (2, 1).
    Texture2D dest(4, 4, {9, 9, 9, 9});
    ReadPixels(dest, -2, -1, 8, 6, 0, 0);
    EXPECT_EQ(dest.GetPixel(2, 1), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(dest.GetPixel(3, 3), (Color32{1, 2, 0, 255}));
    ActiveRenderTexture::Set(nullptr);
}

TEST(PixelReadbackTest, NoActiveTargetReadsNothing) {
    ActiveRenderTexture::Set(nullptr);
    Texture2D dest(2, 2, {9, 9, 9, 9});
    EXPECT_FALSE(ReadPixels(dest, 0, 0, 2, 2, 0, 0));
    EXPECT_EQ(dest.GetPixel(0, 0), (Color32{9, 9, 9, 9}));
}

}  // namespace
