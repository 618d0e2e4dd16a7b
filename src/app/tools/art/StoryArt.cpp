// The story's art (characters in two statuses each, close-ups, wide backgrounds, the dialog and
// control pictures), its music theme and its short video with sound, drawn from shapes with the
// shared canvas steps and colour emoji, so the shipped files can be made again at any time:
//   OUTDIR/Art/Characters.png|json  OUTDIR/Art/CloseUps.png|json  OUTDIR/Art/StoryUI.png|json
//   OUTDIR/Art/bg_*.png  OUTDIR/Audio/story_theme.wav  OUTDIR/Video/rooftop_night.mp4
#include "app/tools/art/StoryArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <nlohmann/json.hpp>

#include "app/tools/art/ArtCanvas.h"

namespace {

namespace fs = std::filesystem;
using namespace DrelkGame::Art;
using RGBA = PaintColor;
using Canvas = ArtCanvas;

// Shared by the drawing functions below. It points at a local of DrawStoryArt, which sets it
// before the first picture and clears it before returning, so it must not be kept or used outside
// that call.
GlyphBrush* g_Emoji = nullptr;

// One character's look.
struct Look {
    // The shade colours are the lower ends of the gradients and also draw details: topShade the
    // belt or jacket front, hairShade the brows. bottom is read only with a jacket; without one
    // the legs are drawn in skin.
    RGBA skin, skinShade, hair, hairShade, top, topShade, bottom, eyes, lips;
    bool longHair;
    bool jacket;
};
// Happy has arched closed eyes and the others round ones; Happy and Smile share the curved mouth,
// Worried and Surprised the raised brows, larger eyes and open mouth. Smile is the one mood
// without an emoji beside the head.
enum class Mood { Happy, Worried, Smile, Surprised };

// Draws a standing character in a 460 x 800 box scaled by s and moved by (ox, oy).
void DrawCharacter(Canvas& c, const Look& k, Mood mood, float s, float ox, float oy) {
    // X and Y map the 460 x 800 design box to the canvas, S scales lengths without moving them. A
    // bare number in a drawing call below would stay unscaled in the close-ups, which use s =
    // 1.55.
    auto X = [&](float x) { return ox + x * s; };
    auto Y = [&](float y) { return oy + y * s; };
    auto S = [&](float v) { return v * s; };
    // Long hair falls behind the body.
    if (k.longHair)
        RoundRect(c, X(120), Y(150), X(340), Y(470), S(90), VGrad(k.hair, k.hairShade, Y(150), Y(470)));
    // Legs and shoes.
    RoundRect(c, X(180), Y(560), X(222), Y(770), S(18), Solid(k.jacket ? k.bottom : k.skin));
    RoundRect(c, X(238), Y(560), X(280), Y(770), S(18), Solid(k.jacket ? k.bottom : k.skin));
    Ellipse(c, X(196), Y(772), S(34), S(16), Solid(Hex(0x3b2a2a)));
    Ellipse(c, X(264), Y(772), S(34), S(16), Solid(Hex(0x3b2a2a)));
    // Body: a dress flares out, a jacket stays straight.
    if (k.jacket) {
        RoundRect(c, X(130), Y(330), X(330), Y(600), S(40), VGrad(k.top, k.topShade, Y(330), Y(600)));
        Polygon(c, {{X(205), Y(332)}, {X(255), Y(332)}, {X(230), Y(430)}}, Solid(Hex(0xf4f4f4)));
        Line(c, X(230), Y(430), X(230), Y(590), S(3), k.topShade);
    } else {
        Polygon(c, {{X(170), Y(330)}, {X(290), Y(330)}, {X(350), Y(610)}, {X(110), Y(610)}},
                VGrad(k.top, k.topShade, Y(330), Y(610)));
        // Rounds the shoulders: it starts 5 above the flat top edge of the flared polygon and is
        // 20 wider than it there.
        RoundRect(c, X(160), Y(325), X(300), Y(420), S(40), Solid(k.top));
        Line(c, X(150), Y(440), X(310), Y(440), S(7), k.topShade);
    }
    // Arms.
    Line(c, X(150), Y(360), X(112), Y(540), S(22), k.jacket ? k.top : k.skin);
    Line(c, X(310), Y(360), X(348), Y(540), S(22), k.jacket ? k.top : k.skin);
    Ellipse(c, X(110), Y(552), S(20), S(22), Solid(k.skin));
    Ellipse(c, X(350), Y(552), S(20), S(22), Solid(k.skin));
    // Neck and head.
    RoundRect(c, X(208), Y(270), X(252), Y(340), S(16), Solid(k.skinShade));
    // Drawn after the neck, whose top (270) disappears behind the chin: the head reaches from 88
    // to 312. The ears follow, centred close to its left and right edges.
    Ellipse(c, X(230), Y(200), S(98), S(112), VGrad(k.skin, k.skinShade, Y(110), Y(320)));
    Ellipse(c, X(134), Y(210), S(14), S(22), Solid(k.skinShade));
    Ellipse(c, X(326), Y(210), S(14), S(22), Solid(k.skinShade));
    // Hair on top.
    if (k.longHair) {
        // The cap of hair covers the top of the head, and the two polygons hang down beside the
        // face. All of it comes before the brows and eyes so that those stay on top.
        Ellipse(c, X(230), Y(130), S(108), S(72), VGrad(k.hair, k.hairShade, Y(60), Y(200)));
        Polygon(c, {{X(125), Y(140)}, {X(200), Y(120)}, {X(150), Y(230)}}, Solid(k.hair));
        Polygon(c, {{X(335), Y(140)}, {X(260), Y(120)}, {X(320), Y(240)}}, Solid(k.hair));
    } else {
        Ellipse(c, X(230), Y(120), S(104), S(60), VGrad(k.hair, k.hairShade, Y(60), Y(180)));
        Polygon(c, {{X(130), Y(130)}, {X(250), Y(100)}, {X(180), Y(170)}}, Solid(k.hair));
        Polygon(c, {{X(330), Y(130)}, {X(240), Y(110)}, {X(320), Y(185)}}, Solid(k.hairShade));
    }
    // Face by mood.
    const bool wide = mood == Mood::Worried || mood == Mood::Surprised;
    // y grows downwards, so a negative lift raises the brows.
    const float browLift = wide ? -10 : 0;
    // The inner end normally sits 6 above the outer one (172 against 178). Worried adds 6 back to
    // the inner end, so with the lift both ends are at 168 and the brow is level. The second brow
    // mirrors this.
    Line(c, X(178), Y(178 + browLift), X(210), Y(172 + browLift + (mood == Mood::Worried ? 6 : 0)), S(4),
         k.hairShade);
    Line(c, X(250), Y(172 + browLift + (mood == Mood::Worried ? 6 : 0)), X(282), Y(178 + browLift), S(4),
         k.hairShade);
    if (mood == Mood::Happy) {
        // With y downwards, 3.5 to 5.9 radians passes over the top of the circle (about 4.71),
        // which gives an arch like a closed, smiling eye.
        Arc(c, X(194), Y(212), S(15), 3.5f, 5.9f, S(6), k.eyes);
        Arc(c, X(266), Y(212), S(15), 3.5f, 5.9f, S(6), k.eyes);
    } else {
        float r = wide ? 15 : 12;
        Ellipse(c, X(194), Y(208), S(r), S(r + 3), Solid(k.eyes));
        Ellipse(c, X(266), Y(208), S(r), S(r + 3), Solid(k.eyes));
        // Both highlights are shifted the same way, 4 right and 6 up, as from one light; mirroring
        // them would make the eyes look crossed.
        Ellipse(c, X(198), Y(202), S(4.5f), S(4.5f), Solid(Hex(0xffffff)));
        Ellipse(c, X(270), Y(202), S(4.5f), S(4.5f), Solid(Hex(0xffffff)));
    }
    Ellipse(c, X(170), Y(242), S(16), S(9), Solid(Hex(0xff8fa3, 0.45f)));
    Ellipse(c, X(290), Y(242), S(16), S(9), Solid(Hex(0xff8fa3, 0.45f)));
    if (mood == Mood::Happy || mood == Mood::Smile) {
        // 0.35 to 2.8 radians passes through the bottom of the circle (about 1.57), so the mouth
        // curves upwards at its ends.
        Arc(c, X(230), Y(238), S(26), 0.35f, 2.8f, S(6), k.lips);
    } else {
        Ellipse(c, X(230), Y(262), S(11), S(14), Solid(k.lips));
        Ellipse(c, X(230), Y(264), S(6), S(8), Solid(Hex(0x6b2737)));
    }
    // Without a brush the character is still complete and only lacks the mood's emoji.
    if (g_Emoji) {
        if (mood == Mood::Worried) g_Emoji->Draw(c, "\U0001F4A6", X(330), Y(110), S(70));
        if (mood == Mood::Surprised) g_Emoji->Draw(c, "\u2757", X(340), Y(90), S(76));
        if (mood == Mood::Happy) g_Emoji->Draw(c, "\U0001F495", X(335), Y(105), S(64));
    }
}

// The values are matched to Look's fields by position, so a field added or moved there has to be
// added or moved in both looks here. The last two are longHair and jacket.
const Look kMia{Hex(0xffe0cc), Hex(0xf3c4a8), Hex(0xb5532c), Hex(0x7a2f18), Hex(0xff7aa2), Hex(0xd94f7e),
                Hex(0xffe0cc), Hex(0x3a2418), Hex(0xd64561), true,          false};
const Look kEthan{Hex(0xe8b98f), Hex(0xcf9a70), Hex(0x2e2320), Hex(0x15100e), Hex(0x2f4b7c), Hex(0x1d3157),
                  Hex(0x3b3f4a), Hex(0x21160f), Hex(0xa8505a), false,         true};

// Packs pictures into one atlas image with a sprite table; pixelsPerUnit for all of them.
struct AtlasItem {
    std::string name;
    Canvas image;
    // When empty, WriteAtlas leaves "border" out of the sprite's entry.
    std::vector<int> border;  // l, b, r, t
};
// Places the pictures in rows in the order given, with 2 clear pixels between neighbours. Places
// are worked out first because the atlas height is known only after the last row. The four 460 x
// 800 characters in a width of 1024 go at x 0 and 462, then a third would end at 1384, so a new
// row starts at y 802 and the atlas is 1602 high.
void WriteAtlas(const fs::path& dir, const std::string& name, std::vector<AtlasItem>& items, float ppu) {
    int width = 0, x = 0, y = 0, row = 0;
    for (auto& it : items) width = std::max(width, it.image.w);
    // At least 1024, and more when a single picture is wider, so a picture at x = 0 always fits
    // its row.
    width = std::max(width, 1024);
    std::vector<std::pair<int, int>> at;
    for (auto& it : items) {
        if (x + it.image.w > width) {
            x = 0;
            y += row + 2;
            row = 0;
        }
        at.push_back({x, y});
        x += it.image.w + 2;
        row = std::max(row, it.image.h);
    }
    Canvas atlas(width, y + row);
    nlohmann::json sprites = nlohmann::json::object();
    for (size_t i = 0; i < items.size(); ++i) {
        atlas.Paste(items[i].image, at[i].first, at[i].second);
        // The JSON library reads a braced list of pairs that each start with a string as an
        // object, and a list of plain numbers as an array; that is how rect and pivot become
        // arrays inside one object.
        nlohmann::json s = {{"rect", {at[i].first, at[i].second, items[i].image.w, items[i].image.h}},
                            {"pivot", {0.5, 0.5}}};
        if (!items[i].border.empty()) s["border"] = items[i].border;
        // Keyed by name: a repeated name would replace the earlier entry while both pictures stay
        // in the image.
        sprites[items[i].name] = s;
    }
    atlas.Save(dir / (name + ".png"));
    nlohmann::json j = {
        {"image", name + ".png"}, {"pixelsPerUnit", ppu}, {"origin", "top-left"}, {"sprites", sprites}};
    std::ofstream(dir / (name + ".json")) << j.dump(2) << "\n";
}

void Characters(const fs::path& dir) {
    std::vector<AtlasItem> items;
    // Draws the figure at its design size, one canvas per mood. At 200 pixels per unit, the value
    // passed to WriteAtlas, each is 2.3 x 4 units.
    auto add = [&](const char* n, const Look& k, Mood m) {
        Canvas c(460, 800);
        DrawCharacter(c, k, m, 1, 0, 0);
        items.push_back({n, std::move(c), {}});
    };
    add("mia_happy", kMia, Mood::Happy);
    add("mia_worried", kMia, Mood::Worried);
    add("ethan_smile", kEthan, Mood::Smile);
    add("ethan_surprised", kEthan, Mood::Surprised);
    WriteAtlas(dir, "Characters", items, 200);
    std::vector<AtlasItem> close;
    auto closeUp = [&](const char* n, const Look& k, Mood m, RGBA back) {
        Canvas c(520, 560);
        RoundRect(c, 10, 10, 510, 550, 60, VGrad(Mix(back, Hex(0xffffff), 0.4f), back, 10, 550));
        // The body gets its own canvas so that the clipping below can erase its pixels without
        // touching the coloured card already in c.
        Canvas body(520, 560);
        // The offsets keep the design point (230, 60), above the middle of the face, at (260, 60)
        // while everything grows 1.55 times. The canvas bottom, 560, is then design y 383, so only
        // the head and upper body are seen.
        DrawCharacter(body, k, m, 1.55f, 260 - 230 * 1.55f, 60 - 60 * 1.55f);
        // Keep the portrait inside its rounded frame.
        for (int y = 0; y < 560; ++y)
            for (int x = 0; x < 520; ++x)
                if (SdRoundRect(x + 0.5f, y + 0.5f, 10, 10, 510, 550, 60) > 0) body.px[y * 520 + x].a = 0;
        c.Paste(body, 0, 0);
        RoundRect(c, 10, 10, 510, 550, 60, [](float, float) { return Hex(0xffffff, 0); });
        for (int y = 0; y < 560; ++y)
            for (int x = 0; x < 520; ++x) {
                // The distance is negative inside the shape and is taken at the pixel's centre.
                // Pixels between -8 and 0 form a white band 8 wide just inside the edge, painted
                // after the body so that it lies over the figure.
                float d = SdRoundRect(x + 0.5f, y + 0.5f, 10, 10, 510, 550, 60);
                if (d > -8 && d < 0) c.Blend(x, y, Hex(0xffffff), 1);
            }
        close.push_back({n, std::move(c), {}});
    };
    closeUp("mia_closeup", kMia, Mood::Happy, Hex(0xffc2d4));
    closeUp("ethan_closeup", kEthan, Mood::Surprised, Hex(0xbcd4ff));
    WriteAtlas(dir, "CloseUps", close, 200);
}

// Draws a row of buildings standing on base, from just left of the canvas to past its right edge.
// The seed fixes the whole skyline: mt19937 gives the same numbers everywhere, and plain
// remainders are used instead of the library's distributions, whose results may differ between
// implementations.
void Buildings(Canvas& c, float base, RGBA body, RGBA lit, uint32_t seed, float litShare) {
    std::mt19937 rng(seed);
    float x = -20;
    while (x < c.w) {
        // Widths are 90 to 229 and heights 180 to 599. The order of the two draws matters, as
        // swapping them changes every skyline.
        float bw = 90 + rng() % 140, bh = 180 + rng() % 420;
        RoundRect(c, x, base - bh, x + bw, base + 5, 6, Solid(body));
        // Windows are 16 x 22 on a grid of 30 x 38. The loop limits keep them inside the walls:
        // the last column ends at least 8 before the right side. One number is drawn per window,
        // lit or not, so changing litShare leaves the shapes of the buildings as they are.
        for (float wy = base - bh + 24; wy < base - 30; wy += 38)
            for (float wx = x + 14; wx < x + bw - 24; wx += 30)
                if ((rng() % 100) < litShare * 100) RoundRect(c, wx, wy, wx + 16, wy + 22, 3, Solid(lit));
        x += bw + 6;
    }
}

// Each scene is painted from back to front in its own block, so its canvas of 2.5 million pixels
// is released before the next is made.
void Backgrounds(const fs::path& dir) {
    const int W = 1800, H = 1400;
    {  // Mia's apartment in the morning.
        Canvas c(W, H);
        c.Fill(VGrad(Hex(0xfff1e0), Hex(0xf7d9bd), 0, H * 0.75f));
        RoundRect(c, 520, 150, 1280, 820, 24, Solid(Hex(0xffffff)));
        RoundRect(c, 545, 175, 1255, 795, 12, VGrad(Hex(0x8fd3ff), Hex(0xe6f6ff), 175, 795));
        Ellipse(c, 1080, 330, 70, 70, Solid(Hex(0xffd45c)));
        Ellipse(c, 700, 300, 90, 38, Solid(Hex(0xffffff, 0.9f)));
        Ellipse(c, 770, 280, 70, 40, Solid(Hex(0xffffff, 0.9f)));
        // The city is drawn on a canvas of exactly the glass's size (1255 - 545 = 710 by 795 - 175
        // = 620), which cuts the buildings off at the window. The bars are drawn after the paste
        // so that they cross in front.
        Canvas city(710, 620);
        Buildings(city, 620, Hex(0x9fb6cc), Hex(0xe8f3ff), 7, 0.3f);
        c.Paste(city, 545, 175);
        Line(c, 900, 175, 900, 795, 10, Hex(0xffffff));
        Line(c, 545, 485, 1255, 485, 10, Hex(0xffffff));
        RoundRect(c, 0, 980, W, H, 0, VGrad(Hex(0xc98b5a), Hex(0xa66a3f), 980, H));
        for (int x = 0; x < W; x += 160) Line(c, x, 980, x - 60, H, 2, Hex(0x8e5733, 0.6f));
        RoundRect(c, 180, 760, 640, 1040, 60, Solid(Hex(0x4fb3a9)));
        RoundRect(c, 150, 700, 670, 820, 50, Solid(Hex(0x5fc7bc)));
        RoundRect(c, 1380, 520, 1560, 700, 10, Solid(Hex(0xffffff)));
        RoundRect(c, 1395, 535, 1545, 685, 6, VGrad(Hex(0xffb6c8), Hex(0xffe3a3), 535, 685));
        if (g_Emoji) {
            g_Emoji->Draw(c, "\U0001FAB4", 1450, 900, 260);
            g_Emoji->Draw(c, "\U0001F338", 1470, 610, 110);
            g_Emoji->Draw(c, "\u2615", 330, 680, 90);
            g_Emoji->Draw(c, "\U0001F4DA", 1650, 300, 150);
        }
        c.Save(dir / "bg_apartment.png");
    }
    {  // The corner café.
        Canvas c(W, H);
        c.Fill(VGrad(Hex(0xe9a27c), Hex(0xffd8b5), 0, H * 0.7f));
        for (int x = 0; x < W; x += 90) RoundRect(c, x, 0, x + 45, 950, 0, Solid(Hex(0xffffff, 0.08f)));
        RoundRect(c, 0, 950, W, H, 0, VGrad(Hex(0x6e4631), Hex(0x4a2d1f), 950, H));
        RoundRect(c, 200, 760, 1600, 990, 20, VGrad(Hex(0x8b5a3c), Hex(0x5e3a26), 760, 990));
        RoundRect(c, 180, 740, 1620, 780, 16, Solid(Hex(0xd9b08c)));
        // Boards lie at y 260, 410 and 560. The pictures below are 90 high and centred at 205, 355
        // and 505, so each row ends 10 above its board; both steps of 150 have to change together.
        for (int i = 0; i < 3; ++i) {
            float y = 260 + i * 150;
            RoundRect(c, 260, y, 1540, y + 16, 6, Solid(Hex(0x7a4b30)));
        }
        const char* shelf[] = {"\u2615",     "\U0001F9C1", "\U0001F950", "\U0001F36A",
                               "\U0001FAD6", "\U0001F370", "\U0001F369"};
        // Each row starts three pictures further on (0, 3, 6), so no column shows the same picture
        // twice. The 7 must match the number of entries in shelf.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 7; ++j)
                if (g_Emoji) g_Emoji->Draw(c, shelf[(i * 3 + j) % 7], 340 + j * 180, 205 + i * 150, 90);
        for (int i = 0; i < 4; ++i) {
            float x = 300 + i * 400;
            Line(c, x, 0, x, 120, 3, Hex(0x3b2a20));
            // The wide glow is painted before its shade, so the shade stays solid in front of it.
            Ellipse(c, x, 150, 120, 120, Solid(Hex(0xfff3b0, 0.18f)));
            Polygon(c, {{x - 50, 120}, {x + 50, 120}, {x + 70, 170}, {x - 70, 170}}, Solid(Hex(0x2f5d50)));
        }
        if (g_Emoji) {
            g_Emoji->Draw(c, "\U0001F9CB", 600, 690, 100);
            g_Emoji->Draw(c, "\U0001F382", 1200, 690, 100);
        }
        g_Emoji->Text(c, "CAFE LUNA", W / 2.0f, 70, 70, Hex(0xfff7e6));
        c.Save(dir / "bg_cafe.png");
    }
    {  // The rooftop at night.
        Canvas c(W, H);
        c.Fill(VGrad(Hex(0x141a46), Hex(0x5b3a7a), 0, H * 0.8f));
        std::mt19937 rng(11);
        // The radius is 1.5 to 4.4 and the opacity 0.5 to 0.99. Stars may lie as low as y 699; the
        // buildings drawn later hide those behind them.
        for (int i = 0; i < 260; ++i) {
            float x = rng() % W, y = rng() % 700, r = 1.5f + (rng() % 30) / 10.0f;
            Ellipse(c, x, y, r, r, Solid(Hex(0xffffff, 0.5f + (rng() % 50) / 100.0f)));
        }
        Ellipse(c, 1380, 230, 150, 150, Solid(Hex(0xfff6c8, 0.15f)));
        Ellipse(c, 1380, 230, 90, 90, Solid(Hex(0xfff3c2)));
        Ellipse(c, 1345, 205, 20, 16, Solid(Hex(0xe8ddb0)));
        Buildings(c, 1050, Hex(0x23204a), Hex(0xffd77a), 3, 0.45f);
        RoundRect(c, 0, 1050, W, H, 0, VGrad(Hex(0x3a3355), Hex(0x221d33), 1050, H));
        RoundRect(c, 0, 1030, W, 1070, 6, Solid(Hex(0x4d4570)));
        for (int i = 0; i < 14; ++i) {
            float x = 60 + i * 125, y = 880 + 40 * std::sin(i * 0.9f);
            // The wire's end uses the same sine with i + 1, so it meets the start of the next
            // piece. The last piece runs from 1685 to 1810, just past the right edge of the
            // picture.
            Line(c, x, y, x + 125, 880 + 40 * std::sin((i + 1) * 0.9f), 2, Hex(0x1a1a1a));
            Ellipse(c, x, y + 12, 20, 20, Solid(Hex(0xffe9a0, 0.3f)));
            Ellipse(c, x, y + 12, 9, 11, Solid(Hex(0xffe07a)));
        }
        // No potted plant on the roof's floor: the characters stand there.
        if (g_Emoji) g_Emoji->Draw(c, "\U0001F319", 300, 200, 0.1f);
        c.Save(dir / "bg_rooftop.png");
    }
}

void UiPictures(const fs::path& dir) {
    std::vector<AtlasItem> items;
    // Paints the edge colour as a full shape and the gradient on top, 4 further in. Taking the
    // same 4 from the radius keeps both outlines parallel around the corners, so r has to be more
    // than 4.
    auto pill = [&](const char* n, int w, int h, int r, RGBA top, RGBA bottom, RGBA edge,
                    std::vector<int> border) {
        Canvas c(w, h);
        RoundRect(c, 1, 1, w - 1, h - 1, r, Solid(edge));
        RoundRect(c, 5, 5, w - 5, h - 5, r - 4, VGrad(top, bottom, 5, h - 5));
        items.push_back({n, std::move(c), border});
    };
    // The border reaches past the rounded corners, so stretching the middle leaves them in shape:
    // here the corner ends at 1 + 44 = 45, inside the border of 56, and a middle of 48 is left. A
    // larger radius needs a larger border.
    pill("bubble_speak", 160, 160, 44, Hex(0xffffff), Hex(0xfff4f7), Hex(0xff9bb8), {56, 56, 56, 56});
    pill("bubble_think", 160, 160, 60, Hex(0xf5f0ff), Hex(0xe6ddff), Hex(0xb7a3ff), {64, 64, 64, 64});
    pill("bubble_narrator", 160, 160, 30, Hex(0x2b2350, 0.92f), Hex(0x1b1636, 0.92f), Hex(0xa99cff, 0.9f),
         {40, 40, 40, 40});
    pill("name_plate", 120, 48, 24, Hex(0xff7aa2), Hex(0xe9507f), Hex(0xffffff), {26, 22, 26, 22});
    pill("choice", 200, 64, 32, Hex(0xffffff), Hex(0xffe9f0), Hex(0xff8fb1), {34, 30, 34, 30});
    pill("choice_cost", 200, 64, 32, Hex(0xfff3c4), Hex(0xffd66b), Hex(0xe0a020), {34, 30, 34, 30});
    pill("button", 200, 72, 36, Hex(0x7fd8a8), Hex(0x3fb57c), Hex(0xffffff), {38, 34, 38, 34});
    pill("toast", 120, 60, 30, Hex(0x1b1636, 0.85f), Hex(0x1b1636, 0.85f), Hex(0x1b1636, 0.85f),
         {30, 28, 30, 28});
    // As wide as high with a radius of half the side, this is a circle; it has no border because
    // it has no straight part to stretch.
    pill("round", 96, 96, 48, Hex(0xffffff, 0.92f), Hex(0xffe3ec, 0.92f), Hex(0xff8fb1), {});
    {
        Canvas c(48, 40);
        Polygon(c, {{6, 6}, {42, 6}, {24, 34}}, Solid(Hex(0xff6f98)));
        items.push_back({"tap_tip", std::move(c), {}});
    }
    {
        Canvas c(64, 64);
        Ellipse(c, 32, 32, 30, 30, Solid(Hex(0xe0a020)));
        Ellipse(c, 32, 32, 24, 24, VGrad(Hex(0xfff0a0), Hex(0xffc93c), 8, 56));
        Ellipse(c, 32, 32, 16, 16, Solid(Hex(0xffd95a)));
        g_Emoji->Text(c, "C", 32, 33, 26, Hex(0xc07a10));
        items.push_back({"coin", std::move(c), {}});
    }
    {
        Canvas c(64, 64);
        // The sprite is added even when nothing is drawn into it, so its name is in the atlas
        // either way.
        if (g_Emoji) g_Emoji->Draw(c, "\U0001F48E", 32, 32, 56);
        items.push_back({"diamond", std::move(c), {}});
    }
    {
        Canvas c(96, 96);
        Polygon(c, {{36, 26}, {36, 70}, {72, 48}}, Solid(Hex(0xff6f98)));
        items.push_back({"icon_play", std::move(c), {}});
    }
    {
        Canvas c(96, 96);
        RoundRect(c, 30, 26, 42, 70, 4, Solid(Hex(0xff6f98)));
        RoundRect(c, 54, 26, 66, 70, 4, Solid(Hex(0xff6f98)));
        items.push_back({"icon_pause", std::move(c), {}});
    }
    {
        Canvas c(96, 96);
        // The arc covers 4.6 of 6.28 radians, about three quarters of a circle. The dot is placed
        // at the same radius and end angle, so change 42 and 4.6 in both lines.
        Arc(c, 48, 48, 42, 0, 4.6f, 6, Hex(0xffffff));
        Ellipse(c, 48 + 42 * std::cos(4.6f), 48 + 42 * std::sin(4.6f), 6, 6, Solid(Hex(0xffffff)));
        items.push_back({"ring", std::move(c), {}});
    }
    {
        Canvas c(96, 96);
        Polygon(c, {{26, 28}, {26, 68}, {50, 48}}, Solid(Hex(0xff6f98)));
        Polygon(c, {{48, 28}, {48, 68}, {72, 48}}, Solid(Hex(0xff6f98)));
        items.push_back({"icon_skip", std::move(c), {}});
    }
    {
        Canvas c(96, 96);
        // The points run around the outline of the arrow: the tip, the head's upper corner, the
        // shaft from 40 to 56 in height, then the lower corner.
        Polygon(c, {{24, 48}, {50, 24}, {50, 40}, {72, 40}, {72, 56}, {50, 56}, {50, 72}},
                Solid(Hex(0xff6f98)));
        items.push_back({"icon_back", std::move(c), {}});
    }
    {
        Canvas c(40, 40);
        Ellipse(c, 20, 20, 17, 17, Solid(Hex(0xf5f0ff)));
        Ellipse(c, 20, 20, 17, 17, [](float, float) { return Hex(0xb7a3ff, 0); });
        items.push_back({"think_dot", std::move(c), {}});
    }
    {
        Canvas c(200, 200);
        if (g_Emoji) {
            g_Emoji->Draw(c, "\u2728", 100, 100, 150);
            g_Emoji->Draw(c, "\U0001FA99", 150, 55, 60);
        }
        items.push_back({"burst", std::move(c), {}});
    }
    // These pictures use 100 pixels per unit, half the characters' value: a choice of 200 x 64 is
    // 2 x 0.64 units.
    WriteAtlas(dir, "StoryUI", items, 100);
}

// A soft, looping theme: a gentle chord progression with a plucked melody over it.
void Music(const fs::path& dir) {
    const int rate = 22050;
    const float bpm = 92, beat = 60.0f / bpm;
    const int bars = 8;
    // Eight bars of four beats at 92 beats a minute are about 20.9 seconds. The buffer is exactly
    // that long, with no tail after the last beat, so that the loop keeps its time.
    const float length = bars * 4 * beat;
    std::vector<float> mix(static_cast<size_t>(length * rate), 0.0f);
    // Adds one note to the mix: a sine with a quieter octave above it. The volume rises over the
    // first 1/60 second, which avoids a click, and then dies away at the rate decay.
    auto note = [&](float start, float dur, float freq, float vol, float decay) {
        int s0 = int(start * rate), n = int(dur * rate);
        // Stops at the end of the buffer: the last chord starts at beat 31 and would last to 32.5,
        // so its final half beat is dropped.
        for (int i = 0; i < n && s0 + i < int(mix.size()); ++i) {
            float t = float(i) / rate;
            float env = std::min(1.0f, t * 60) * std::exp(-t * decay);
            float v = std::sin(2 * float(M_PI) * freq * t) + 0.3f * std::sin(4 * float(M_PI) * freq * t);
            mix[s0 + i] += v * env * vol;
        }
    };
    // Note 69 is 440 Hz and every 12 steps double it, so 60 gives about 261.6 Hz.
    auto hz = [](int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); };
    // C major, A minor, F major and G major, one per bar, so the sequence is heard twice. The
    // melody has one note for each of the 32 beats and is heard once.
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int melody[32] = {72, 74, 76, 79, 76, 74, 72, 69, 69, 72, 76, 74, 72, 69, 67, 69,
                            65, 69, 72, 74, 72, 69, 67, 65, 67, 71, 74, 76, 74, 71, 67, 71};
    for (int bar = 0; bar < bars; ++bar) {
        const int* ch = chords[bar % 4];
        // The chord is played an octave lower on every beat and held for 1.5 beats, so each stroke
        // overlaps the next. Its first note, two octaves down, is the bass for the whole bar.
        for (int b = 0; b < 4; ++b)
            for (int k = 0; k < 3; ++k) note((bar * 4 + b) * beat, beat * 1.5f, hz(ch[k] - 12), 0.07f, 2.5f);
        note(bar * 4 * beat, beat * 4, hz(ch[0] - 24), 0.12f, 0.8f);
        for (int i = 0; i < 4; ++i)
            note((bar * 4 + i) * beat, beat * 0.9f, hz(melody[(bar * 4 + i) % 32]), 0.11f, 3.5f);
    }
    std::vector<int16_t> pcm(mix.size());
    // Notes add up and may pass 1, so the sum is limited before the cast, as a float outside the
    // range of int16_t has no defined result. 28000 stays below the limit of 32767.
    for (size_t i = 0; i < mix.size(); ++i) pcm[i] = int16_t(std::clamp(mix[i], -1.0f, 1.0f) * 28000);
    std::ofstream out(dir / "story_theme.wav", std::ios::binary);
    // Copies the value as it lies in memory, which matches the little-endian WAV fields on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then two bytes per sample.
    u32(36 + pcm.size() * 2);
    out.write("WAVEfmt ", 8);
    // Format chunk of 16 bytes: PCM, one channel, the rate, bytes per second, bytes per sample
    // frame and bits per sample. The comma operator works from left to right, so the fields keep
    // their order.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(pcm.size() * 2);
    out.write(reinterpret_cast<const char*>(pcm.data()), pcm.size() * 2);
}

// The clip's sound: a soft night pad under a few high chimes, fading in and out.
std::vector<float> NightSound(int rate, float seconds) {
    std::vector<float> mix(static_cast<size_t>(seconds * rate), 0.0f);
    auto tone = [&](float start, float dur, float freq, float vol, float decay) {
        int s0 = int(start * rate), n = int(dur * rate);
        for (int i = 0; i < n && s0 + i < int(mix.size()); ++i) {
            float t = float(i) / rate;
            float env = std::min(1.0f, t * 8) * std::exp(-t * decay);
            mix[s0 + i] += std::sin(2 * float(M_PI) * freq * t) * env * vol;
        }
    };
    // The pad is an A major chord over the whole clip, fading slowly to about 55% by its end at 3
    // seconds.
    for (float f : {110.0f, 164.8f, 220.0f, 277.2f}) tone(0, seconds, f, 0.08f, 0.2f);
    const float chimes[5][2] = {
        {0.4f, 1318.5f}, {0.9f, 1760.0f}, {1.5f, 1568.0f}, {2.0f, 2093.0f}, {2.4f, 1760.0f}};
    // A chime has fallen to about 3% when its 0.6 seconds are over, so cutting it there is hardly
    // heard. The last one starts at 2.4 and ends with the clip.
    for (const auto& c : chimes) tone(c[0], 0.6f, c[1], 0.07f, 6.0f);
    for (size_t i = 0; i < mix.size(); ++i) {
        float t = float(i) / rate;
        // The smaller of the two ramps wins: at 2.8 of 3 seconds the gain is 0.2 / 0.4 = 0.5. The
        // clip starts and ends in silence, without clicks.
        mix[i] *= std::clamp(std::min(t / 0.3f, (seconds - t) / 0.4f), 0.0f, 1.0f);
    }
    return mix;
}

// A 3-second portrait clip: the rooftop at night, the moon rising and the lights twinkling, and a
// soft sound; no words, which a clip could not say in the player's language. Encoded with
// libavcodec's MPEG-4 part 2 and AAC encoders into an .mp4.
bool Video(const fs::path& dir) {
    // 45 pictures at 15 a second make 3 seconds. Width and height must stay even, because the
    // 4:2:0 pixel format stores one colour sample for each 2 x 2 block.
    const int W = 376, H = 816, fps = 15, frames = 45;
    fs::path path = dir / "rooftop_night.mp4";
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, "mp4", path.string().c_str()) < 0 || !fmt) return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return false;
    AVStream* stream = avformat_new_stream(fmt, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = W;
    enc->height = H;
    // One tick is one picture, so a picture's time stamp is simply its index.
    enc->time_base = {1, fps};
    enc->framerate = {fps, 1};
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->bit_rate = 900000;
    enc->gop_size = 15;
    // MP4 keeps the codec's setup data in the file header instead of in the stream. The flag has
    // to be set before the encoder is opened, and the parameters copied after, when that data
    // exists.
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc, codec, nullptr) < 0) return false;
    avcodec_parameters_from_context(stream->codecpar, enc);
    stream->time_base = enc->time_base;
    const AVCodec* aacCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aacCodec) return false;
    AVStream* audioStream = avformat_new_stream(fmt, nullptr);
    AVCodecContext* aenc = avcodec_alloc_context3(aacCodec);
    const int rate = 22050;
    aenc->sample_rate = rate;
    aenc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&aenc->ch_layout, 1);
    aenc->bit_rate = 48000;
    // One tick is one sample, so audio time stamps count samples.
    aenc->time_base = {1, rate};
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER) aenc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(aenc, aacCodec, nullptr) < 0) return false;
    avcodec_parameters_from_context(audioStream->codecpar, aenc);
    audioStream->time_base = aenc->time_base;
    if (avio_open(&fmt->pb, path.string().c_str(), AVIO_FLAG_WRITE) < 0) return false;
    // Both streams have to be complete by now, since the header describes them. The muxer may also
    // replace the streams' time bases here, which is why packets are rescaled when written.
    if (avformat_write_header(fmt, nullptr) < 0) return false;
    // Input and output are the same size; only the pixel format is converted.
    SwsContext* sws = sws_getContext(W, H, AV_PIX_FMT_RGBA, W, H, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                     nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = W;
    frame->height = H;
    av_frame_get_buffer(frame, 0);
    AVPacket* pkt = av_packet_alloc();
    // Sends one picture and writes all packets that are ready, which may be none, as the encoder
    // may hold pictures back. A null frame makes it give out the rest and ends the stream. Writing
    // takes over the packet's data and leaves it blank, so one packet serves both encoders.
    auto drain = [&](AVFrame* f) {
        avcodec_send_frame(enc, f);
        while (avcodec_receive_packet(enc, pkt) == 0) {
            av_packet_rescale_ts(pkt, enc->time_base, stream->time_base);
            pkt->stream_index = stream->index;
            av_interleaved_write_frame(fmt, pkt);
        }
    };
    auto drainAudio = [&](AVFrame* f) {
        avcodec_send_frame(aenc, f);
        while (avcodec_receive_packet(aenc, pkt) == 0) {
            av_packet_rescale_ts(pkt, aenc->time_base, audioStream->time_base);
            pkt->stream_index = audioStream->index;
            av_interleaved_write_frame(fmt, pkt);
        }
    };
    const std::vector<float> sound = NightSound(rate, float(frames) / fps);
    AVFrame* aframe = av_frame_alloc();
    aframe->format = AV_SAMPLE_FMT_FLTP;
    aframe->sample_rate = rate;
    av_channel_layout_default(&aframe->ch_layout, 1);
    // The encoder sets frame_size when it is opened, and it expects blocks of that many samples.
    aframe->nb_samples = aenc->frame_size;
    av_frame_get_buffer(aframe, 0);
    size_t soundAt = 0;
    // The sound due up to time t goes in before the picture of t, so the file stays interleaved.
    auto writeSoundUntil = [&](float t) {
        const size_t until = std::min(sound.size(), size_t(t * rate));
        // Sound goes out in whole blocks, so it may run ahead of t by less than one. With blocks
        // of 1024, the first picture needs about 1470 samples and gets 2048. The last block is
        // filled up with silence.
        while (soundAt < until) {
            // The encoder may still hold the previous block's buffer; this gives the frame a fresh
            // one in that case. The picture frame below needs the same.
            av_frame_make_writable(aframe);
            auto* out = reinterpret_cast<float*>(aframe->data[0]);
            const int n = aenc->frame_size;
            for (int k = 0; k < n; ++k) out[k] = soundAt + k < sound.size() ? sound[soundAt + k] : 0.0f;
            aframe->pts = int64_t(soundAt);
            drainAudio(aframe);
            soundAt += size_t(n);
        }
    };
    std::mt19937 rng(5);
    std::vector<std::array<float, 3>> stars;
    // Each star has a place and a phase from 0 to 6.27, nearly a full turn, so that they do not
    // all twinkle together. They are made once, outside the picture loop, and therefore stay in
    // place.
    for (int i = 0; i < 90; ++i)
        stars.push_back({float(rng() % W), float(rng() % 420), float(rng() % 628) / 100.0f});
    for (int i = 0; i < frames; ++i) {
        float t = float(i) / fps;
        Canvas c(W, H);
        c.Fill(VGrad(Hex(0x0d1238), Hex(0x5b3a7a), 0, H * 0.85f));
        for (auto& s : stars) {
            // The opacity swings between 0.45 and 1, so a star dims without vanishing.
            float a = 0.45f + 0.55f * (0.5f + 0.5f * std::sin(s[2] + t * 5));
            Ellipse(c, s[0], s[1], 1.6f, 1.6f, Solid(Hex(0xffffff, a)));
        }
        // The moon climbs 55 pixels a second, from y 330 to about 169 in the last picture.
        float my = 330 - t * 55;
        Ellipse(c, 270, my, 70, 70, Solid(Hex(0xfff6c8, 0.15f)));
        Ellipse(c, 270, my, 42, 42, Solid(Hex(0xfff3c2)));
        Buildings(c, 690, Hex(0x1f1c44), Hex(0xffd77a), 3 + (i / 8) % 2, 0.42f);
        RoundRect(c, 0, 690, W, H, 0, VGrad(Hex(0x3a3355), Hex(0x221d33), 690, H));
        std::vector<Engine::Color32> rgba = c.Pixels();
        av_frame_make_writable(frame);
        const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(rgba.data())};
        // Bytes per row: the pixels are passed as packed RGBA of 4 bytes each, without gaps
        // between rows.
        int stride[1] = {W * 4};
        sws_scale(sws, src, stride, 0, H, frame->data, frame->linesize);
        frame->pts = i;
        writeSoundUntil(float(i + 1) / fps);
        drain(frame);
    }
    // Asks for a second more than there is; the limit in writeSoundUntil turns that into the end
    // of the sound, so rounding can not leave samples behind.
    writeSoundUntil(float(frames) / fps + 1.0f);
    // Both encoders are emptied before the trailer, which completes the MP4's index of the packets
    // written; only then may the file be closed.
    drainAudio(nullptr);
    drain(nullptr);
    av_write_trailer(fmt);
    avio_closep(&fmt->pb);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    av_frame_free(&aframe);
    sws_freeContext(sws);
    avcodec_free_context(&enc);
    avcodec_free_context(&aenc);
    avformat_free_context(fmt);
    return true;
}

}  // namespace

namespace DrelkGame::Art {

int DrawStoryArt(const std::string& outDir) {
    fs::path out = outDir;
    // Creates the folders the functions below write into; this form of the call throws when one
    // can not be made.
    for (const char* sub : {"Art", "Audio", "Video"}) fs::create_directories(out / sub);
    GlyphBrush emoji;
    g_Emoji = &emoji;
    Characters(out / "Art");
    Backgrounds(out / "Art");
    UiPictures(out / "Art");
    Music(out / "Audio");
    // Comes last, so the pictures and the music are already written when encoding fails; the
    // result is then 1, which the command line tool turns into its failure code.
    const bool video = Video(out / "Video");
    // Cleared ahead of both returns, because the brush it points to ends with this function.
    g_Emoji = nullptr;
    if (!video) {
        std::fprintf(stderr, "drelk-art: the story video could not be encoded\n");
        return 1;
    }
    return 0;
}

}  // namespace DrelkGame::Art
