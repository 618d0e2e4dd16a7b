#pragma once
// Colour emoji pictures from the Noto colour emoji font. The font holds bitmaps at one size only
// (about 136 x 128 pixels a glyph), so callers scale what this gives (ArtImage::Resized).
#include <string>

#include "app/tools/art/ArtImage.h"

typedef struct _TTF_Font TTF_Font;

namespace DrelkGame::Art {

class EmojiSource {
  public:
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    explicit EmojiSource(std::string fontPath = DefaultFont);
    ~EmojiSource();
    EmojiSource(const EmojiSource&) = delete;
    EmojiSource& operator=(const EmojiSource&) = delete;

    // False (with `error`) when the font could not be opened.
    bool Open(std::string* error);
    // The emoji of `text` (UTF-8: one code point, or a sequence such as a flag or a joined family),
    // trimmed to its visible pixels. Empty with `error` set when the font lacks it.
    ArtImage Render(const std::string& text, std::string* error);

  private:
    std::string m_Path;
    TTF_Font* m_Font = nullptr;
    bool m_Initialised = false;
};

// Code points to UTF-8: "1F48E" or "2764 FE0F" (hex, space separated); empty when not hex.
std::string CodePointsToUtf8(const std::string& hex);

}  // namespace DrelkGame::Art
