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
//         "layers": [ { "type": "emoji", "code": "{each}" } ] },
//       { "name": "heart", "size": [64, 64], "svg": "../svg/icons/heart.svg" },
//       { "folder": "../svg/characters/mia", "name": "mia_{each}", "size": [300, 800],
//         "pivot": [0.5, 0] } ] }
// Coordinates are pixels from the sprite's top-left corner; "rect" and "box" default to the whole
// sprite; an emoji is fitted inside its box keeping its shape, centred. Any layer may carry a
// "shadow" and an "opacity". "each" repeats a sprite once per item, with "{each}" replaced in its texts.
// SVG files (SvgSource.h) are named relative to the recipe file's folder: a layer
// { "type": "svg", "file": F, "rect": [x, y, w, h] } draws F fitted into its rect; a sprite with
// "svg": F and no "layers" is that one layer over the whole sprite; "folder": D makes one sprite per
// .svg file in D (by file name, not below), all of the entry's size and pivot, "{each}" being the
// file name without ".svg" (the name defaults to it) - the layered parts of one figure.
// "trim": true cuts a sprite to what it draws; its pivot stays on the same point of the full
// picture and the atlas names the kept part as "trimmed": [x, y, w, h] (AtlasPacker.h).
// "pictures": true packs no atlas: each sprite is written as its own PNG, "<output>/<name>.png", at
// its size (backgrounds and other pictures loaded by path).
#include <string>
#include <vector>

#include "app/tools/art/AtlasPacker.h"
#include "app/tools/art/EmojiSource.h"

namespace DrelkGame::Art {

struct BuiltAtlas {
    std::string output;     // the recipe's "output", without extension (a folder for pictures)
    bool pictures = false;  // each sprite its own PNG in `output`; no atlas image or JSON
    ArtImage image;
    std::string json;  // the atlas file, naming output's file name + ".png"
    std::vector<PackedSprite> sprites;
};

class ArtRecipe {
  public:
    // Draws and packs the atlas of one recipe text, SVG files read relative to `sourceFolder`.
    // False with `error` naming the sprite and the fault on a malformed recipe, an emoji the font
    // lacks or an SVG file that is missing or does not draw.
    static bool Build(const std::string& recipeText, EmojiSource& emoji, BuiltAtlas& out, std::string* error,
                      const std::string& sourceFolder = ".");
};

}  // namespace DrelkGame::Art
