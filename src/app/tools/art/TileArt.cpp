// drelk-art tiles DATA_DIR [EMOJI_FONT]: draws the tile game's art into atlases under a data folder.
// Writes 3TileTexture/1, /2 and /4 .{png,json} (the default, wedding and luxury sets: 40 faces
// "<id>_sh", the tile body "tile_bg" in the set's colours, the cover shade "tile_mask", the clear
// glow "tile_glow", the collectible mark "tile_collect"), 3TileTexture/Gold.{png,json}
// (the gold shell stages) and atlas/TileBoard.{png,json} (slot bar, tray, booster icons and
// buttons). Faces and icons are glyphs of the colour emoji font through the shared emoji step;
// the bodies are drawn with the shared canvas steps. The output is checked in; run this again after changing
// the art.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/tools/art/TileArt.h"

#include "app/tools/art/ArtCanvas.h"
#include "app/tools/art/EmojiSource.h"

namespace fs = std::filesystem;

namespace {

using namespace DrelkGame::Art;
using RGBA = PaintColor;
using Canvas = ArtCanvas;

// The emoji step: one glyph of the colour emoji font (the shared emoji source, Lanczos-scaled)
// centred in a square canvas of `size` pixels.
EmojiSource* g_Emoji = nullptr;

Canvas Emoji(TTF_Font*, const std::string& utf8, int size) {
    return g_Emoji ? EmojiCanvas(*g_Emoji, utf8, size) : Canvas(size, size);
}

struct Packed {
    std::string name;
    Canvas canvas;
    float pivotX = 0.5f, pivotY = 0.5f;
};

// Shelf packing into one image; writes PNG and atlas JSON (origin top-left).
bool WriteAtlas(const fs::path& base, std::vector<Packed>& items, int ppu, int width) {
    int x = 0, y = 0, shelf = 0;
    std::vector<std::pair<int, int>> pos;
    for (auto& it : items) {
        if (x + it.canvas.w > width) x = 0, y += shelf + 2, shelf = 0;
        pos.emplace_back(x, y);
        x += it.canvas.w + 2;
        shelf = std::max(shelf, it.canvas.h);
    }
    const int height = y + shelf;
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(img, nullptr, 0);
    auto* p = static_cast<uint8_t*>(img->pixels);
    std::string json = "{\n  \"image\": \"" + base.filename().string() +
                       ".png\",\n  \"pixelsPerUnit\": " + std::to_string(ppu) +
                       ",\n  \"origin\": \"top-left\",\n  \"sprites\": {\n";
    for (size_t i = 0; i < items.size(); ++i) {
        auto& c = items[i].canvas;
        for (int yy = 0; yy < c.h; ++yy)
            for (int xx = 0; xx < c.w; ++xx) {
                const RGBA& v = c.at(xx, yy);
                uint8_t* q = p + (pos[i].second + yy) * img->pitch + (pos[i].first + xx) * 4;
                q[0] = uint8_t(std::clamp(v.r, 0.0f, 1.0f) * 255 + 0.5f);
                q[1] = uint8_t(std::clamp(v.g, 0.0f, 1.0f) * 255 + 0.5f);
                q[2] = uint8_t(std::clamp(v.b, 0.0f, 1.0f) * 255 + 0.5f);
                q[3] = uint8_t(std::clamp(v.a, 0.0f, 1.0f) * 255 + 0.5f);
            }
        char line[256];
        std::snprintf(line, sizeof line,
                      "    \"%s\": {\"rect\": [%d, %d, %d, %d], \"pivot\": [%.3f, %.3f]}%s\n",
                      items[i].name.c_str(), pos[i].first, pos[i].second, c.w, c.h, items[i].pivotX,
                      items[i].pivotY, i + 1 < items.size() ? "," : "");
        json += line;
    }
    json += "  }\n}\n";
    fs::create_directories(base.parent_path());
    const bool ok = IMG_SavePNG(img, (base.string() + ".png").c_str()) == 0;
    SDL_FreeSurface(img);
    std::ofstream(base.string() + ".json") << json;
    return ok;
}

// The default theme's faces: fruit, animals, flowers and sweets, each plainly its own.
const char* const kFaces[40] = {
    "\U0001F34E", "\U0001F34C", "\U0001F347", "\U0001F353", "\U0001F352", "\U0001F351", "\U0001F34D",
    "\U0001F95D", "\U0001F34B", "\U0001F349", "\U0001F436", "\U0001F431", "\U0001F430", "\U0001F43C",
    "\U0001F438", "\U0001F435", "\U0001F437", "\U0001F98A", "\U0001F42F", "\U0001F427", "\U0001F338",
    "\U0001F33B", "\U0001F339", "\U0001F337", "\U0001F340", "\U0001F335", "\U0001F344", "\U0001F308",
    "\u2B50",     "\U0001F341", "\U0001F369", "\U0001F36A", "\U0001F370", "\U0001F36D", "\U0001F9C1",
    "\U0001F36B", "\U0001F36C", "\U0001F366", "\U0001F950", "\U0001F354"};

// The wedding set (the lucky spin's): rings, the couple, cake, flowers, hearts and the party;
// no face of another set. Each face differs in shape, not only in colour: on a greyed lower layer,
// or to a colour-blind player, hearts of seven colours would be one face.
const char* const kWeddingFaces[40] = {
    "\U0001F48D", "\U0001F470", "\U0001F935", "\U0001F382", "\U0001F490", "\u2764",     "\U0001F495",
    "\U0001F492", "\U0001F48C", "\U0001F942", "\U0001F37E", "\U0001F54A", "\U0001F49D", "\U0001F380",
    "\U0001F381", "\U0001F48B", "\U0001F491", "\U0001F457", "\U0001F460", "\U0001F3BB", "\U0001F56F",
    "\U0001F3F0", "\u26EA",     "\U0001F46B", "\U0001F4AE", "\U0001F33A", "\U0001F33C", "\U0001F496",
    "\U0001F498", "\U0001F388", "\U0001F9F8", "\U0001F483", "\U0001F4F8", "\U0001F3A0", "\U0001F389",
    "\U0001F38A", "\U0001F3B6", "\U0001F48F", "\U0001F9A2", "\U0001F3A9"};

// The luxury set: gems, crowns, watches, yachts, money and the high life.
const char* const kLuxuryFaces[40] = {
    "\U0001F48E", "\U0001F451", "\u231A",     "\U0001F6E5", "\u26F5",     "\U0001F6A4", "\U0001F4B0",
    "\U0001F4B5", "\U0001F4B3", "\U0001F3C6", "\U0001F947", "\U0001FA99", "\U0001F3CE", "\U0001F681",
    "\U0001F6E9", "\U0001F3DD", "\U0001F378", "\U0001F377", "\U0001F943", "\U0001F9AA", "\U0001F3B0",
    "\U0001F484", "\U0001F45C", "\U0001F45B", "\U0001F576", "\U0001F4BC", "\U0001F9F3", "\U0001F6F3",
    "\u23F1",     "\U0001F570", "\U0001F52E", "\U0001FAA9", "\U0001F99A", "\U0001F3B9", "\U0001F6CD",
    "\U0001F4FF", "\U0001F452", "\U0001F3E8", "\U0001F6CE", "\U0001F4A0"};

// Tile geometry at 150 pixels a unit: the body is 1.45 x 1.4 units (218 x 210), raised by an
// 12-pixel side, with room for the shadow.
constexpr int kPpu = 150;
constexpr int kTileW = 240, kTileH = 248;
constexpr float kBodyX = 11, kBodyY = 8, kBodyW = 218, kBodyH = 210, kSide = 14, kRadius = 30;

Canvas TileBody(RGBA top, RGBA bottom, RGBA side, RGBA rim) {
    Canvas c(kTileW, kTileH);
    Shadow(c, kBodyX + 4, kBodyY + kSide + 8, kBodyW, kBodyH, kRadius, 18, 0.45f);
    FillRoundRect(c, kBodyX, kBodyY + kSide, kBodyW, kBodyH, kRadius, [&](float, float) { return side; });
    FillRoundRect(c, kBodyX, kBodyY, kBodyW, kBodyH, kRadius, [&](float, float) { return rim; });
    FillRoundRect(c, kBodyX + 5, kBodyY + 4, kBodyW - 10, kBodyH - 10, kRadius - 5,
                  [&](float, float v) { return Mix(top, bottom, v); });
    // A highlight along the upper edge.
    FillRoundRect(c, kBodyX + 14, kBodyY + 9, kBodyW - 28, 16, 8, [&](float, float) {
        return RGBA{1, 1, 1, 0.55f};
    });
    return c;
}

Canvas TileShape(RGBA col) {
    Canvas c(kTileW, kTileH);
    FillRoundRect(c, kBodyX, kBodyY, kBodyW, kBodyH + kSide, kRadius, [&](float, float) { return col; });
    return c;
}

Canvas Glow() {
    Canvas c(kTileW + 40, kTileH + 40);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const float d = RoundRectDist(x + 0.5f, y + 0.5f, 30, 28, kBodyW, kBodyH + kSide, kRadius);
            const float t = d < 0 ? 0.85f : std::clamp(1.0f - d / 20.0f, 0.0f, 1.0f) * 0.85f;
            if (t > 0) c.Over(x, y, RGBA{1.0f, 0.95f, 0.55f, d < 0 ? 0.35f : t});
        }
    return c;
}

// One tile set: its folder under 3TileTexture, faces and the body's colours.
struct ThemeArt {
    const char* folder;
    const char* const* faces;
    unsigned top, bottom, side, rim;
};
const ThemeArt kThemes[] = {{"1", kFaces, 0xFFFDF3, 0xF3E7C9, 0xB79A6A, 0xE4D2A8},
                            {"2", kWeddingFaces, 0xFFF6F9, 0xF8D3E0, 0xC07A92, 0xF0B3C6},
                            {"4", kLuxuryFaces, 0xFFF8E1, 0xF2D98C, 0x8C6A1C, 0xE2BC4E}};

std::vector<Packed> ThemeAtlas(const ThemeArt& set) {
    std::vector<Packed> theme;
    for (int i = 0; i < 40; ++i)
        theme.push_back({std::to_string(i + 1) + "_sh", Emoji(nullptr, set.faces[i], 138)});
    const float pivotY = 1.0f - (kBodyY + kBodyH / 2.0f + kSide / 2.0f) / kTileH;
    theme.push_back(
        {"tile_bg", TileBody(Hex(set.top), Hex(set.bottom), Hex(set.side), Hex(set.rim)), 0.5f, pivotY});
    theme.push_back({"tile_mask", TileShape(RGBA{0.16f, 0.12f, 0.26f, 0.52f}), 0.5f, pivotY});
    theme.push_back({"tile_glow", Glow()});
    theme.push_back({"tile_collect", Emoji(nullptr, "\U0001F48E", 64)});
    return theme;
}

// A gold shell cracked to `stage` (1 whole .. 4 nearly open) over the collectible.
Canvas GoldShell(TTF_Font* font, int stage) {
    Canvas c(kTileW - 40, kTileW - 40);
    const float cx = c.w / 2.0f, cy = c.h / 2.0f;
    FillCircle(c, cx, cy + 4, 82, [](float, float) { return RGBA{0.45f, 0.25f, 0.0f, 0.35f}; });
    FillCircle(c, cx, cy, 80, [](float u, float v) {
        return Mix(Hex(0xFFE680), Hex(0xE09A10), std::clamp(0.6f * v + 0.4f * u, 0.0f, 1.0f));
    });
    Canvas gem = Emoji(font, "\U0001F48E", 100);
    c.Draw(gem, int(cx - 50), int(cy - 50), 0.25f + 0.18f * stage);
    // Cracks grow with the stage.
    auto crack = [&](float x0, float y0, float x1, float y1) {
        for (int i = 0; i <= 60; ++i) {
            const float t = i / 60.0f;
            const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            FillCircle(c, x, y, 2.6f, [](float, float) { return Hex(0x6B3A00, 0.9f); });
        }
    };
    if (stage >= 2) crack(cx - 60, cy - 40, cx - 10, cy + 5), crack(cx - 10, cy + 5, cx + 20, cy - 30);
    if (stage >= 3) crack(cx + 20, cy - 30, cx + 60, cy + 10), crack(cx - 10, cy + 5, cx - 20, cy + 60);
    if (stage >= 4) crack(cx + 60, cy + 10, cx + 10, cy + 60), crack(cx - 60, cy - 40, cx - 70, cy + 20);
    FillCircle(c, cx - 28, cy - 34, 18, [](float, float) { return RGBA{1, 1, 1, 0.45f}; });
    return c;
}

Canvas Panel(int w, int h, RGBA top, RGBA bottom, RGBA rim, float radius) {
    Canvas c(w, h);
    Shadow(c, 6, 12, w - 12, h - 18, radius, 10, 0.35f);
    FillRoundRect(c, 4, 4, w - 8, h - 12, radius, [&](float, float) { return rim; });
    FillRoundRect(c, 10, 10, w - 20, h - 24, radius - 6, [&](float, float v) { return Mix(top, bottom, v); });
    return c;
}

Canvas IconButton(TTF_Font* font, const char* glyph, RGBA top, RGBA bottom) {
    Canvas c(180, 188);
    Shadow(c, 12, 22, 156, 156, 40, 12, 0.4f);
    FillRoundRect(c, 10, 18, 160, 160, 42, [&](float, float) {
        return Mix(bottom, RGBA{0, 0, 0, 1}, 0.35f);
    });
    FillRoundRect(c, 10, 8, 160, 160, 42, [&](float, float) { return Hex(0xFFFFFF); });
    FillRoundRect(c, 16, 13, 148, 148, 37, [&](float, float v) { return Mix(top, bottom, v); });
    FillRoundRect(c, 30, 20, 120, 22, 11, [](float, float) { return RGBA{1, 1, 1, 0.35f}; });
    if (glyph) c.Draw(Emoji(font, glyph, 110), 35, 32);
    return c;
}

Canvas Badge(RGBA col, const char* glyph, TTF_Font* font) {
    Canvas c(76, 76);
    FillCircle(c, 38, 40, 34, [](float, float) { return RGBA{0, 0, 0, 0.3f}; });
    FillCircle(c, 38, 37, 34, [](float, float) { return Hex(0xFFFFFF); });
    FillCircle(c, 38, 37, 29, [&](float, float v) { return Mix(col, Mix(col, RGBA{0, 0, 0, 1}, 0.3f), v); });
    if (glyph) c.Draw(Emoji(font, glyph, 40), 18, 17);
    return c;
}

}  // namespace

namespace DrelkGame::Art {

int DrawTileArt(const std::string& dataDir, const std::string& fontPath) {
    const fs::path data = dataDir;
    if (SDL_Init(0) != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    EmojiSource emoji(fontPath);
    std::string error;
    if (!emoji.Open(&error)) {
        std::fprintf(stderr, "drelk-art: cannot open %s: %s\n", fontPath.c_str(), error.c_str());
        return 1;
    }
    g_Emoji = &emoji;
    TTF_Font* font = nullptr;  // the emoji source holds the font

    bool ok = true;
    for (const ThemeArt& set : kThemes) {
        std::vector<Packed> theme = ThemeAtlas(set);
        ok = WriteAtlas(data / "3TileTexture" / set.folder, theme, kPpu, 1400) && ok;
    }

    std::vector<Packed> gold;
    gold.push_back({"teshuyuansu", Emoji(font, "\U0001F48E", 160)});
    for (int s = 1; s <= 4; ++s) gold.push_back({"teshuyuansu_" + std::to_string(s), GoldShell(font, s)});
    gold.push_back({"tile_bg_gold", TileBody(Hex(0xFFF3B0), Hex(0xF2C94C), Hex(0xA8741A), Hex(0xE3B23C)),
                    0.5f, 1.0f - (kBodyY + kBodyH / 2.0f + kSide / 2.0f) / kTileH});
    ok = WriteAtlas(data / "3TileTexture" / "Gold", gold, kPpu, 1024) && ok;

    std::vector<Packed> board;
    // Slot bar backgrounds and top layers by level position: normal, hard, super hard.
    const unsigned barTop[3] = {0x8B5A2B, 0x6E3A9E, 0xA3243B}, barBottom[3] = {0x5E3A17, 0x45206B, 0x6B1023};
    for (int p = 0; p < 3; ++p)
        board.push_back({"bar_bg_" + std::to_string(p),
                         Panel(1180, 230, Hex(barTop[p]), Hex(barBottom[p]), Hex(0xFFE2A8), 46)});
    for (int p = 0; p < 3; ++p) {
        Canvas top(1180, 40);
        FillRoundRect(top, 30, 8, 1120, 18, 9, [&](float, float) { return RGBA{1, 1, 1, 0.28f}; });
        board.push_back({"bar_top_" + std::to_string(p), top});
    }
    Canvas slot(150, 150);
    FillRoundRect(slot, 6, 6, 138, 138, 26, [](float, float v) {
        return Mix(RGBA{0, 0, 0, 0.38f}, RGBA{0, 0, 0, 0.22f}, v);
    });
    board.push_back({"bar_slot", slot});
    Canvas line(12, 160);
    FillRoundRect(line, 3, 0, 6, 160, 3, [](float, float) { return Hex(0xFFE2A8); });
    board.push_back({"bar_add_line", line});
    board.push_back(
        {"tray_bg", Panel(1180, 190, Hex(0xFFFFFF, 0.35f), Hex(0xFFFFFF, 0.18f), Hex(0xFFFFFF, 0.5f), 40)});
    const struct {
        const char* name;
        const char* glyph;
    } icons[] = {{"booster_0", "\U0001F9E4"},
                 {"booster_1", "\U0001F504"},
                 {"booster_2", "\U0001F300"},
                 {"booster_3", "\U0001F9F2"},
                 {"booster_4", "\u2795"}};
    for (auto& i : icons) board.push_back({std::string("icon_") + i.name, Emoji(font, i.glyph, 120)});
    const unsigned btnTop[3] = {0x4FC3F7, 0xB388FF, 0xFF8A80}, btnBottom[3] = {0x0277BD, 0x6200EA, 0xC62828};
    for (int p = 0; p < 3; ++p)
        board.push_back({"booster_btn_" + std::to_string(p),
                         IconButton(font, nullptr, Hex(btnTop[p]), Hex(btnBottom[p]))});
    board.push_back({"booster_btn_add", IconButton(font, nullptr, Hex(0x9CCC65), Hex(0x33691E))});
    board.push_back({"badge_count", Badge(Hex(0xE53935), nullptr, font)});
    board.push_back({"badge_more", Badge(Hex(0x43A047), "\u2795", font)});
    board.push_back({"vip_icon", Emoji(font, "\U0001F451", 96)});
    // The backdrop behind the board: a soft vertical gradient with light dots.
    Canvas back(256, 512);
    for (int y = 0; y < back.h; ++y)
        for (int x = 0; x < back.w; ++x) back.at(x, y) = Mix(Hex(0x7FD3F5), Hex(0xC7A7F2), float(y) / back.h);
    for (int k = 0; k < 40; ++k) {
        const float x = float((k * 73) % 256), y = float((k * 131) % 512), r = 3.0f + (k % 5);
        FillCircle(back, x, y, r, [](float, float) { return RGBA{1, 1, 1, 0.25f}; });
    }
    board.push_back({"board_back", back});
    Canvas hint(200, 200);
    for (int y = 0; y < hint.h; ++y)
        for (int x = 0; x < hint.w; ++x) {
            const float dx = x - 100.0f, dy = y - 100.0f, d = std::sqrt(dx * dx + dy * dy);
            const float t = std::clamp(1.0f - std::fabs(d - 82) / 16.0f, 0.0f, 1.0f);
            if (t > 0) hint.at(x, y) = RGBA{1.0f, 0.95f, 0.4f, t};
        }
    board.push_back({"booster_hint", hint});
    ok = WriteAtlas(data / "atlas" / "TileBoard", board, 100, 2048) && ok;

    g_Emoji = nullptr;
    IMG_Quit();
    SDL_Quit();
    std::printf("drelk-art tiles: %s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}

}  // namespace DrelkGame::Art
