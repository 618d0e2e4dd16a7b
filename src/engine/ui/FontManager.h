#pragma once
// Fonts by the names texts and templates use. Names are mapped to files by data/fonts/fonts.json
// (read on first use):
//   {"fonts": {"Title": "fonts/Title.ttf",
//              "Body": {"normal": "fonts/Body.ttf", "bold": "fonts/Body-Bold.ttf"}}}
// with paths relative to the data folder. A name the list does not know may also be a font file
// path. Anything else gets the default font (DejaVu Sans from the system), with one log line per name.
#include <memory>
#include <string>

#include "engine/ui/Font.h"

namespace Engine {

class FontManager {
  public:
    // The name used for the default font.
    static constexpr const char* kDefaultName = "Default";

    // Never nullptr unless no font at all can be read (no system font either).
    static std::shared_ptr<Font> Get(const std::string& name);
    static std::shared_ptr<Font> Default();
    // Whether a font is loaded under this name (no loading, no fallback).
    static bool Has(const std::string& name);
    // Adds or replaces a font under a name (tools, tests).
    static void Register(const std::string& name, std::shared_ptr<Font> font);
    // Forgets the list and the fonts loaded by name (the next Get reads the list again); the default
    // font stays.
    static void Clear();
};

}  // namespace Engine
