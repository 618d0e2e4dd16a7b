#pragma once
// Rich-text markup of texts: <b>, <i>, <color=#RRGGBB[AA]|#RGB|name>, <size=N> (nested, each closed
// by its own </...>; an unclosed tag runs to the end), and <quad name=.. size=N width=W />, an inline
// image placeholder. Anything else, including a closing tag with nothing open, is plain text.
// Markup stays in the text: every UTF-16 unit keeps its index, and markup units are only flagged.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Font.h"

namespace Engine {

struct RichUnit {
    bool markup = false;
    bool hasColor = false;  // inside a <color> tag
    int size = 0;           // from <size>, else the base size
    FontStyle style = FontStyle::Normal;
    Color32 color;
    int quad = -1;  // the unit opens an inline image placeholder: index into quads
};

struct RichQuad {
    int start = 0, length = 0;  // the tag's units
    std::string name;
    float size = 0;   // side in text size units (0: the current text size)
    float width = 1;  // width as a share of the side
};

class RichText {
  public:
    // Styles every unit of `text`; `out` gets one entry per unit.
    static void Parse(std::u16string_view text, int baseSize, FontStyle baseStyle, std::vector<RichUnit>& out,
                      std::vector<RichQuad>& quads);
    // The text with its markup removed (what the player reads).
    static std::string StripMarkup(const std::string& utf8);
    static std::u16string StripMarkup(std::u16string_view text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; false when not a colour.
    static bool ParseColor(std::string_view value, Color32& out);
};

}  // namespace Engine
