#pragma once
// Packs named pictures into one atlas picture and writes the sprite atlas JSON the engine reads
// (engine/render/SpriteAtlas.h: "image", "pixelsPerUnit", "origin" top-left, "sprites" with rect,
// pivot and border).
#include <array>
#include <string>
#include <vector>

#include "app/tools/art/ArtImage.h"

namespace DrelkGame::Art {

struct PackedSprite {
    std::string name;
    ArtImage image;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top; all 0 for none
    std::array<int, 4> rect{0, 0, 0, 0};    // set by Pack: x, y (from the top), w, h
    // For a sprite cut to what it draws: the kept part of its full picture (x, y from the top, w,
    // h), written to the atlas as "trimmed" for whoever places it; all 0 when not cut.
    std::array<int, 4> trimmed{0, 0, 0, 0};
};

class AtlasPacker {
  public:
    // Shelves, tallest first, in a power-of-two width; `padding` clear pixels around each sprite
    // so that filtering never reads a neighbour. False when a name repeats.
    static bool Pack(std::vector<PackedSprite>& sprites, int padding, ArtImage& atlas, std::string* error);
    // The atlas JSON for `imageFile` (a name beside the JSON), sprites in name order.
    static std::string AtlasJson(const std::vector<PackedSprite>& sprites, const std::string& imageFile,
                                 int pixelsPerUnit);
};

}  // namespace DrelkGame::Art
