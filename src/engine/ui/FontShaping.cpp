#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <harfbuzz/hb.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

// Shaped runs: the face's own rules pick and place a cluster's glyphs, drawn as one image.

namespace Engine {

namespace {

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
