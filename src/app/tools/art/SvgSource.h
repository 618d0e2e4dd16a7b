#pragma once
// Our SVG drawings rendered through librsvg into the tool's picture, at a size the caller pins.
// Text is refused: librsvg would draw it with whatever fonts the machine has, so the same file
// would not give the same pixels everywhere (draw letters as paths, leave words to the labels).
#include <string>

#include "app/tools/art/ArtImage.h"

namespace DrelkGame::Art {

class SvgSource {
  public:
    static constexpr int MaxSide = 4096;

    // The drawing fitted into exactly width x height pixels (its viewBox scaled and placed by its
    // preserveAspectRatio, centred by default), transparent where it draws nothing. Empty, with
    // `error` naming the file and the fault, for a missing or unreadable file, a malformed SVG, a
    // text element or a size outside 1..MaxSide.
    static ArtImage RenderFile(const std::string& path, int width, int height, std::string* error);
    // The same from the SVG's text; `baseFile` resolves relative references (none when empty).
    static ArtImage Render(const std::string& svgText, int width, int height, std::string* error,
                           const std::string& baseFile = "");
};

}  // namespace DrelkGame::Art
