// The blur material's two passes through Graphics::Blit, at full size (small radii) and at half
// size (from 2 pixels up), on even and odd picture sizes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Graphics.h"

using namespace Engine;

namespace {

struct BlurCase {
    int w, h, radius, iterations;
};

void BothPasses(const RenderTexture& source, RenderTexture& dest, int radius, int iterations) {
    auto material = Material::Create("Drelk/Blur");
    material->SetFloat("_BlurSize", float(radius));
    material->SetFloat("_Iterations", float(iterations));
    RenderTexture temp(source.width(), source.height());
    Graphics::Blit(source, temp, material.get(), 0);
    Graphics::Blit(temp, dest, material.get(), 1);
}

class BlurPassTest : public ::testing::TestWithParam<BlurCase> {};

}  // namespace

TEST_P(BlurPassTest, AFlatPictureStaysFlatAndAnEdgeSoftensOnlyNearIt) {
    const BlurCase c = GetParam();
    const Color32 flat{120, 40, 200, 255};
    RenderTexture source(c.w, c.h);
    for (auto& p : source.mutablePixels()) p = flat;
    RenderTexture dest(c.w, c.h);
    BothPasses(source, dest, c.radius, c.iterations);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) ASSERT_EQ(dest.GetPixel(x, y), flat) << x << "," << y;

    // Left half black, right half white: grey only within the blur's reach of the edge.
    const int edge = c.w / 2, reach = (c.radius + 1) * c.iterations + 2;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            source.SetPixel(x, y, x < edge ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255});
    BothPasses(source, dest, c.radius, c.iterations);
    const int y = c.h / 2;
    EXPECT_GT(dest.GetPixel(edge - 1, y).r, 0) << "light runs past the edge";
    EXPECT_LT(dest.GetPixel(edge, y).r, 255) << "and dark the other way";
    for (int x = 0; x < c.w; ++x) {
        const int r = dest.GetPixel(x, y).r;
        if (x < edge - reach) EXPECT_EQ(r, 0) << x;
        if (x >= edge + reach) EXPECT_EQ(r, 255) << x;
        if (x > 0) EXPECT_GE(r, dest.GetPixel(x - 1, y).r) << "no ripples at " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlurPassTest,
                         ::testing::Values(BlurCase{40, 30, 1, 1},  // full size
                                           BlurCase{40, 30, 4, 1},  // half size
                                           BlurCase{41, 27, 3, 2},  // odd sizes, two iterations
                                           BlurCase{64, 5, 6, 1},   // fewer rows than the reach
                                           BlurCase{450, 97, 6, 2}));
