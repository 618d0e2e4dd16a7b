#pragma once
// Lays a text out into lines, characters and glyph quads, in pixels (the settings' sizes times their
// scale factor), relative to the pivot point of the generation rectangle, y up.
//
// Read-back conventions (the rich-text components rely on these):
// - One character entry per UTF-16 unit of the text, markup included, for every unit on a kept
//   line. Markup and the second unit of a surrogate pair have width 0; U+2001 is an em wide.
// - A character's cursorPos is its pen position: x where its advance starts, y the top of its line.
// - Runs of a script that needs shaping (Thai, combining marks) are laid out in clusters (a base
//   and the marks on it, or units the face draws as one glyph): every unit of a cluster reports
//   the cluster's pen position and the cluster's whole advance as its width; the cluster's first
//   unit carries its ink quad (one image in the atlas) and the later ones quads collapsed to the
//   pen point on the baseline. The next cluster starts one advance on, as a glyph does.
// - A line's topY is its top edge, height its (unspaced) height; lines follow each other by
//   height x lineSpacing.
// - Four vertices per character entry, in character order: upper-left, upper-right, lower-right,
//   lower-left. Glyphs get their ink box; spaces a zero-height quad over their advance on the
//   baseline; markup, line breaks and other invisible units a quad collapsed to the pen point on the
//   baseline. A <quad> tag's first unit is a placeholder box on the baseline (size x size*width),
//   drawn transparent; the tag's other units are markup.
// - Lines wrap at spaces, around ideographs and at the starts of Thai words (libthai's dictionary),
//   and only where no grapheme cluster would be cut; a word wider than the line breaks between
//   clusters.
// - Vertical truncation drops whole lines: characterCount stops at the first dropped line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/UIVertex.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextGenerationSettings.h"

namespace Engine {

struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0;
    int height = 0;
    float topY = 0;
    float leading = 0;  // extra space to the next line (height x (lineSpacing - 1))
};

class TextGenerator {
  public:
    // False (and an empty layout) when the settings have no font. Repeating the last text and
    // settings reuses the last layout.
    bool Populate(const std::string& utf8, const TextGenerationSettings& settings);
    bool Populate(std::u16string_view text, const TextGenerationSettings& settings);
    // Pixels. Width: the widest line without wrapping. Height: all lines, wrapped at the extents'
    // width when the settings wrap; nothing is dropped and best fit is not applied.
    float GetPreferredWidth(const std::string& utf8, const TextGenerationSettings& settings);
    float GetPreferredHeight(const std::string& utf8, const TextGenerationSettings& settings);
    // Forgets the last layout (the font's atlas was rebuilt, so its UVs are stale).
    void Invalidate() { m_Valid = false; }

    int characterCount() const { return int(m_Chars.size()); }
    int characterCountVisible() const { return characterCount(); }
    int lineCount() const { return int(m_Lines.size()); }
    int vertexCount() const { return int(m_Verts.size()); }
    const std::vector<UICharInfo>& characters() const { return m_Chars; }
    const std::vector<UILineInfo>& lines() const { return m_Lines; }
    const std::vector<UIVertex>& verts() const { return m_Verts; }
    // The box of every glyph quad.
    Rect rectExtents() const { return m_Extents; }
    // The pixel size the layout used (best fit's pick, else the scaled font size).
    int fontSizeUsedForBestFit() const { return m_UsedSize; }
    const std::u16string& text() const { return m_Text; }
    const TextGenerationSettings& settings() const { return m_Settings; }

  private:
    struct Unit {
        int advance = 0;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        int size = 0;
        uint32_t cp = 0;
        FontStyle style = FontStyle::Normal;
        bool glyph = false;        // has ink from the font
        bool markup = false;       // rich-text tag, or the second unit of a surrogate pair
        bool placeholder = false;  // inline image box
        bool space = false, newline = false, breakBefore = false, breakAfter = false;
        bool joined = false;   // inside a grapheme cluster: no line starts here
        bool closing = false;  // closing punctuation: no line starts here either
        bool hasColor = false;
        Color32 color;
        uint32_t image = 0;    // a shaped cluster's image, drawn by this, the cluster's first unit
        int clusterHead = -1;  // a later unit of a shaped cluster: the cluster's first unit
    };
    struct Line {
        int start = 0, end = 0;  // units [start, end)
        int width = 0, inkMin = 0, inkMax = 0;
        int ascent = 0, descent = 0, height = 0;
    };
    struct Layout {
        std::vector<Unit> units;
        std::vector<Line> lines;
        int maxWidth = 0;
        bool brokeWord = false;  // a line had to end inside a word (no break fitted)
        float Height(float lineSpacing) const;
    };

    void Measure(std::u16string_view text, const TextGenerationSettings& s, int pixelSize, Layout& out);
    // Thai word starts and grapheme clusters, after the units are measured.
    void MarkBreaks(std::u16string_view text, Layout& l) const;
    static void BreakLines(Layout& l, bool wrap, float width);
    void LineMetrics(Layout& l, const TextGenerationSettings& s, int pixelSize);
    void Emit(const Layout& l, const TextGenerationSettings& s, int lineCount);
    void Prepare(std::u16string_view text, const TextGenerationSettings& s);

    std::vector<RichUnit> m_Rich;
    std::vector<RichQuad> m_Quads;
    std::u16string m_Text;
    TextGenerationSettings m_Settings;
    bool m_Valid = false;
    uint64_t m_AtlasGeneration = 0;
    std::vector<UICharInfo> m_Chars;
    std::vector<UILineInfo> m_Lines;
    std::vector<UIVertex> m_Verts;
    Rect m_Extents;
    int m_UsedSize = 0;
};

}  // namespace Engine
