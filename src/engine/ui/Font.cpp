#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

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
    bool rebuilt = false;
    for (size_t k = 0; k < need.size(); ++k) {
        Glyph* g = need[k];
        if (g->inAtlas) continue;
        while (!Place(*g)) {
            int w = m_Atlas->width();
            bool wasEmpty = m_ShelfY == 0 && m_ShelfX == kReservedWidth;
            if (wasEmpty && w >= kMaxAtlasSize) {
                Log::Warning(Str("font '", m_Name, "': glyph ", g->info.index, " at size ", size,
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

}  // namespace Engine
