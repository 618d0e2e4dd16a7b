// The backdrop blur against the plain definition: each pass the mean of the 2r + 1 pixels across,
// then down, ends repeating, rounded to a channel; the fast blur may round in another order (one
// step at most). Whatever the threads, the result is the same to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/BoxBlur.h"

namespace {

using Engine::BoxBlur;
using Engine::Color32;
using Engine::IntRect;
using Engine::MaskTest;
using Engine::OffscreenTarget;

// A busy picture: stripes, a ramp and noise in every channel, alpha included.
void Paint(OffscreenTarget& t) {
    // The fixed seed makes every call paint the same picture for the same size, which lets the
    // test paint a second target and compare it with the first. The generator relies on unsigned
    // numbers wrapping.
    uint32_t seed = 7;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint8_t noise = uint8_t(seed >> 24);
            // Stripes are three pixels wide: x 0 to 2 gives 0, 3 to 5 gives 255. The max keeps a
            // picture of one row from dividing by zero. Alpha runs from 128 to 255, since noise /
            // 2 is at most 127, so it cannot overflow.
            t.row(y)[x] = Color32(uint8_t((x / 3 % 2) * 255), uint8_t(y * 255 / std::max(1, t.height() - 1)),
                                  noise, uint8_t(128 + noise / 2));
        }
}

using Plane = std::vector<std::array<int, 4>>;

// Returns just the region, indexed from its own corner, with x1 and y1 exclusive.
Plane Reference(OffscreenTarget& t, IntRect rect, int r, int passes) {
    const int w = rect.x1 - rect.x0, h = rect.y1 - rect.y0;
    Plane p(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = t.row(rect.y0 + y)[rect.x0 + x];
            p[size_t(y) * w + x] = {c.r, c.g, c.b, c.a};
        }
    // Each pass reads p and writes a separate plane. Writing in place would feed pixels already
    // blurred into the sums of their neighbours.
    auto pass = [&](bool across) {
        Plane out(p.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 4; ++ch) {
                    int sum = 0;
                    for (int k = -r; k <= r; ++k) {
                        // The ends repeat at the border of the region, not of the picture, so
                        // pixels outside it do not bleed in. With r = 2 at x = 0 the columns read
                        // are 0, 0, 0, 1 and 2.
                        const int sx = across ? std::clamp(x + k, 0, w - 1) : x;
                        const int sy = across ? y : std::clamp(y + k, 0, h - 1);
                        sum += p[size_t(sy) * w + sx][size_t(ch)];
                    }
                    // Rounded after each pass, as the result goes into a channel each time. The
                    // divisor is odd, so an exact half cannot occur and the rounding direction for
                    // ties does not matter.
                    out[size_t(y) * w + x][size_t(ch)] = int(std::lround(double(sum) / (2 * r + 1)));
                }
        p = out;
    };
    for (int i = 0; i < passes; ++i) {
        pass(true);
        pass(false);
    }
    return p;
}

TEST(BoxBlurTest, MatchesThePlainBlurWithinOneRoundingStepAndTheSameOnAnyThreads) {
    struct Case {
        const char* name;
        int width, height;
        IntRect region;
        int radius, passes;
    };
    const Case cases[] = {
        {"a small region, one part", 40, 31, {3, 2, 37, 29}, 3, 2},
        {"one pass, an odd row count", 50, 21, {0, 0, 50, 21}, 2, 1},
        {"three passes, a radius past the width", 12, 9, {0, 0, 12, 9}, 20, 3},
        {"a large region over the band threads", 320, 257, {5, 1, 315, 256}, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenTarget source(c.width, c.height);
        Paint(source);
        // The radius given to the reference is capped at 64 and at the region's longer side. In
        // the 12 by 9 case a radius of 20 becomes 12, and the blur under test has to apply the
        // same cap to match.
        const Plane want = Reference(
            source, c.region,
            std::min({c.radius, 64, std::max(c.region.x1 - c.region.x0, c.region.y1 - c.region.y0)}),
            c.passes);

        std::vector<std::vector<Color32>> results;
        for (int threads : {1, 0}) {
            OffscreenTarget t(c.width, c.height);
            // Each run starts from the same painted picture, because the blur works in place.
            Paint(t);
            BoxBlur blur;
            blur.Apply(t, {c.region, c.radius, c.passes, MaskTest::None, 0, threads});
            const int w = c.region.x1 - c.region.x0;
            int worst = 0;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    const Color32 got = t.row(y)[x];
                    const bool inside =
                        x >= c.region.x0 && x < c.region.x1 && y >= c.region.y0 && y < c.region.y1;
                    if (!inside) {
                        // Pixels outside the region must stay exactly as painted; the one-step
                        // tolerance does not apply to them.
                        ASSERT_EQ(got, source.row(y)[x]) << "outside the region at " << x << "," << y;
                        continue;
                    }
                    // Shifts from picture to region coordinates: for a region starting at (3, 2),
                    // pixel (3, 2) is entry 0.
                    const auto& ref = want[size_t(y - c.region.y0) * w + (x - c.region.x0)];
                    const int channels[4] = {got.r, got.g, got.b, got.a};
                    for (int ch = 0; ch < 4; ++ch)
                        worst = std::max(worst, std::abs(channels[ch] - ref[size_t(ch)]));
                }
            EXPECT_LE(worst, 1) << "threads " << threads;
            results.emplace_back(t.pixels().begin(), t.pixels().end());
        }
        // Compared exactly: a step away from the reference is allowed, a difference between thread
        // counts is not.
        EXPECT_EQ(results[0], results[1]);
    }
}

}  // namespace
