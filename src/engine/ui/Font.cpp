/*
 * Reads font files into memory, decides which face draws a code point and hands layout its
 * metrics. LoadFaces keeps the file bytes in m_Faces; FaceOf picks a face, where 0 is the font
 * itself and n is fallback n - 1. FindGlyph joins these: it takes the face from FaceOf and an open
 * TTF_Font from Handle, and keeps the result in m_Glyphs, the table the atlas code draws from.
 * Opened handles and face choices are cached, failures included, so SetFallbacks closes the
 * handles and clears the choices made from the old list.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"

// Loading a font's faces and its fallbacks, and the glyph metrics layout asks for; the atlas is
// in FontAtlas.cpp, shaped runs in FontShaping.cpp.

namespace Engine {

namespace {

bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(Str("fonts: the TrueType library did not start: ", TTF_GetError()));
        return false;
    }();
    return ok;
}

std::shared_ptr<std::vector<uint8_t>> ReadFile(const std::string& path) {
    // Read whole: fonts are megabytes, and a byte-at-a-time read cost the boot milliseconds.
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (!ReadFileBytes(path, *bytes) || bytes->empty()) return nullptr;
    return bytes;
}

// Fallback files are large (the CJK collection is 19 MB): read once, shared by every font.
std::shared_ptr<std::vector<uint8_t>> SharedFile(const std::string& path) {
    // Weak entries let a file go with the last font that uses it; the next request finds the entry
    // expired and reads the file again.
    static std::map<std::string, std::weak_ptr<std::vector<uint8_t>>> files;
    if (auto kept = files[path].lock()) return kept;
    auto bytes = ReadFile(path);
    if (bytes) files[path] = bytes;
    return bytes;
}

// Pictographs that read as emoji: the supplementary symbol blocks and the dingbat and symbol
// blocks whose characters phones show in colour.
bool IsEmojiCodePoint(uint32_t cp) {
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || cp == 0x2B50 || cp == 0x2B55;
}

// SDL_RWFromConstMem does not copy, so the vector must stay alive and unchanged until the returned
// handle is closed. The 1 hands the stream to SDL_ttf, which closes it with the font.
TTF_Font* OpenFace(const std::vector<uint8_t>& bytes, int size, long index) {
    return TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size, index);
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& name, const std::string& path) {
    return LoadFaces(name, {path, "", "", ""});
}

std::shared_ptr<Font> Font::LoadFaces(const std::string& name, const std::array<std::string, 4>& paths) {
    if (!EnsureTtf()) return nullptr;
    std::shared_ptr<Font> font(new Font());
    font->m_Name = name;
    for (int i = 0; i < 4; ++i) {
        if (paths[i].empty()) continue;
        auto bytes = ReadFile(paths[i]);
        if (!bytes) {
            Log::Warning(Str("font '", name, "': cannot read ", paths[i]));
            continue;
        }
        // Check the file opens as a font before keeping it.
        TTF_Font* probe = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, 12);
        if (!probe) {
            Log::Warning(Str("font '", name, "': ", paths[i], " is not a font (", TTF_GetError(), ")"));
            continue;
        }
        TTF_CloseFont(probe);
        font->m_Faces[size_t(i)].bytes = std::move(bytes);
        font->m_Faces[size_t(i)].path = paths[i];
    }
    if (!font->m_Faces[0].bytes) {
        Log::Error(Str("font '", name, "': no readable normal face"));
        return nullptr;
    }
    for (int i = 1; i < 4; ++i) {
        Face& f = font->m_Faces[size_t(i)];
        if (f.bytes) continue;
        // A missing style is drawn from the nearest face we have, made bold or slanted.
        bool wantBold = i & 1, wantItalic = i & 2;
        if (i == 3 && font->m_Faces[1].bytes) {
            f.bytes = font->m_Faces[1].bytes;
            f.synthItalic = true;
        } else if (i == 3 && font->m_Faces[2].bytes) {
            f.bytes = font->m_Faces[2].bytes;
            f.synthBold = true;
        } else {
            f.bytes = font->m_Faces[0].bytes;
            f.synthBold = wantBold;
            f.synthItalic = wantItalic;
        }
    }
    font->ResetAtlas(kFirstAtlasSize, kFirstAtlasSize);
    return font;
}

// Handles read from the bytes in m_Faces and m_Fallbacks, which are members and so outlive this
// body. A null entry is a face that failed to open.
Font::~Font() {
    DropShaping(false);
    for (auto& [k, h] : m_Handles)
        if (h) TTF_CloseFont(h);
}

// Returns the open font for a size, style and face, opening it on first use. The key holds size in
// bits 0-15, style from bit 16 and face from bit 24: size 24, Bold, face 2 gives 0x02010018. For a
// fallback, LoadFallback must have run first, or a null result is cached.
TTF_Font* Font::Handle(int size, FontStyle style, int face) {
    if (size < kMinSize || size > kMaxSize) return nullptr;
    FallbackFace* fb = face > 0 ? &m_Fallbacks[size_t(face - 1)] : nullptr;
    if (fb && fb->bitmap) size = 1, style = FontStyle::Normal;  // one strike, scaled when drawn
    uint64_t key = uint64_t(size) | (uint64_t(style) << 16) | (uint64_t(face) << 24);
    auto it = m_Handles.find(key);
    if (it != m_Handles.end()) return it->second;
    const std::vector<uint8_t>* bytes = nullptr;
    long index = 0;
    bool bold = false, italic = false;
    if (fb) {
        bytes = fb->bytes.get();
        index = fb->index;
        bold = !fb->bitmap && (int(style) & 1);
        italic = !fb->bitmap && (int(style) & 2);
    } else {
        const Face& f = m_Faces[size_t(style)];
        bytes = f.bytes.get();
        bold = f.synthBold;
        italic = f.synthItalic;
    }
    // A bitmap face's "size" picks its strike: the first.
    TTF_Font* h = bytes ? OpenFace(*bytes, fb && fb->bitmap ? 0 : size, index) : nullptr;
    if (!h) {
        Log::Warning(Str("font '", m_Name, "': cannot open at size ", size, ": ", TTF_GetError()));
    } else {
        TTF_SetFontKerning(h, 0);  // kerning is applied by the layout, pair by pair
        int st = TTF_STYLE_NORMAL;
        if (bold) st |= TTF_STYLE_BOLD;
        if (italic) st |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(h, st);
        // Keys of the font's own faces have no face bits, so Ascent, Descent and LineHeight can
        // rebuild them from size and style.
        if (!fb) {
            Metrics m;
            m.ascent = TTF_FontAscent(h);
            m.descent = -TTF_FontDescent(h);
            m.lineHeight = TTF_FontLineSkip(h);
            m_Metrics[key] = m;
        }
    }
    // A null is stored too, so a face that will not open is logged once per key and not retried.
    m_Handles[key] = h;
    return h;
}

// Handles of the old faces close first, since clear() may free the bytes they read from. Files of
// the new list are not read until LoadFallback asks for them.
void Font::SetFallbacks(const std::vector<Fallback>& fallbacks) {
    for (auto it = m_Handles.begin(); it != m_Handles.end();) {
        if ((it->first >> 24) != 0) {
            if (it->second) TTF_CloseFont(it->second);
            it = m_Handles.erase(it);
        } else {
            ++it;
        }
    }
    DropShaping(true);
    m_Fallbacks.clear();
    for (auto& f : fallbacks) m_Fallbacks.push_back({f, nullptr, 0, false, false, 0});
    m_FaceOf.clear();
    // Glyphs drawn from a fallback go, as their face number now points into another list. Their
    // boxes in the atlas stay taken until its next reset.
    for (auto it = m_Glyphs.begin(); it != m_Glyphs.end();) it = it->second.face ? m_Glyphs.erase(it) : ++it;
}

// Examines a fallback once; `tried` makes later calls repeat the first result. f.bytes is set
// last, so a face that is turned down keeps null bytes and stays skipped.
bool Font::LoadFallback(FallbackFace& f) {
    if (f.tried) return f.bytes != nullptr;
    f.tried = true;
    auto bytes = SharedFile(f.wanted.path);
    TTF_Font* probe = bytes ? OpenFace(*bytes, 16, 0) : nullptr;
    if (!probe) {
        Log::Warning(Str("font '", m_Name, "': fallback ", f.wanted.path, " cannot be read; skipped"));
        return false;
    }
    long faces = TTF_FontFaces(probe);
    TTF_CloseFont(probe);
    f.index = 0;
    // An empty family skips the search, and no match leaves index 0. The match is by substring, so
    // "Sans" accepts "Sans Mono".
    for (long i = 0; i < faces && !f.wanted.family.empty(); ++i) {
        TTF_Font* h = OpenFace(*bytes, 16, i);
        const char* family = h ? TTF_FontFaceFamilyName(h) : nullptr;
        bool match = family && std::string(family).find(f.wanted.family) != std::string::npos;
        if (h) TTF_CloseFont(h);
        if (match) {
            f.index = i;
            break;
        }
    }
    // A face whose height does not follow the size asked for has fixed strikes (colour emoji).
    TTF_Font* a = OpenFace(*bytes, 16, f.index);
    TTF_Font* b = OpenFace(*bytes, 64, f.index);
    // An outline face is about four times taller at 64 than at 16; equal heights mean the size was
    // ignored.
    f.bitmap = a && b && TTF_FontHeight(a) == TTF_FontHeight(b);
    f.strikeHeight = a ? TTF_FontHeight(a) : 0;
    if (a) TTF_CloseFont(a);
    if (b) TTF_CloseFont(b);
    // FindGlyph divides by strikeHeight, so zero has to be refused here.
    if (f.bitmap && f.strikeHeight <= 0) return false;
    f.bytes = std::move(bytes);
    return true;
}

// Asks in three steps and keeps the answer, -1 included: colour fallbacks for emoji, the font's
// own normal face, then the fallbacks in order. Coverage does not depend on size, so 16 stands for
// all sizes. With an outline fallback first and a colour one second, U+2764 gets face 2 if the
// second has it, even when the normal face has it too.
int Font::FaceOf(uint32_t cp) {
    auto it = m_FaceOf.find(cp);
    if (it != m_FaceOf.end()) return it->second;
    int face = -1;
    // Emoji draw from a colour face when there is one, even where the font has a plain outline.
    if (IsEmojiCodePoint(cp))
        for (size_t i = 0; face < 0 && i < m_Fallbacks.size(); ++i) {
            if (!LoadFallback(m_Fallbacks[i]) || !m_Fallbacks[i].bitmap) continue;
            TTF_Font* h = Handle(16, FontStyle::Normal, int(i) + 1);
            if (h && TTF_GlyphIsProvided32(h, cp)) face = int(i) + 1;
        }
    if (TTF_Font* h = Handle(16, FontStyle::Normal); face < 0 && h && TTF_GlyphIsProvided32(h, cp)) face = 0;
    for (size_t i = 0; face < 0 && i < m_Fallbacks.size(); ++i) {
        if (!LoadFallback(m_Fallbacks[i])) continue;
        TTF_Font* h = Handle(16, FontStyle::Normal, int(i) + 1);
        if (h && TTF_GlyphIsProvided32(h, cp)) face = int(i) + 1;
    }
    m_FaceOf[cp] = face;
    return face;
}

std::string Font::FaceFileFor(uint32_t cp) {
    int face = FaceOf(cp);
    if (face < 0) return "";
    return face == 0 ? m_Faces[0].path : m_Fallbacks[size_t(face - 1)].wanted.path;
}

int Font::Kerning(uint32_t previous, uint32_t cp, int size, FontStyle style) {
    int face = FaceOf(cp);
    // A bitmap face is opened at its strike, so a distance read from it would not be in the text's
    // pixels.
    if (face < 0 || FaceOf(previous) != face || (face > 0 && m_Fallbacks[size_t(face - 1)].bitmap)) return 0;
    TTF_Font* h = Handle(size, style, face);
    return h ? TTF_GetFontKerningSizeGlyphs32(h, previous, cp) : 0;
}

int Font::Ascent(int size, FontStyle style) {
    // Handle fills m_Metrics when it opens the face, so it has to run before the lookup.
    if (!Handle(size, style)) return 0;
    return m_Metrics[uint64_t(size) | (uint64_t(style) << 16)].ascent;
}

int Font::Descent(int size, FontStyle style) {
    if (!Handle(size, style)) return 0;
    return m_Metrics[uint64_t(size) | (uint64_t(style) << 16)].descent;
}

int Font::LineHeight(int size, FontStyle style) {
    if (!Handle(size, style)) return 0;
    return m_Metrics[uint64_t(size) | (uint64_t(style) << 16)].lineHeight;
}

bool Font::HasCharacter(uint32_t codePoint) {
    return FaceOf(codePoint) >= 0;
}

// Finds or builds a glyph's metrics entry without drawing it. The pointer stays valid while other
// glyphs are added, because unordered_map does not move its elements, and the request functions
// rely on that when they collect pointers. Erasing the entry, as SetFallbacks may, ends it.
Font::Glyph* Font::FindGlyph(uint32_t cp, int size, FontStyle style) {
    uint64_t key = Key(cp, size, style);
    auto it = m_Glyphs.find(key);
    if (it != m_Glyphs.end()) return &it->second;
    if (size < kMinSize || size > kMaxSize) return nullptr;
    int face = std::max(0, FaceOf(cp));  // none has it: the font's own missing-glyph box
    TTF_Font* h = Handle(size, style, face);
    if (!h) return nullptr;
    Glyph g;
    g.info.index = cp;
    g.info.size = size;
    g.info.style = style;
    g.face = face;
    const FallbackFace* fb = face > 0 ? &m_Fallbacks[size_t(face - 1)] : nullptr;
    bool metricsOk = TTF_GlyphMetrics32(h, cp, &g.info.minX, &g.info.maxX, &g.info.minY, &g.info.maxY,
                                        &g.info.advance) == 0;
    if (metricsOk && fb && fb->bitmap) {
        // Drawn at its strike, scaled so its height is the text's size.
        g.scale = float(size) / float(fb->strikeHeight);
        g.info.color = true;
        auto sc = [&](int v) { return int(std::lround(float(v) * g.scale)); };
        g.info.minX = sc(g.info.minX), g.info.maxX = sc(g.info.maxX);
        g.info.minY = sc(g.info.minY), g.info.maxY = sc(g.info.maxY);
        g.info.advance = sc(g.info.advance);
    }
    if (!metricsOk) {
        // Not even a missing-glyph box: treat as an empty glyph one space wide.
        g.info.minX = g.info.maxX = g.info.minY = g.info.maxY = 0;
        // Size 20 advances 6 pixels. The zero box keeps the glyph out of atlas requests.
        g.info.advance = size / 3;
    }
    if (g.info.maxX < g.info.minX) g.info.maxX = g.info.minX;
    if (g.info.maxY < g.info.minY) g.info.maxY = g.info.minY;
    Vector2 clear = clearUV();
    g.info.uvBottomLeft = g.info.uvBottomRight = g.info.uvTopRight = g.info.uvTopLeft = clear;
    return &m_Glyphs.emplace(key, g).first->second;
}

// Leaves `out` untouched on failure. The glyph is neither placed nor marked as used, so its UVs
// may still be the placeholders from FindGlyph.
bool Font::GetGlyphMetrics(uint32_t cp, int size, FontStyle style, CharacterInfo& out) {
    Glyph* g = FindGlyph(cp, size, style);
    if (!g) return false;
    out = g->info;
    return true;
}

}  // namespace Engine
