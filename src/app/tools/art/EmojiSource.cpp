/*
 * Turns emoji text into a cropped RGBA picture through SDL_ttf. Render opens the font on first
 * use, checks the code points against it, draws the text, converts the surface to RGBA and crops
 * it to the visible pixels. The open font is kept for later calls and closed by the destructor.
 * CodePointsToUtf8 stands apart: it makes UTF-8 text, the form Render takes, from hex code points.
 */
#include "app/tools/art/EmojiSource.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <sstream>
#include <vector>

namespace DrelkGame::Art {

namespace {

// The size of the font's one bitmap strike; asking for it avoids the font's own poor scaling.
constexpr int StrikeSize = 109;

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes: 110 one, 1110 two,
        // 11110 three; other bytes from 0x80 up can not start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A stray or cut-off sequence becomes U+FFFD and decoding moves on by one byte, so the
        // loop always advances.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits, then adds six per continuation byte: E2 9D A4 gives
        // 2, then 0x9D, then 0x2764.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string Hex(uint32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", cp);
    return buffer;
}

}  // namespace

std::string CodePointsToUtf8(const std::string& hex) {
    std::istringstream in(hex);
    std::string word, out;
    while (in >> word) {
        if (word.size() > 2 && (word[0] == 'U' || word[0] == 'u') && word[1] == '+') word = word.substr(2);
        if (word.empty() || word.size() > 6 ||
            word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return {};
        const uint32_t cp = static_cast<uint32_t>(std::stoul(word, nullptr, 16));
        // Surrogates and values above 10FFFF have no UTF-8 form; one bad word empties the whole
        // result.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
        AppendUtf8(out, cp);
    }
    return out;
}

EmojiSource::EmojiSource(std::string fontPath) : m_Path(std::move(fontPath)) {}

EmojiSource::~EmojiSource() {
    if (m_Font) TTF_CloseFont(m_Font);
    if (m_Initialised) TTF_Quit();
}

bool EmojiSource::Open(std::string* error) {
    if (m_Font) return true;
    // Remembered apart from the font, so a retry after a failed open does not initialise the
    // library twice and the destructor's single TTF_Quit matches.
    if (!m_Initialised) {
        if (TTF_Init() != 0) {
            if (error) *error = std::string("font library: ") + TTF_GetError();
            return false;
        }
        m_Initialised = true;
    }
    m_Font = TTF_OpenFont(m_Path.c_str(), StrikeSize);
    if (!m_Font) {
        if (error) *error = "can not open " + m_Path + ": " + TTF_GetError();
        return false;
    }
    return true;
}

ArtImage EmojiSource::Render(const std::string& text, std::string* error) {
    if (!Open(error)) return {};
    if (text.empty()) {
        if (error) *error = "no emoji given";
        return {};
    }
    for (uint32_t cp : DecodeUtf8(text)) {
        // Joiners, variation selectors and tag characters only modify their neighbours; testing
        // them for a glyph could refuse a valid sequence such as 2764 FE0F.
        const bool joiner = cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || (cp >= 0xE0020 && cp <= 0xE007F);
        if (!joiner && !TTF_GlyphIsProvided32(m_Font, cp)) {
            if (error) *error = "the font has no picture for U+" + Hex(cp);
            return {};
        }
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(m_Font, text.c_str(), white);
    if (!surface) {
        if (error) *error = std::string("can not draw the emoji: ") + TTF_GetError();
        return {};
    }
    // FromRgba8 takes bytes in R, G, B, A order, so the surface is converted first whatever its
    // own format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        if (error) *error = std::string("can not convert the emoji: ") + SDL_GetError();
        return {};
    }
    ArtImage image =
        ArtImage::FromRgba8(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    int x, y, w, h;
    image.OpaqueBounds(x, y, w, h);
    // A font can provide a glyph that draws nothing; zero width means no visible pixel.
    if (w == 0) {
        if (error) *error = "the font has no picture for this emoji";
        return {};
    }
    return image.Cropped(x, y, w, h);
}

}  // namespace DrelkGame::Art
