#pragma once
// A TrueType font at any pixel size and style: glyph metrics for layout (cached, no rasterising) and
// a glyph atlas texture (white glyphs in the alpha channel) that glyphs are drawn into on request, so
// texts draw as textured quads. Sizes are in pixels (one point is one pixel). The atlas starts small
// and grows to its largest size; full at that size, it is re-packed with the glyphs asked for most
// recently (the rest are drawn again when asked for). Each re-pack fires textureRebuilt, and meshes
// built with older UVs must be rebuilt (texts listen for it). Main thread only.
//
// Most text is drawn code point by code point. Runs of a script whose letters change with their
// neighbours (Thai marks stacked on their consonant, combining accents) are shaped instead: the
// face's own rules pick and place the glyphs, and each cluster (a base and its marks) goes into the
// atlas as one image drawn by glyph index.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Action.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

struct _TTF_Font;
struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph at one size and style. Boxes are in pixels relative to the pen position on the
// baseline, y up; UVs are set once the glyph is in the atlas.
struct CharacterInfo {
    uint32_t index = 0;  // code point (a shaped cluster: its image id)
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool color = false;  // a colour glyph (emoji): its atlas pixels carry their own colours
    Vector2 uvBottomLeft, uvBottomRight, uvTopRight, uvTopLeft;
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

class Font {
  public:
    // One file for every style (bold and italic are synthesised), or a file per style
    // (normal, bold, italic, bold-italic; empty entries are synthesised from the normal face).
    // nullptr, with a log line, when the normal face cannot be read.
    static std::shared_ptr<Font> Load(const std::string& name, const std::string& path);
    static std::shared_ptr<Font> LoadFaces(const std::string& name, const std::array<std::string, 4>& paths);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return m_Name; }
    // Whether the font or one of its fallbacks has a glyph for the code point (others draw as the
    // missing-glyph box).
    bool HasCharacter(uint32_t codePoint);

    // Faces asked in order for code points this font has no glyph for (Chinese, Japanese and
    // Korean, Thai, colour emoji). Files are read on first need and shared between fonts; a file
    // that is missing or unreadable is skipped with one log line. A collection (.ttc) picks the
    // face whose family name contains `family` (its first face when empty or none does).
    struct Fallback {
        std::string path;
        std::string family;
    };
    void SetFallbacks(const std::vector<Fallback>& fallbacks);
    // The file that draws the code point ("" when none has it; the font's own normal face first).
    std::string FaceFileFor(uint32_t codePoint);
    // Kerning in pixels between two code points drawn one after the other (0 across faces).
    int Kerning(uint32_t previous, uint32_t codePoint, int size, FontStyle style);

    // Line metrics in pixels: baseline below the line top, depth below the baseline, line to line.
    int Ascent(int size, FontStyle style);
    int Descent(int size, FontStyle style);
    int LineHeight(int size, FontStyle style);

    // Metrics only, for layout; false for a size out of range.
    bool GetGlyphMetrics(uint32_t codePoint, int size, FontStyle style, CharacterInfo& out);
    // Draws the glyphs of `chars` into the atlas (those already there cost a lookup).
    void RequestCharactersInTexture(std::u16string_view chars, int size, FontStyle style);
    void RequestCharactersInTexture(const std::string& utf8, int size, FontStyle style);
    // Metrics and UVs of a glyph in the atlas; false when it was not requested (or was dropped by
    // a rebuild since).
    bool GetCharacterInfo(uint32_t codePoint, CharacterInfo& out, int size, FontStyle style);

    const std::shared_ptr<Texture2D>& texture() const { return m_Atlas; }
    // UV of an always-transparent atlas pixel (invisible quads) and of an opaque one (lines, boxes).
    Vector2 clearUV() const;
    Vector2 solidUV() const;

    // The atlas was re-packed: UVs handed out before are stale.
    Action<> textureRebuilt;
    // Moves on every re-pack, so a cached layout can tell its UVs are stale.
    uint64_t atlasGeneration() const { return m_Generation; }

    // Whether a code point belongs to a script that must be shaped (marks, Thai and the like).
    static bool NeedsShaping(uint32_t codePoint);
    // The face that draws the code point, when that face can shape (an outline face); -1 else.
    int ShapingFace(uint32_t codePoint);
    // One cluster of a shaped run: units [start, start + length) of the run, drawn as one image.
    // info has its advance and its ink box relative to the cluster's pen; info.index is the image
    // (0: nothing to draw).
    struct ShapedCluster {
        int start = 0, length = 0;
        CharacterInfo info;
    };
    // Shapes a run whose code points all draw from `face` (see ShapingFace), left to right, into
    // clusters in text order. False (nothing out) when the face cannot be shaped.
    bool Shape(std::u16string_view run, int face, int size, FontStyle style, std::vector<ShapedCluster>& out);
    // Draws cluster images into the atlas, like RequestCharactersInTexture.
    void RequestImagesInTexture(const std::vector<uint32_t>& images);
    // Metrics and UVs of a cluster image in the atlas; false when not requested or dropped since.
    bool GetImageInfo(uint32_t image, CharacterInfo& out);

    static constexpr int kMinSize = 1, kMaxSize = 512;

  private:
    struct Face {
        std::shared_ptr<std::vector<uint8_t>> bytes;
        bool synthBold = false, synthItalic = false;
        std::string path;
    };
    struct FallbackFace {
        Fallback wanted;
        std::shared_ptr<std::vector<uint8_t>> bytes;
        long index = 0;
        bool tried = false, bitmap = false;
        int strikeHeight = 0;  // bitmap faces: the pixel height of their one strike
    };
    // A glyph of a cluster image: its index in the face and its offset from the cluster's pen,
    // in 64ths of a pixel, y up.
    struct Part {
        uint32_t glyph = 0;
        int32_t x = 0, y = 0;
    };
    struct Glyph {
        CharacterInfo info;
        std::vector<Part> parts;  // a cluster image (drawn by glyph index), else a code point
        bool inAtlas = false;
        int ax = 0, ay = 0, aw = 0, ah = 0;  // atlas box, rows counted from the top
        int face = 0;
        float scale = 1;       // bitmap faces are drawn at their strike and scaled to the size
        uint64_t lastUse = 0;  // the request that last asked for it
    };
    struct Metrics {
        int ascent = 0, descent = 0, lineHeight = 0;
    };
    // A face at one size and style opened for shaping and for drawing by glyph index.
    struct Shaper {
        hb_font_t* hb = nullptr;
        FT_FaceRec_* ft = nullptr;
        bool bold = false, italic = false;  // synthesised
    };

    Font() = default;
    _TTF_Font* Handle(int size, FontStyle style, int face = 0);
    bool LoadFallback(FallbackFace& f);
    // 0: the font's own faces; n: fallback n - 1.
    int FaceOf(uint32_t codePoint);
    Glyph* FindGlyph(uint32_t codePoint, int size, FontStyle style);
    Shaper* ShaperFor(int face, int size, FontStyle style);
    void DropShaping(bool fallbacksOnly);
    uint32_t ImageFor(int face, int size, FontStyle style, const std::vector<Part>& parts,
                      CharacterInfo& info);
    void PlaceAll(const std::vector<Glyph*>& need, uint64_t now);
    void RasteriseParts(Glyph& g);
    bool Place(Glyph& g);
    bool Pack(int w, int h, int& x, int& y);
    void Rasterise(Glyph& g);
    void ResetAtlas(int width, int height);
    static constexpr int kFirstAtlasSize = 256;
    // A glyph's or image's metrics and UVs once it is in the atlas (an empty one needs no place).
    bool AtlasInfo(uint64_t key, CharacterInfo& out) const;
    void SetUVs(Glyph& g) const;
    static uint64_t Key(uint32_t cp, int size, FontStyle style) {
        return uint64_t(cp) | (uint64_t(size) << 21) | (uint64_t(style) << 40);
    }
    // Cluster images share the glyph table under keys of their own.
    static uint64_t ImageKey(uint32_t image) { return uint64_t(image) | (uint64_t(1) << 63); }

    std::string m_Name;
    std::array<Face, 4> m_Faces;
    std::unordered_map<uint64_t, _TTF_Font*> m_Handles;
    std::unordered_map<uint64_t, Metrics> m_Metrics;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    std::unordered_map<uint32_t, int> m_FaceOf;  // -1: no face has it
    std::vector<FallbackFace> m_Fallbacks;
    std::unordered_map<uint64_t, Shaper> m_Shapers;
    // Images by their face, size, style and parts; shaped runs by their face, size, style and text.
    std::unordered_map<std::string, uint32_t> m_ImageIds;
    std::unordered_map<std::string, std::vector<ShapedCluster>> m_Shaped;
    uint32_t m_NextImage = 1;
    std::shared_ptr<Texture2D> m_Atlas;
    // Shelf packer state.
    int m_ShelfX = 0, m_ShelfY = 0, m_ShelfH = 0;
    bool m_InRebuild = false;
    uint64_t m_UseClock = 0;
    uint64_t m_Generation = 0;
};

}  // namespace Engine
