#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <harfbuzz/hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Utf16.h"

namespace Engine {

namespace {

constexpr int kFirstAtlasSize = 256;
constexpr int kMaxAtlasSize = 2048;
constexpr int kPadding = 1;
// The first shelf holds the reserved spots: an opaque 3x3 block at (1,1) and a clear pixel at (6,2).
constexpr int kReservedWidth = 8, kReservedHeight = 5;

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

TTF_Font* OpenFace(const std::vector<uint8_t>& bytes, int size, long index) {
    return TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size, index);
}

FT_Library FreeType() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            Log::Error("fonts: the glyph rasteriser did not start; shaped text will not draw");
            return FT_Library(nullptr);
        }
        return l;
    }();
    return lib;
}

int RoundPixels(int32_t v26) {
    return int(std::floor((double(v26) + 32.0) / 64.0));
}

template <typename T>
void AppendBytes(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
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

Font::~Font() {
    DropShaping(false);
    for (auto& [k, h] : m_Handles)
        if (h) TTF_CloseFont(h);
}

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
        if (!fb) {
            Metrics m;
            m.ascent = TTF_FontAscent(h);
            m.descent = -TTF_FontDescent(h);
            m.lineHeight = TTF_FontLineSkip(h);
            m_Metrics[key] = m;
        }
    }
    m_Handles[key] = h;
    return h;
}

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
    for (auto it = m_Glyphs.begin(); it != m_Glyphs.end();) it = it->second.face ? m_Glyphs.erase(it) : ++it;
}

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
    f.bitmap = a && b && TTF_FontHeight(a) == TTF_FontHeight(b);
    f.strikeHeight = a ? TTF_FontHeight(a) : 0;
    if (a) TTF_CloseFont(a);
    if (b) TTF_CloseFont(b);
    if (f.bitmap && f.strikeHeight <= 0) return false;
    f.bytes = std::move(bytes);
    return true;
}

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
    if (face < 0 || FaceOf(previous) != face || (face > 0 && m_Fallbacks[size_t(face - 1)].bitmap)) return 0;
    TTF_Font* h = Handle(size, style, face);
    return h ? TTF_GetFontKerningSizeGlyphs32(h, previous, cp) : 0;
}

int Font::Ascent(int size, FontStyle style) {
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
        g.info.advance = size / 3;
    }
    if (g.info.maxX < g.info.minX) g.info.maxX = g.info.minX;
    if (g.info.maxY < g.info.minY) g.info.maxY = g.info.minY;
    Vector2 clear = clearUV();
    g.info.uvBottomLeft = g.info.uvBottomRight = g.info.uvTopRight = g.info.uvTopLeft = clear;
    return &m_Glyphs.emplace(key, g).first->second;
}

bool Font::GetGlyphMetrics(uint32_t cp, int size, FontStyle style, CharacterInfo& out) {
    Glyph* g = FindGlyph(cp, size, style);
    if (!g) return false;
    out = g->info;
    return true;
}

bool Font::GetCharacterInfo(uint32_t cp, CharacterInfo& out, int size, FontStyle style) {
    auto it = m_Glyphs.find(Key(cp, size, style));
    if (it == m_Glyphs.end()) return false;
    const Glyph& g = it->second;
    bool empty = g.info.glyphWidth() <= 0 || g.info.glyphHeight() <= 0;
    if (!empty && !g.inAtlas) return false;
    out = g.info;
    return true;
}

void Font::RequestCharactersInTexture(const std::string& utf8, int size, FontStyle style) {
    RequestCharactersInTexture(Utf8ToUtf16(utf8), size, style);
}

void Font::RequestCharactersInTexture(std::u16string_view chars, int size, FontStyle style) {
    const uint64_t now = ++m_UseClock;
    std::vector<Glyph*> need;
    for (size_t i = 0; i < chars.size();) {
        int n = 1;
        uint32_t cp = CodePointAt(chars, i, &n);
        i += size_t(n);
        if (cp < 0x20) continue;
        Glyph* g = FindGlyph(cp, size, style);
        if (g && g->info.glyphWidth() > 0 && g->info.glyphHeight() > 0) {
            g->lastUse = now;
            need.push_back(g);
        }
    }
    PlaceAll(need, now);
}

void Font::PlaceAll(const std::vector<Glyph*>& need, uint64_t now) {
    bool rebuilt = false;
    for (size_t k = 0; k < need.size(); ++k) {
        Glyph* g = need[k];
        if (g->inAtlas) continue;
        while (!Place(*g)) {
            int w = m_Atlas->width();
            bool wasEmpty = m_ShelfY == 0 && m_ShelfX == kReservedWidth;
            if (wasEmpty && w >= kMaxAtlasSize) {
                Log::Warning(Str("font '", m_Name, "': glyph ", g->info.index, " at size ", g->info.size,
                                 " does not fit the atlas"));
                break;
            }
            rebuilt = true;
            if (w < kMaxAtlasSize) {
                // Grow and re-place everything that was there.
                std::vector<Glyph*> old;
                for (auto& [key, other] : m_Glyphs)
                    if (other.inAtlas) old.push_back(&other);
                ResetAtlas(w * 2, w * 2);
                for (Glyph* o : old) {
                    o->inAtlas = false;
                    Place(*o);
                }
            } else {
                // Full at the largest size: start over with what this request needs, then keep
                // the glyphs asked for most recently while they fit, so the texts on screen do
                // not all come back for theirs (and fill it again) at once.
                std::vector<Glyph*> kept;
                for (auto& [key, other] : m_Glyphs) {
                    if (other.inAtlas && other.lastUse != now) kept.push_back(&other);
                    other.inAtlas = false;
                }
                std::sort(kept.begin(), kept.end(), [](const Glyph* a, const Glyph* b) {
                    return a->lastUse != b->lastUse ? a->lastUse > b->lastUse : a->info.index < b->info.index;
                });
                ResetAtlas(w, w);
                for (size_t j = 0; j < k; ++j) Place(*need[j]);
                // Half the atlas stays free for what comes next.
                const int64_t budget = int64_t(w) * w / 2;
                int64_t used = 0;
                for (Glyph* o : kept) {
                    used += int64_t(o->info.glyphWidth() + kPadding) * (o->info.glyphHeight() + kPadding);
                    if (used > budget || !Place(*o)) break;
                }
            }
        }
    }
    if (rebuilt && !m_InRebuild) {
        m_InRebuild = true;
        textureRebuilt.Invoke();
        m_InRebuild = false;
    }
}

void Font::ResetAtlas(int width, int height) {
    if (!m_Atlas) {
        m_Atlas = std::make_shared<Texture2D>(width, height);
        m_Atlas->SetName("font atlas " + m_Name);
    } else {
        m_Atlas->Resize(width, height);
        ++m_Generation;
    }
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x) m_Atlas->SetPixel(x, height - 1 - y, Color32{255, 255, 255, 255});
    m_ShelfX = kReservedWidth;
    m_ShelfY = 0;
    m_ShelfH = kReservedHeight;
}

Vector2 Font::clearUV() const {
    if (!m_Atlas || m_Atlas->width() == 0) return {};
    float w = float(m_Atlas->width()), h = float(m_Atlas->height());
    return {6.5f / w, (h - 2.5f) / h};
}

Vector2 Font::solidUV() const {
    if (!m_Atlas || m_Atlas->width() == 0) return {};
    float w = float(m_Atlas->width()), h = float(m_Atlas->height());
    return {2.5f / w, (h - 2.5f) / h};
}

bool Font::Pack(int w, int h, int& x, int& y) {
    int W = m_Atlas->width(), H = m_Atlas->height();
    int pw = w + kPadding, ph = h + kPadding;
    if (pw > W) return false;
    if (m_ShelfX + pw > W) {
        m_ShelfY += m_ShelfH;
        m_ShelfX = 0;
        m_ShelfH = 0;
    }
    if (m_ShelfY + ph > H) return false;
    x = m_ShelfX;
    y = m_ShelfY;
    m_ShelfX += pw;
    if (ph > m_ShelfH) m_ShelfH = ph;
    return true;
}

bool Font::Place(Glyph& g) {
    int w = g.info.glyphWidth(), h = g.info.glyphHeight();
    int x = 0, y = 0;
    if (!Pack(w, h, x, y)) return false;
    g.ax = x;
    g.ay = y;
    g.aw = w;
    g.ah = h;
    Rasterise(g);
    g.inAtlas = true;
    SetUVs(g);
    return true;
}

void Font::SetUVs(Glyph& g) const {
    float W = float(m_Atlas->width()), H = float(m_Atlas->height());
    float u0 = g.ax / W, u1 = (g.ax + g.aw) / W;
    float vTop = (H - g.ay) / H, vBottom = (H - g.ay - g.ah) / H;
    g.info.uvBottomLeft = {u0, vBottom};
    g.info.uvBottomRight = {u1, vBottom};
    g.info.uvTopRight = {u1, vTop};
    g.info.uvTopLeft = {u0, vTop};
}

void Font::Rasterise(Glyph& g) {
    if (!g.parts.empty()) {
        RasteriseParts(g);
        return;
    }
    TTF_Font* h = Handle(g.info.size, g.info.style, g.face);
    if (!h) return;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(h, g.info.index, SDL_Color{255, 255, 255, 255});
    if (!s) return;
    SDL_Surface* argb = s;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888)
        argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb && SDL_LockSurface(argb) == 0) {
        const int W = m_Atlas->width(), H = m_Atlas->height();
        auto& px = m_Atlas->mutablePixels();
        auto at = [&](int sx, int sy) -> uint32_t {
            if (sx < 0 || sy < 0 || sx >= argb->w || sy >= argb->h) return 0;
            return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                     sy * argb->pitch)[sx];
        };
        if (g.scale == 1.0f) {
            // The glyph's pen sits at column max(0, -minX) of the surface, its baseline at row ascent.
            int penX = g.info.minX < 0 ? -g.info.minX : 0;
            int top = TTF_FontAscent(h) - g.info.maxY;
            for (int r = 0; r < g.ah; ++r) {
                int ty = H - 1 - (g.ay + r);
                for (int c = 0; c < g.aw; ++c) {
                    auto a = static_cast<uint8_t>(at(penX + g.info.minX + c, top + r) >> 24);
                    px[size_t(ty) * W + size_t(g.ax + c)] = Color32{255, 255, 255, a};
                }
            }
        } else {
            // A colour strike, averaged down (alpha-weighted) into the glyph's box at the text's size.
            float inv = 1.0f / g.scale;
            int sMinX = 0, sMaxX = 0, sMinY = 0, sMaxY = 0, sAdv = 0;
            TTF_GlyphMetrics32(h, g.info.index, &sMinX, &sMaxX, &sMinY, &sMaxY, &sAdv);
            int penX = sMinX < 0 ? -sMinX : 0;
            int top = TTF_FontAscent(h) - sMaxY;
            for (int r = 0; r < g.ah; ++r) {
                int ty = H - 1 - (g.ay + r);
                int y0 = top + int(float(r) * inv), y1 = std::max(y0 + 1, top + int(float(r + 1) * inv));
                for (int c = 0; c < g.aw; ++c) {
                    int x0 = penX + sMinX + int(float(c) * inv);
                    int x1 = std::max(x0 + 1, penX + sMinX + int(float(c + 1) * inv));
                    uint64_t sr = 0, sg = 0, sb = 0, sa = 0, n = 0;
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x, ++n) {
                            uint32_t p = at(x, y), a = p >> 24;
                            sa += a, sr += ((p >> 16) & 255) * a, sg += ((p >> 8) & 255) * a,
                                sb += (p & 255) * a;
                        }
                    Color32 out{255, 255, 255, 0};
                    if (sa > 0)
                        out = Color32{uint8_t(sr / sa), uint8_t(sg / sa), uint8_t(sb / sa), uint8_t(sa / n)};
                    px[size_t(ty) * W + size_t(g.ax + c)] = out;
                }
            }
        }
        SDL_UnlockSurface(argb);
    }
    if (argb && argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
}

bool Font::NeedsShaping(uint32_t cp) {
    if (cp < 0x300) return false;
    // Hebrew to the Indic scripts, Thai and Lao, Tibetan, Myanmar, Khmer: letters that join, reorder
    // or carry marks placed by the face.
    if ((cp >= 0x0590 && cp <= 0x0DFF) || (cp >= 0x0E00 && cp <= 0x109F) || (cp >= 0x1780 && cp <= 0x17FF))
        return true;
    hb_unicode_general_category_t c = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return c == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           c == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || c == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

int Font::ShapingFace(uint32_t cp) {
    int face = FaceOf(cp);
    if (face < 0 || (face > 0 && m_Fallbacks[size_t(face - 1)].bitmap)) return -1;
    return face;
}

Font::Shaper* Font::ShaperFor(int face, int size, FontStyle style) {
    if (size < kMinSize || size > kMaxSize || face < 0 || face > int(m_Fallbacks.size())) return nullptr;
    uint64_t key = uint64_t(size) | (uint64_t(style) << 16) | (uint64_t(face) << 24);
    auto it = m_Shapers.find(key);
    if (it != m_Shapers.end()) return it->second.hb ? &it->second : nullptr;
    Shaper& sh = m_Shapers[key];
    std::shared_ptr<std::vector<uint8_t>> bytes;
    long index = 0;
    if (face == 0) {
        const Face& f = m_Faces[size_t(style)];
        bytes = f.bytes;
        sh.bold = f.synthBold;
        sh.italic = f.synthItalic;
    } else {
        FallbackFace& f = m_Fallbacks[size_t(face - 1)];
        if (!LoadFallback(f) || f.bitmap) return nullptr;
        bytes = f.bytes;
        index = f.index;
        sh.bold = int(style) & 1;
        sh.italic = int(style) & 2;
    }
    FT_Library lib = FreeType();
    FT_Face ft = nullptr;
    if (!bytes || !lib ||
        FT_New_Memory_Face(lib, bytes->data(), FT_Long(bytes->size()), FT_Long(index), &ft) != 0 ||
        FT_Set_Pixel_Sizes(ft, 0, FT_UInt(size)) != 0) {
        if (ft) FT_Done_Face(ft);
        Log::Warning(Str("font '", m_Name, "': cannot shape with face ", face, " at size ", size));
        return nullptr;
    }
    // The shaper reads the same bytes; it holds them for as long as it lives.
    auto* hold = new std::shared_ptr<std::vector<uint8_t>>(bytes);
    hb_blob_t* blob = hb_blob_create(
        reinterpret_cast<const char*>(bytes->data()), unsigned(bytes->size()), HB_MEMORY_MODE_READONLY, hold,
        [](void* p) { delete static_cast<std::shared_ptr<std::vector<uint8_t>>*>(p); });
    hb_face_t* hbFace = hb_face_create(blob, unsigned(index));
    sh.hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    // Positions come out in 64ths of a pixel.
    hb_font_set_scale(sh.hb, size * 64, size * 64);
    hb_font_set_ppem(sh.hb, unsigned(size), unsigned(size));
    sh.ft = ft;
    return &sh;
}

void Font::DropShaping(bool fallbacksOnly) {
    for (auto it = m_Shapers.begin(); it != m_Shapers.end();) {
        if (fallbacksOnly && (it->first >> 24) == 0) {
            ++it;
            continue;
        }
        if (it->second.hb) hb_font_destroy(it->second.hb);
        if (it->second.ft) FT_Done_Face(it->second.ft);
        it = m_Shapers.erase(it);
    }
    // Every image goes with its ids. Ids are never reused, so a layout that still holds a dropped
    // one draws nothing until it is laid out again.
    for (auto it = m_Glyphs.begin(); it != m_Glyphs.end();)
        it = !it->second.parts.empty() ? m_Glyphs.erase(it) : ++it;
    m_ImageIds.clear();
    m_Shaped.clear();
}

namespace {

// Loads one glyph of a cluster into the face's slot as an outline, moved to its place in the
// cluster and made bold or slanted as the style asks. Light hinting snaps it vertically only, so it
// keeps the shaper's horizontal placement.
FT_Outline* LoadPart(FT_Face ft, uint32_t glyph, int32_t x, int32_t y, bool bold, bool italic) {
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    if (ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    FT_Outline* o = &ft->glyph->outline;
    if (bold) {
        FT_Pos strength = FT_MulFix(ft->units_per_EM, ft->size->metrics.y_scale) / 24;
        FT_Outline_EmboldenXY(o, strength, strength);
    }
    FT_Outline_Translate(o, x, y);
    if (italic) {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
        FT_Outline_Transform(o, &shear);
    }
    return o;
}

}  // namespace

uint32_t Font::ImageFor(int face, int size, FontStyle style, const std::vector<Part>& parts,
                        CharacterInfo& info) {
    std::string key;
    AppendBytes(key, face);
    AppendBytes(key, size);
    AppendBytes(key, style);
    for (const Part& p : parts) {
        AppendBytes(key, p.glyph);
        AppendBytes(key, p.x);
        AppendBytes(key, p.y);
    }
    auto it = m_ImageIds.find(key);
    if (it != m_ImageIds.end()) {
        info = m_Glyphs[ImageKey(it->second)].info;
        return it->second;
    }
    Shaper* sh = ShaperFor(face, size, style);
    if (!sh) return 0;
    FT_BBox box{0, 0, 0, 0};
    bool any = false;
    for (const Part& p : parts) {
        FT_Outline* o = LoadPart(sh->ft, p.glyph, p.x, p.y, sh->bold, sh->italic);
        if (!o || o->n_points == 0) continue;
        FT_BBox b;
        FT_Outline_Get_CBox(o, &b);
        if (!any) {
            box = b;
            any = true;
        } else {
            box.xMin = std::min(box.xMin, b.xMin), box.yMin = std::min(box.yMin, b.yMin);
            box.xMax = std::max(box.xMax, b.xMax), box.yMax = std::max(box.yMax, b.yMax);
        }
    }
    Glyph g;
    g.info.index = m_NextImage++;
    g.info.size = size;
    g.info.style = style;
    if (any) {
        g.info.minX = int(std::floor(double(box.xMin) / 64.0));
        g.info.minY = int(std::floor(double(box.yMin) / 64.0));
        g.info.maxX = int(std::ceil(double(box.xMax) / 64.0));
        g.info.maxY = int(std::ceil(double(box.yMax) / 64.0));
    }
    g.face = face;
    g.parts = parts;
    Vector2 clear = clearUV();
    g.info.uvBottomLeft = g.info.uvBottomRight = g.info.uvTopRight = g.info.uvTopLeft = clear;
    info = g.info;
    m_ImageIds.emplace(std::move(key), g.info.index);
    m_Glyphs.emplace(ImageKey(g.info.index), std::move(g));
    return info.index;
}

bool Font::Shape(std::u16string_view run, int face, int size, FontStyle style,
                 std::vector<ShapedCluster>& out) {
    out.clear();
    if (run.empty()) return true;
    std::string key;
    AppendBytes(key, face);
    AppendBytes(key, size);
    AppendBytes(key, style);
    key.append(reinterpret_cast<const char*>(run.data()), run.size() * sizeof(char16_t));
    if (auto it = m_Shaped.find(key); it != m_Shaped.end()) {
        out = it->second;
        return true;
    }
    Shaper* sh = ShaperFor(face, size, style);
    if (!sh) return false;
    struct Buffer {
        hb_buffer_t* b = hb_buffer_create();
        ~Buffer() { hb_buffer_destroy(b); }
    };
    thread_local Buffer reused;
    hb_buffer_t* buffer = reused.b;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(run.data()), int(run.size()), 0,
                        int(run.size()));
    // Lines run left to right; the script and language come from the text.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE);
    hb_shape(sh->hb, buffer, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Synthesised bold widens each spacing glyph as FreeType's emboldening does.
    const int32_t boldExtra =
        sh->bold ? int32_t(FT_MulFix(sh->ft->units_per_EM, sh->ft->size->metrics.y_scale) / 24) : 0;
    int32_t pen = 0;
    std::vector<Part> parts;
    for (unsigned g = 0; g < n;) {
        unsigned cluster = infos[g].cluster, end = g;
        while (end < n && infos[end].cluster == cluster) ++end;
        unsigned next = end < n ? infos[end].cluster : unsigned(run.size());
        // Clusters come in text order left to right; anything else is not a run this layout can take.
        if (next <= cluster || next > run.size() ||
            (!out.empty() && cluster != unsigned(out.back().start + out.back().length))) {
            out.clear();
            return false;
        }
        const int32_t start = pen;
        parts.clear();
        for (unsigned k = g; k < end; ++k) {
            // Vertical offsets snap to whole pixels so marks stay as crisp as the hinted glyphs.
            parts.push_back(
                {infos[k].codepoint, pen - start + pos[k].x_offset, RoundPixels(pos[k].y_offset) * 64});
            pen += pos[k].x_advance + (pos[k].x_advance != 0 ? boldExtra : 0);
        }
        ShapedCluster c;
        c.start = int(cluster);
        c.length = int(next - cluster);
        c.info.index = ImageFor(face, size, style, parts, c.info);
        c.info.advance = RoundPixels(pen) - RoundPixels(start);
        out.push_back(c);
        g = end;
    }
    if (out.empty() || out.front().start != 0) {
        // A run whose first units gave no glyph (none seen in practice): the first cluster takes them.
        if (out.empty()) return false;
        out.front().length += out.front().start;
        out.front().start = 0;
    }
    if (m_Shaped.size() > 4096) m_Shaped.clear();
    m_Shaped.emplace(std::move(key), out);
    return true;
}

void Font::RequestImagesInTexture(const std::vector<uint32_t>& images) {
    const uint64_t now = ++m_UseClock;
    std::vector<Glyph*> need;
    for (uint32_t id : images) {
        auto it = m_Glyphs.find(ImageKey(id));
        if (it == m_Glyphs.end()) continue;
        Glyph& g = it->second;
        if (g.info.glyphWidth() > 0 && g.info.glyphHeight() > 0) {
            g.lastUse = now;
            need.push_back(&g);
        }
    }
    PlaceAll(need, now);
}

bool Font::GetImageInfo(uint32_t image, CharacterInfo& out) {
    auto it = m_Glyphs.find(ImageKey(image));
    if (it == m_Glyphs.end()) return false;
    const Glyph& g = it->second;
    bool empty = g.info.glyphWidth() <= 0 || g.info.glyphHeight() <= 0;
    if (!empty && !g.inAtlas) return false;
    out = g.info;
    return true;
}

void Font::RasteriseParts(Glyph& g) {
    const int W = m_Atlas->width(), H = m_Atlas->height();
    auto& px = m_Atlas->mutablePixels();
    for (int r = 0; r < g.ah; ++r)
        for (int c = 0; c < g.aw; ++c)
            px[size_t(H - 1 - (g.ay + r)) * W + size_t(g.ax + c)] = Color32{255, 255, 255, 0};
    Shaper* sh = ShaperFor(g.face, g.info.size, g.info.style);
    if (!sh) return;
    for (const Part& p : g.parts) {
        if (!LoadPart(sh->ft, p.glyph, p.x, p.y, sh->bold, sh->italic)) continue;
        if (FT_Render_Glyph(sh->ft->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
        const FT_Bitmap& bm = sh->ft->glyph->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
        // Bitmap columns and rows measured from the image's left edge and top row.
        const int left = sh->ft->glyph->bitmap_left - g.info.minX,
                  top = g.info.maxY - sh->ft->glyph->bitmap_top;
        for (int r = 0; r < int(bm.rows); ++r) {
            int y = top + r;
            if (y < 0 || y >= g.ah) continue;
            const uint8_t* row = bm.buffer + ptrdiff_t(r) * bm.pitch;
            for (int c = 0; c < int(bm.width); ++c) {
                int x = left + c;
                if (x < 0 || x >= g.aw || row[c] == 0) continue;
                Color32& out = px[size_t(H - 1 - (g.ay + y)) * W + size_t(g.ax + x)];
                out.a = std::max(out.a, row[c]);  // glyphs of one cluster that touch keep the darker
            }
        }
    }
}

}  // namespace Engine
