/*
 * Lays sprite pictures out on shelves in one atlas and writes the table that says where each one
 * went. Pack fills in every sprite's rect and then copies the pictures into the atlas; AtlasJson
 * reads those rects, so it has to run after Pack on the same vector. Both work in a fixed order,
 * which keeps the output identical for identical input.
 */
#include "app/tools/art/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace DrelkGame::Art {

bool AtlasPacker::Pack(std::vector<PackedSprite>& sprites, int padding, ArtImage& atlas, std::string* error) {
    std::set<std::string> names;
    long long area = 0;
    int widest = 1;
    for (const PackedSprite& s : sprites) {
        if (!names.insert(s.name).second) {
            if (error) *error = "sprite \"" + s.name + "\" is listed twice";
            return false;
        }
        const int w = s.image.width() + padding * 2, h = s.image.height() + padding * 2;
        area += static_cast<long long>(w) * h;
        widest = std::max(widest, w);
    }
    // Doubles from 64 until the widest padded sprite fits and the square holds the total area: ten
    // sprites of 96 x 96 with padding 2 take 100,000 pixels, so 256 (65,536) is too small and 512
    // is chosen.
    int width = 64;
    while (width < widest || static_cast<long long>(width) * width < area) width *= 2;

    std::vector<size_t> order(sprites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Tallest first, then by name, so the same recipe always packs the same way.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sprites[a].image.height() != sprites[b].image.height())
            return sprites[a].image.height() > sprites[b].image.height();
        return sprites[a].name < sprites[b].name;
    });
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        PackedSprite& s = sprites[i];
        const int w = s.image.width() + padding * 2, h = s.image.height() + padding * 2;
        // Starts a new shelf; width is at least the widest padded sprite, so one always fits at x
        // = 0.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        s.rect = {x + padding, y + padding, s.image.width(), s.image.height()};
        x += w;
        shelf = std::max(shelf, h);
    }
    // Rounds up to a multiple of 4, at least 4: 101 rows become 104.
    const int height = std::max(4, (y + shelf + 3) / 4 * 4);
    atlas = ArtImage(width, height);
    for (const PackedSprite& s : sprites) atlas.Composite(s.image, s.rect[0], s.rect[1]);
    return true;
}

std::string AtlasPacker::AtlasJson(const std::vector<PackedSprite>& sprites, const std::string& imageFile,
                                   int pixelsPerUnit) {
    nlohmann::ordered_json root;
    root["image"] = imageFile;
    root["pixelsPerUnit"] = pixelsPerUnit;
    root["origin"] = "top-left";
    std::map<std::string, const PackedSprite*> byName;
    for (const PackedSprite& s : sprites) byName[s.name] = &s;
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [name, s] : byName) {
        nlohmann::ordered_json entry;
        entry["rect"] = s->rect;
        entry["pivot"] = s->pivot;
        if (s->border != std::array<int, 4>{0, 0, 0, 0}) entry["border"] = s->border;
        if (s->trimmed[2] > 0) entry["trimmed"] = s->trimmed;
        list[name] = entry;
    }
    root["sprites"] = list;
    return root.dump(2) + "\n";
}

}  // namespace DrelkGame::Art
