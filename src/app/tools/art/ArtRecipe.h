#pragma once
// A recipe names an atlas and how to draw each of its sprites, in JSON:
//   { "output": "data/atlas/Flight",   // written as Flight.png and Flight.json there
//     "padding": 2, "pixelsPerUnit": 100,
//     "sprites": [
//       { "name": "coin", "size": [96, 96], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0],
//         "layers": [
//           { "type": "roundrect", "rect": [4, 4, 88, 88], "radius": 20,
//             "fill": ["#FFE07A", "#F0A020"], "outline": [3, "#A0601080"] },
//           { "type": "ellipse", "rect": [x, y, w, h], "fill": "#FFFFFF40" },
//           { "type": "glow", "centre": [48, 48], "radius": 48, "color": "#FFF0A0C0" },
//           { "type": "emoji", "text": "🪙" or "code": "1FA99", "box": [8, 8, 80, 80],
//             "hue": 0, "saturation": 1, "brightness": 1, "tint": "#FFFFFF",
//             "shadow": { "offset": [0, 3], "blur": 2.5, "color": "#00000066" }, "opacity": 1 } ] },
//       { "each": ["1F600", "1F601"], "name": "e_{each}", "size": [64, 64],
//         "layers": [ { "type": "emoji", "code": "{each}" } ] } ] }
// Coordinates are pixels from the sprite's top-left corner; "rect" and "box" default to the whole
// sprite; an emoji is fitted inside its box keeping its shape, centred. Any layer may carry a
// "shadow" and an "opacity". "each" repeats a sprite once per item, with "{each}" replaced in its texts.
#include <string>
#include <vector>

#include "app/tools/art/AtlasPacker.h"
#include "app/tools/art/EmojiSource.h"

namespace DrelkGame::Art {

struct BuiltAtlas {
    std::string output;  // the recipe's "output", without extension
    ArtImage image;
    std::string json;  // the atlas file, naming output's file name + ".png"
    std::vector<PackedSprite> sprites;
};

class ArtRecipe {
  public:
    // Draws and packs the atlas of one recipe text. False with `error` naming the sprite and the
    // fault on a malformed recipe or an emoji the font lacks.
    static bool Build(const std::string& recipeText, EmojiSource& emoji, BuiltAtlas& out, std::string* error);
};

}  // namespace DrelkGame::Art
