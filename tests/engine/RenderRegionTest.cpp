// A frame that changed in one corner is drawn again only there, and comes out pixel for pixel as
// the whole frame drawn afresh: moving quads, a mask around a moving child, a tinted texture.
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "engine/render/FrameChangeCheck.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"

using namespace Engine;
using rendertest::Quad;

namespace {
constexpr int W = 320, H = 480;
const Color32 kClear{20, 30, 40, 255};

// Gives the same seven commands in the same order for any arguments, so two scenes can be compared
// command by command and differ just in the arrow, the ring and the badge.
DrawList Scene(float arrowY, float ringX, uint8_t badgeAlpha) {
    DrawList list;
    list.commands.push_back(Quad(0, 0, W, H, {200, 180, 160, 255}));        // a background
    list.commands.push_back(Quad(30, 40, 290, 200, {250, 250, 250, 230}));  // a bubble
    DrawCommand mask = Quad(40, 260, 200, 400, {255, 255, 255, 255});
    mask.stencil = StencilOp::WriteMask;
    mask.showMaskGraphic = false;
    list.commands.push_back(mask);
    // The mask starts at y 260, so the ring's lowest 10 rows are cut off; with ringX at 170 it
    // spans x 170 to 230 and loses the part beyond 200 as well.
    DrawCommand inside = Quad(ringX, 250, ringX + 60, 330, {40, 120, 220, 255});  // clipped by the mask
    inside.stencilLevel = 1;
    list.commands.push_back(inside);
    DrawCommand pop;
    pop.stencil = StencilOp::PopMask;
    list.commands.push_back(pop);
    list.commands.push_back(Quad(260, arrowY, 276.5f, arrowY + 13.25f, {230, 90, 120, 255}));  // the arrow
    list.commands.push_back(Quad(100, 420, 180, 460, {255, 220, 0, badgeAlpha}));
    return list;
}

// Compares exact bytes, alpha included, with no tolerance. Both targets must be W by H, since that
// much is read from each; the casts are there to call row(), and nothing is written.
bool SamePixels(const OffscreenTarget& a, const OffscreenTarget& b) {
    for (int y = 0; y < H; ++y)
        if (std::memcmp(const_cast<OffscreenTarget&>(a).row(y), const_cast<OffscreenTarget&>(b).row(y),
                        sizeof(Color32) * W) != 0)
            return false;
    return true;
}
}  // namespace

// The kept target is carried through every step and patched, while fresh is drawn whole each time,
// so a pixel missed in one step stays wrong in kept. Changed compares with the list it was given
// before, so each list passed to it must also be drawn into kept.
TEST(RenderRegionTest, APartlyChangedFrameIsRedrawnInItsCornerAndMatchesAWholeRedraw) {
    Renderer renderer;
    FrameChangeCheck changes;
    OffscreenTarget kept, fresh;
    kept.Resize(W, H);
    fresh.Resize(W, H);
    DrawList first = Scene(30, 60, 255);
    ASSERT_TRUE(changes.Changed(first, W, H, kClear));
    EXPECT_TRUE(changes.dirtyIsWholeFrame()) << "a first frame is drawn whole";
    renderer.Render(first, kept, kClear);

    struct Step {
        float arrowY, ringX;
        uint8_t badgeAlpha;
    };
    // The arrow bobs, the ring inside the mask moves a little and then far, the badge fades.
    for (const Step& step : {Step{30.4f, 60, 255}, Step{33.9f, 60, 255}, Step{35, 70.5f, 255},
                             Step{35, 170, 255}, Step{31, 170, 128}, Step{36, 170, 200}}) {
        DrawList list = Scene(step.arrowY, step.ringX, step.badgeAlpha);
        ASSERT_TRUE(changes.Changed(list, W, H, kClear));
        const IntRect& d = changes.dirty();
        if (step.ringX == 60) {
            EXPECT_FALSE(changes.dirtyIsWholeFrame());
            // The limit is 320 * 480 / 20 = 7680 pixels. Going from 30.4 to 33.9, the arrow's old
            // and new places together span about 17 by 17, near 300.
            EXPECT_LT((d.x1 - d.x0) * (d.y1 - d.y0), W * H / 20) << "the arrow's corner only";
        }
        if (step.badgeAlpha == 200) {  // the arrow and the badge, far apart: two rectangles, not the box
            ASSERT_EQ(changes.dirtyRects().size(), 2u);
            // The arrow's strip and the 80 x 40 badge come to about 3,500 pixels; the box around
            // both is roughly 177 x 429, near 76,000.
            double area = 0;
            for (const IntRect& r : changes.dirtyRects()) area += double(r.x1 - r.x0) * (r.y1 - r.y0);
            EXPECT_LT(area, double(d.x1 - d.x0) * (d.y1 - d.y0) / 4);
        }
        // Both entry points get exercised: the first three steps redraw the single box, the last
        // three the list of rectangles.
        if (step.ringX == 170)
            renderer.RenderRegions(list, kept, kClear, changes.dirtyRects());
        else
            renderer.RenderRegion(list, kept, kClear, d);
        renderer.Render(list, fresh, kClear);
        EXPECT_TRUE(SamePixels(kept, fresh)) << "arrow at " << step.arrowY << ", ring at " << step.ringX;
    }
    // Built anew with the last step's values, so the comparison must go by content and not by
    // object.
    DrawList again = Scene(36, 170, 200);
    EXPECT_FALSE(changes.Changed(again, W, H, kClear)) << "an unchanged frame is not drawn";
}

TEST(RenderRegionTest, AChangeThatCannotBePlacedRedrawsTheWholeFrame) {
    FrameChangeCheck changes;
    DrawList list = Scene(30, 60, 255);
    // Sets the frame that the next call is compared with; its own result does not matter here.
    changes.Changed(list, W, H, kClear);
    list.commands.pop_back();
    EXPECT_TRUE(changes.Changed(list, W, H, kClear));
    EXPECT_TRUE(changes.dirtyIsWholeFrame()) << "a command less";
    // Copied after the pop, so the command count matches again and the background's colour is the
    // one difference. That quad covers the whole frame, so the area decides, not the number of
    // changed commands.
    DrawList big = list;
    big.commands[0] = Quad(0, 0, W, H, {10, 180, 160, 255});
    EXPECT_TRUE(changes.Changed(big, W, H, kClear));
    EXPECT_TRUE(changes.dirtyIsWholeFrame()) << "most of the frame changed";
}
