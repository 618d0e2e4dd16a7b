/*
 * Draws glyphs into one texture on request and hands out their UVs. The request functions stamp
 * glyphs that have ink with a new m_UseClock value and pass them to PlaceAll, which calls Place:
 * Pack finds a box on the current shelf, Rasterise fills it and SetUVs records where it is. When
 * there is no room, PlaceAll doubles the atlas or, at the largest size, starts it over, and
 * textureRebuilt fires after the placing is done. AtlasInfo just reads the result, so a glyph must
 * be requested before its UVs are asked for.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Utf16.h"

// The glyph atlas: glyphs drawn into it on request, packed on shelves, grown and re-packed when full.

namespace Engine {

namespace {

constexpr int kMaxAtlasSize = 2048;
constexpr int kPadding = 1;
// The first shelf holds the reserved spots: an opaque 3x3 block at (1,1) and a clear pixel at (6,2).
constexpr int kReservedWidth = 8, kReservedHeight = 5;

}  // namespace

// An empty glyph such as a space succeeds without a place in the atlas. One with ink fails until
// Place has run, and `out` is then left untouched.
bool Font::AtlasInfo(uint64_t key, CharacterInfo& out) const {
    auto it = m_Glyphs.find(key);
    if (it == m_Glyphs.end()) return false;
    const Glyph& g = it->second;
    bool empty = g.info.glyphWidth() <= 0 || g.info.glyphHeight() <= 0;
    if (!empty && !g.inAtlas) return false;
    out = g.info;
    return true;
}

bool Font::GetCharacterInfo(uint32_t cp, CharacterInfo& out, int size, FontStyle style) {
    return AtlasInfo(Key(cp, size, style), out);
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
        // This also passes over a glyph listed twice in one request, once its first mention is
        // placed.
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
                    // Cleared first, so a glyph that finds no room is not reported with its old
                    // UVs.
                    o->inAtlas = false;
                    Place(*o);
                }
            } else {
                // Full at the largest size: start over with what this request needs, then keep
                // the glyphs asked for most recently while they fit, so the texts on screen do
                // not all come back for theirs (and fill it again) at once.
                std::vector<Glyph*> kept;
                for (auto& [key, other] : m_Glyphs) {
                    // lastUse equal to now marks this request's own glyphs: those before k are
                    // placed again below, the later ones when the loop reaches them. The flag has
                    // to be read before the next line clears it.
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
                    // Area is counted with padding: a 20x24 glyph takes 21 * 25 = 525 of the
                    // 2,097,152 pixels allowed at 2048. The list runs from newest to oldest, so
                    // stopping early drops the oldest.
                    used += int64_t(o->info.glyphWidth() + kPadding) * (o->info.glyphHeight() + kPadding);
                    if (used > budget || !Place(*o)) break;
                }
            }
        }
    }
    // Fires once, after the placing loop. A listener may request glyphs and cause another re-pack;
    // the flag stops that inner one from firing again, though m_Generation still moves.
    if (rebuilt && !m_InRebuild) {
        m_InRebuild = true;
        textureRebuilt.Invoke();
        m_InRebuild = false;
    }
}

// Sizes the texture, draws the reserved block and starts the first shelf beyond it. m_Glyphs is
// not touched, so the caller has to clear inAtlas and place again what should survive. The first
// call creates the texture and leaves m_Generation alone.
void Font::ResetAtlas(int width, int height) {
    if (!m_Atlas) {
        m_Atlas = std::make_shared<Texture2D>(width, height);
        m_Atlas->SetName("font atlas " + m_Name);
    } else {
        m_Atlas->Resize(width, height);
        ++m_Generation;
    }
    // Atlas rows count from the top but texture rows from the bottom: at height 256, rows 1 to 3
    // are y 254 to 252.
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x) m_Atlas->SetPixel(x, height - 1 - y, Color32{255, 255, 255, 255});
    m_ShelfX = kReservedWidth;
    m_ShelfY = 0;
    m_ShelfH = kReservedHeight;
}

// Aims at the centre of column 6, row 2 from the top. The opaque block ends at column 3 and glyphs
// on the first shelf start at 8, so filtering finds no ink there.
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

// Takes the next spot on the current shelf, or opens a shelf below when the row is full. On a new
// 256 atlas a 20x24 glyph lands at (8,0), moving m_ShelfX to 29 and raising the shelf from 5 to
// 25. The last shelf can grow because nothing lies below it yet.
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
    // Rasterise writes at ax, ay, so the box must be set before this call.
    Rasterise(g);
    g.inAtlas = true;
    SetUVs(g);
    return true;
}

// In a 256 atlas a 20x24 box at (8,0) gives u 0.03125 to 0.109375 and v 0.90625 to 1. The values
// hold for the present atlas size, so a resize means setting them again.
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
    // The pixels are read below as whole 32-bit values with alpha in the top byte, which needs
    // this format.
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
            // With minX -2 the pen is at column 2 and copying starts at column 0; with minX 3 it
            // starts at column 3. An ascent of 18 and a maxY of 14 start it at row 4.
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
                // At scale 0.25 a target pixel covers 4x4 source pixels. The max keeps at least
                // one row when the strike is enlarged, and x1 does the same for columns.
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
                    // Weighting by alpha keeps transparent pixels from darkening edges: one opaque
                    // red pixel among three clear ones gives full red at alpha 255 / 4 = 63.
                    Color32 out{255, 255, 255, 0};
                    if (sa > 0)
                        out = Color32{uint8_t(sr / sa), uint8_t(sg / sa), uint8_t(sb / sa), uint8_t(sa / n)};
                    px[size_t(ty) * W + size_t(g.ax + c)] = out;
                }
            }
        }
        SDL_UnlockSurface(argb);
    }
    // argb is s itself when no conversion was needed, and must then be freed just once.
    if (argb && argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
}

void Font::RequestImagesInTexture(const std::vector<uint32_t>& images) {
    const uint64_t now = ++m_UseClock;
    std::vector<Glyph*> need;
    for (uint32_t id : images) {
        auto it = m_Glyphs.find(ImageKey(id));
        // Unknown ids are skipped, since an id alone does not say which glyphs make up the image,
        // while FindGlyph can build a character from its code point.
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
    return AtlasInfo(ImageKey(image), out);
}

}  // namespace Engine
