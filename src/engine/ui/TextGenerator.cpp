/*
 * Turns a text and its settings into positioned lines, character entries and textured quads, in
 * whole-pixel metrics. Populate resolves tags to per-unit styles, then measures units, breaks
 * lines and takes line metrics at one pixel size. Best fit repeats those three steps for several
 * sizes before the final one. What survives vertical truncation is then written out with UVs from
 * the font's atlas. The steps share one index, the UTF-16 unit, across text, tag styles, measured
 * units and output, so none of them may drop or insert a unit. The preferred-size queries run the
 * same steps without writing any output.
 */
#include "engine/ui/TextGenerator.h"

#include <climits>
#include <cmath>
#include <map>

#include "engine/ui/LineBreaks.h"
#include "engine/ui/Utf16.h"

namespace Engine {

namespace {

// Pixels added to an extent before whole-pixel sizes are compared with it, so float error in
// extent times scale cannot wrap or drop a line that fits exactly.
constexpr float kFitSlack = 0.01f;
// Ascent and descent are each rounded up to whole pixels.
constexpr float kMetricRounding = 2.0f;
// A line is at most this many times its font size high (the fonts we ship stay well under).
constexpr float kLineToSize = 1.3f;

// Halves go up for negative values too: -22.5 becomes -22, where std::round would give -23.
// Positions on both sides of the pivot therefore round the same way.
float Round(float v) {
    return std::floor(v + 0.5f);
}

// Size 14 at scale 1.25 is 17.5 and becomes 18 pixels, within the font's limits.
int PixelSize(int size, float scale) {
    int px = int(Round(float(size) * scale));
    return std::clamp(px, Font::kMinSize, Font::kMaxSize);
}

// Tab and line feed are not in here, since Measure treats them on their own. U+200B is missing
// too: it has no width and counts as zero-width.
bool IsSpace(uint32_t cp) {
    return cp == 0x20 || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Units of this kind get neither advance nor ink, though Measure still lets a line end after
// U+200B.
bool IsZeroWidth(uint32_t cp) {
    // Variation selectors only pick how the character before them looks: alone they are no glyph.
    return (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF || (cp >= 0xFE00 && cp <= 0xFE0F) ||
           (cp >= 0xE0100 && cp <= 0xE01EF);
}

// Scripts written without spaces break between any two characters.
bool IsIdeographic(uint32_t cp) {
    // U+3000 is left out because it is a space. Hangul syllables are outside these ranges, so
    // Korean text wraps at its spaces.
    return (cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3040 && cp <= 0x30FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF) || (cp >= 0x3001 && cp <= 0x303F);
}

// A letter of a script written with spaces between words.
bool IsLetter(uint32_t cp) {
    // 0xD7 and 0xF7 are the multiplication and division signs. Digits are no letters here, so the
    // hyphen in "3-4" offers no break while the one in "well-known" does.
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
           (cp >= 0xC0 && cp < 0x2000 && cp != 0xD7 && cp != 0xF7);
}

// Closing punctuation that must not start a line (after a full-width letter, which may otherwise
// break after itself, an ASCII "!" would start one too).
bool NoBreakBefore(uint32_t cp) {
    // Measure uses this twice: to mark a unit as closing, and to deny an ideographic one its break
    // before. 0x30FC is the long-vowel mark, which stays with the kana it lengthens.
    switch (cp) {
        case '!':
        case '?':
        case '.':
        case ',':
        case ':':
        case ';':
        case ')':
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1A:
        case 0xFF1B:
        case 0x300D:
        case 0x300F:
        case 0x3009:
        case 0x300B:
        case 0x3011:
        case 0xFF09:
        case 0x30FC:
            return true;
        default:
            return false;
    }
}

}  // namespace

float TextGenerator::Layout::Height(float lineSpacing) const {
    float h = 0;
    for (size_t k = 0; k < lines.size(); ++k)
        h += k + 1 < lines.size() ? lines[k].height * lineSpacing : float(lines[k].height);
    return h;
}

// Has to run before Measure, which reads m_Rich by unit index and so needs one entry for each unit
// of the same text. Sizes stay unscaled here. The preferred-size queries overwrite m_Rich and
// m_Quads as well, which leaves a cached layout intact because its output no longer refers to
// them.
void TextGenerator::Prepare(std::u16string_view text, const TextGenerationSettings& s) {
    if (s.richText) {
        RichText::Parse(text, s.fontSize, s.fontStyle, m_Rich, m_Quads);
        return;
    }
    RichUnit plain;
    plain.size = s.fontSize;
    plain.style = s.fontStyle;
    m_Rich.assign(text.size(), plain);
    m_Quads.clear();
}

// Fills one Unit per UTF-16 unit for a base text size of px. Best fit calls it with trial sizes,
// so px may differ from the scaled font size.
void TextGenerator::Measure(std::u16string_view text, const TextGenerationSettings& s, int px, Layout& out) {
    Font& font = *s.font;
    int basePx = PixelSize(s.fontSize, s.scaleFactor);
    // Sizes set by tags keep their ratio to the base size: with font size 20 at scale 1, a tag of
    // size 40 measured at a trial px of 10 becomes 20.
    auto scaled = [&](float size) {
        return std::clamp(int(Round(size * s.scaleFactor * float(px) / float(basePx))), Font::kMinSize,
                          Font::kMaxSize);
    };
    // The layout is reused between best-fit trials, so every unit is reset, including breaks and
    // cluster links from the last one.
    out.units.assign(text.size(), Unit{});
    int previousGlyph = -1;  // the unit kerning with the next glyph adjusts

    // Runs of one face holding a code point that needs shaping are laid out by the shaper as a
    // whole (its clusters carry their own kerning); everything else glyph by glyph.
    bool anyShaping = false;
    // Text with nothing to shape skips the run search altogether. A surrogate pair is tested once,
    // at its first unit.
    for (size_t i = 0; i < text.size() && !anyShaping; ++i)
        anyShaping = text[i] >= 0x300 && !IsLowSurrogate(text[i]) && Font::NeedsShaping(CodePointAt(text, i));
    size_t plainUntil = 0;  // units before this start no shaped run
    std::vector<Font::ShapedCluster> clusters;
    // Base-size text takes px directly, as scaling it would round twice: size 14 at scale 1.25 has
    // a base of 18, and at a trial px of 30 scaled() would give 29.
    auto sizeOf = [&](const RichUnit& r) { return r.size == s.fontSize ? px : scaled(float(r.size)); };
    // Spaces, controls and zero-width characters end a run, so their advances and breaks come from
    // the loop below.
    auto inRun = [](uint32_t cp) { return cp >= 0x20 && cp != 0x7F && !IsSpace(cp) && !IsZeroWidth(cp); };
    // Shapes the run starting at unit i; returns its end, or i when it is laid out glyph by glyph.
    auto shapeFrom = [&](size_t i, uint32_t cp) -> size_t {
        const RichUnit& first = m_Rich[i];
        const int size = sizeOf(first), face = font.ShapingFace(cp);
        size_t end = i;
        bool needs = false;
        // A run covers one face, size and style, and ends at a tag or inline image. A change of
        // colour alone does not end it, as colour is copied unit by unit afterwards. With no
        // shaping face the run stays empty.
        while (face >= 0 && end < text.size()) {
            const RichUnit& r = m_Rich[end];
            if (r.markup || r.quad >= 0 || r.style != first.style || sizeOf(r) != size) break;
            if (end > i && IsLowSurrogate(text[end]) && IsHighSurrogate(text[end - 1])) {
                ++end;
                continue;
            }
            uint32_t c = CodePointAt(text, end);
            if (!inRun(c) || font.ShapingFace(c) != face) break;
            needs = needs || Font::NeedsShaping(c);
            ++end;
        }
        // Remembers how far this run was examined. If it is declined, its later units do not scan
        // it again; it is at least i + 1 so that the search moves on.
        plainUntil = std::max(end, i + 1);
        // A run that holds nothing to shape, or that the shaper fails on, goes back to the
        // glyph-by-glyph path, where its characters are kerned.
        if (!needs || !font.Shape(text.substr(i, end - i), face, size, first.style, clusters)) return i;
        for (const Font::ShapedCluster& c : clusters) {
            const size_t head = i + size_t(c.start);
            for (size_t k = head; k < head + size_t(c.length); ++k) {
                const RichUnit& r = m_Rich[k];
                Unit& v = out.units[k];
                v = Unit{};
                v.style = r.style;
                v.size = size;
                v.hasColor = r.hasColor;
                v.color = r.color;
                // Later units keep advance 0 and no ink, so summing advances counts the cluster
                // once. Emit finds the whole advance through the cluster's first unit.
                if (k != head) {
                    v.clusterHead = int(head);
                    continue;
                }
                v.cp = CodePointAt(text, k);
                v.image = c.info.index;
                v.advance = c.info.advance;
                v.minX = c.info.minX;
                v.maxX = c.info.maxX;
                v.minY = c.info.minY;
                v.maxY = c.info.maxY;
                // An image index of 0 means nothing to draw, but the cluster still takes up its
                // advance.
                v.glyph = c.info.index != 0 && c.info.glyphWidth() > 0 && c.info.glyphHeight() > 0;
            }
        }
        return end;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const RichUnit& r = m_Rich[i];
        Unit& u = out.units[i];
        u.style = r.style;
        u.size = r.size == s.fontSize ? px : scaled(float(r.size));
        u.hasColor = r.hasColor;
        u.color = r.color;
        if (r.quad >= 0) {
            const RichQuad& q = m_Quads[size_t(r.quad)];
            // A quad without a size of its own takes that of the surrounding text. At scale 1 and
            // the base pixel size, size 20 and width 1.5 give a box 30 wide and 20 high; minY
            // stays 0, so it stands on the baseline.
            int side = q.size > 0 ? scaled(q.size) : u.size;
            u.placeholder = true;
            previousGlyph = -1;
            u.advance = std::max(0, int(Round(float(side) * q.width)));
            u.maxX = u.advance;
            u.maxY = side;
            continue;
        }
        char16_t c = text[i];
        // previousGlyph is kept here, so two letters of equal size and style are still kerned
        // across a colour tag between them.
        if (r.markup || (IsLowSurrogate(c) && i > 0 && IsHighSurrogate(text[i - 1]))) {
            u.markup = true;
            continue;
        }
        uint32_t cp = CodePointAt(text, i);
        u.cp = cp;
        if (anyShaping && i >= plainUntil && inRun(cp))
            if (size_t end = shapeFrom(i, cp); end > i) {
                // The loop's own increment then lands on the first unit after the run. No kerning
                // reaches across a shaped run.
                i = end - 1;
                previousGlyph = -1;
                continue;
            }
        CharacterInfo info;
        auto spaceAdvance = [&] {
            return font.GetGlyphMetrics(' ', u.size, u.style, info) ? info.advance : u.size / 3;
        };
        if (c == u'\n' || c == u'\t' || IsSpace(cp) || cp < 0x20 || cp == 0x7F || IsZeroWidth(cp))
            previousGlyph = -1;
        if (c == u'\n') {
            u.newline = true;
        } else if (c == u'\t') {
            // A tab is a fixed four spaces wide, whatever its column, and has no tab stops.
            u.space = u.breakAfter = true;
            u.advance = 4 * spaceAdvance();
        } else if (cp < 0x20 || cp == 0x7F || IsZeroWidth(cp)) {
            u.breakAfter = cp == 0x200B;
        } else if (IsSpace(cp)) {
            u.space = true;
            // The two no-break spaces have a width but never offer a break.
            u.breakAfter = cp != 0xA0 && cp != 0x202F;
            // The font's own width comes first. Without one, a size of 20 gives 20 for the em
            // spaces and U+3000, 10 for the en spaces, and a normal space for the others.
            if (font.HasCharacter(cp) && font.GetGlyphMetrics(cp, u.size, u.style, info))
                u.advance = info.advance;
            else if (cp == 0x2001 || cp == 0x2003 || cp == 0x3000)
                u.advance = u.size;
            else if (cp == 0x2000 || cp == 0x2002)
                u.advance = u.size / 2;
            else
                u.advance = spaceAdvance();
        } else if (font.GetGlyphMetrics(cp, u.size, u.style, info)) {
            // Saved because previousGlyph is about to become this unit, while the hyphen test
            // below needs the character before it.
            const int before = previousGlyph;
            // Kerning goes into the advance of the glyph before, so each unit keeps its own place.
            if (previousGlyph >= 0) {
                Unit& p = out.units[size_t(previousGlyph)];
                if (p.size == u.size && p.style == u.style)
                    p.advance += font.Kerning(p.cp, cp, u.size, u.style);
            }
            previousGlyph = int(i);
            u.advance = info.advance;
            u.minX = info.minX;
            u.maxX = info.maxX;
            u.minY = info.minY;
            u.maxY = info.maxY;
            u.glyph = info.glyphWidth() > 0 && info.glyphHeight() > 0;
            u.closing = NoBreakBefore(cp);
            // A hyphen inside a word ("Pré-visualizar") is a place to break the word.
            if ((cp == '-' || cp == 0x2010) && before >= 0 && IsLetter(out.units[size_t(before)].cp))
                u.breakAfter = true;
            if (IsIdeographic(cp)) {
                u.breakBefore = !NoBreakBefore(cp);
                u.breakAfter = true;
            }
        }
    }
    // Comes last because it reads the placeholder, newline and clusterHead values set above and
    // adds to the breaks.
    MarkBreaks(text, out);
}

// Works in three passes: join units to the grapheme cluster before them, let tags inherit that
// from what follows, then add Thai word starts. The tag pass runs backwards so that in a row of
// tags the last one's answer reaches the first.
void TextGenerator::MarkBreaks(std::u16string_view text, Layout& l) const {
    const size_t n = text.size();
    auto secondUnit = [&](size_t i) {
        return i > 0 && IsLowSurrogate(text[i]) && IsHighSurrogate(text[i - 1]);
    };
    uint32_t previous = 0;
    // Number of regional indicators directly before this character. Flags are pairs of them, so
    // the count decides whether the next one completes a flag or starts another.
    int regional = 0;
    bool anyThai = false;
    for (size_t i = 0; i < n; ++i) {
        Unit& u = l.units[i];
        if (secondUnit(i)) {
            u.joined = true;
            continue;
        }
        if (u.placeholder || u.newline) {
            // An inline image or a line break ends any cluster, so a mark right after it is not
            // joined to the text before.
            previous = 0, regional = 0;
            continue;
        }
        if (m_Rich[i].markup) continue;  // a tag stands where what follows it stands (below)
        const uint32_t cp = CodePointAt(text, i);
        u.joined =
            u.clusterHead >= 0 || (previous != 0 && LineBreaks::ContinuesCluster(previous, cp, regional));
        regional = LineBreaks::IsRegionalIndicator(cp) ? regional + 1 : 0;
        previous = cp;
        anyThai = anyThai || LineBreaks::IsThai(cp);
    }
    // A break before a tag must not strand the mark after it.
    for (size_t i = n; i-- > 0;)
        if (m_Rich[i].markup && !secondUnit(i) && !l.units[i].placeholder)
            l.units[i].joined = i + 1 < n && l.units[i + 1].joined;
    if (!anyThai) return;
    // Each run of Thai letters (tags inside it aside) goes to the word breaker whole.
    std::u32string run;
    // Unit index of each letter in run, needed because tags and second surrogate units are left
    // out of run.
    std::vector<size_t> at;
    auto flush = [&] {
        for (int k : LineBreaks::ThaiWordStarts(run))
            if (Unit& u = l.units[at[size_t(k)]]; !u.joined) u.breakBefore = true;
        run.clear();
        at.clear();
    };
    for (size_t i = 0; i < n; ++i) {
        // Skipping a tag without flushing keeps a word whole when a tag stands inside it. An
        // inline image is not skipped and ends the run.
        if (secondUnit(i) || (m_Rich[i].markup && !l.units[i].placeholder)) continue;
        const uint32_t cp = CodePointAt(text, i);
        if (LineBreaks::IsThai(cp)) {
            run.push_back(cp);
            at.push_back(i);
        } else {
            flush();
        }
    }
    flush();
}

// Greedy wrapping into lines that together cover every unit without gaps. With units 10 wide and a
// width of 35, "ab cd" overflows at "c" (30 + 10); the last break is 3, after the space, so the
// lines are [0, 3) and [3, 5). Only ink can overflow, so spaces at a line's end may hang past the
// width.
void TextGenerator::BreakLines(Layout& l, bool wrap, float width) {
    l.lines.clear();
    l.brokeWord = false;
    int n = int(l.units.size());
    if (n == 0) return;
    int start = 0, pen = 0, lastBreak = -1;
    auto opens = [&](int k) { return k >= n || !l.units[size_t(k)].joined; };  // a line may start at k
    for (int i = 0; i < n; ++i) {
        const Unit& u = l.units[size_t(i)];
        if (u.newline) {
            // The line feed belongs to the line it ends, which keeps the units contiguous.
            l.lines.push_back({start, i + 1});
            start = i + 1;
            pen = 0;
            lastBreak = -1;
            continue;
        }
        bool ink = u.glyph || u.placeholder;
        if (wrap && ink && i > start && float(pen + u.advance) > width + kFitSlack) {
            // Without a break on this line, the word is cut right before the unit that overflows.
            int at = lastBreak > start ? lastBreak : i;
            while (at > start && !opens(at)) --at;  // back to the start of the cluster
            // A closing mark stays on its line, a little past the width, rather than start the next.
            if (at > start && l.units[size_t(at)].closing) at = start;
            // A cluster that starts the line stays whole, even wider than the line.
            if (at > start) {
                // A lastBreak not past start means the line offered no break, so a word was cut.
                // Best fit rejects such a size.
                l.brokeWord = l.brokeWord || lastBreak <= start;
                l.lines.push_back({start, at});
                start = at;
                pen = 0;
                lastBreak = -1;
                // Measuring resumes at the new line's first unit, re-adding units already passed.
                // As at is greater than start, each such step makes progress.
                i = at - 1;
                continue;
            }
        }
        if (u.breakBefore && i > start && opens(i)) lastBreak = i;
        pen += u.advance;
        // No break is recorded in front of closing punctuation, so an earlier one is used and the
        // mark moves along with its word.
        if (u.breakAfter && opens(i + 1) && !(i + 1 < n && l.units[size_t(i) + 1].closing)) lastBreak = i + 1;
    }
    // Text ending in a line feed gets one more, empty line: "a" and a line feed give [0, 2) and
    // [2, 2).
    if (start < n || l.units.back().newline) l.lines.push_back({start, n});
}

// Needs the lines from BreakLines and fills in their width, ink range and heights, plus the
// layout's widest line.
void TextGenerator::LineMetrics(Layout& l, const TextGenerationSettings& s, int px) {
    Font& font = *s.font;
    l.maxWidth = 0;
    for (Line& line : l.lines) {
        int pen = 0, asc = 0, desc = 0, h = 0;
        bool measured = false;
        line.width = 0;
        line.inkMin = INT_MAX;
        line.inkMax = INT_MIN;
        auto take = [&](int size, FontStyle style) {
            asc = std::max(asc, font.Ascent(size, style));
            desc = std::max(desc, font.Descent(size, style));
            h = std::max(h, font.LineHeight(size, style));
            measured = true;
        };
        for (int i = line.start; i < line.end; ++i) {
            const Unit& u = l.units[size_t(i)];
            if (u.glyph || u.placeholder) {
                // Set only at units with ink, so spaces between words count but trailing ones do
                // not, and centred or right-aligned lines ignore them.
                line.width = pen + u.advance;
                line.inkMin = std::min(line.inkMin, pen + u.minX);
                line.inkMax = std::max(line.inkMax, pen + u.maxX);
            }
            // Tags add no height, while spaces and line feeds count with their own size, so a
            // blank line is as high as its line feed's style asks.
            if (!u.markup) take(u.size, u.style);
            if (u.placeholder) asc = std::max(asc, u.maxY);
            pen += u.advance;
        }
        // For an empty line or one holding only tags, which would otherwise have no height.
        if (!measured) take(line.start < line.end ? l.units[size_t(line.start)].size : px, s.fontStyle);
        // A line without ink gets an empty range at 0, so inkMax minus inkMin stays usable.
        if (line.inkMin == INT_MAX) line.inkMin = line.inkMax = 0;
        line.ascent = asc;
        line.descent = desc;
        line.height = std::max(h, asc + desc);
        l.maxWidth = std::max(l.maxWidth, line.width);
    }
}

// Appends the first kept lines to m_Chars, m_Lines and m_Verts, so the caller must have emptied
// them. Surrogate pairs are read back from m_Text, which must be the text that was measured.
void TextGenerator::Emit(const Layout& l, const TextGenerationSettings& s, int kept) {
    Font& font = *s.font;
    float extW = s.generationExtents.x * s.scaleFactor, extH = s.generationExtents.y * s.scaleFactor;
    int firstDropped = kept < int(l.lines.size()) ? l.lines[size_t(kept)].start : int(l.units.size());

    // Every glyph goes into the atlas before any UV is read.
    std::map<std::pair<int, int>, std::u16string> wanted;
    std::vector<uint32_t> images;
    for (int i = 0; i < firstDropped; ++i) {
        const Unit& u = l.units[size_t(i)];
        if (!u.glyph) continue;
        if (u.image) {
            images.push_back(u.image);
            continue;
        }
        std::u16string& w = wanted[{u.size, int(u.style)}];
        // Beyond the basic plane, both halves of the pair are needed; the second is the next unit.
        if (u.cp >= 0x10000) {
            w.push_back(m_Text[size_t(i)]);
            w.push_back(m_Text[size_t(i) + 1]);
        } else {
            w.push_back(char16_t(u.cp));
        }
    }
    for (auto& [key, chars] : wanted)
        font.RequestCharactersInTexture(chars, key.first, FontStyle(key.second));
    if (!images.empty()) font.RequestImagesInTexture(images);

    float totalH = 0;
    // Counts kept lines only, so a truncated text is aligned by what remains of it.
    for (int k = 0; k < kept; ++k)
        totalH += k + 1 < kept ? l.lines[size_t(k)].height * s.lineSpacing : float(l.lines[size_t(k)].height);
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so col is 2 and
    // row is 1.
    int anchor = int(s.textAnchor), col = anchor % 3, row = anchor / 3;
    // The pivot is the origin and y points up. A 200 by 100 box with a centred pivot has xMin -100
    // and yMax 50; text 40 high then starts at 50 for the upper row, 20 for the middle and -10 for
    // the lower.
    float xMin = -s.pivot.x * extW, yMax = (1.0f - s.pivot.y) * extH;
    float top0 = row == 0 ? yMax : row == 1 ? yMax - (extH - totalH) * 0.5f : yMax - extH + totalH;

    Color32 base = s.color;
    Vector4 clear(font.clearUV().x, font.clearUV().y, 0, 0);
    m_Chars.reserve(size_t(firstDropped));
    m_Verts.reserve(size_t(firstDropped) * 4);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool anyInk = false;
    float advanceDown = 0;
    for (int k = 0; k < kept; ++k) {
        const Line& line = l.lines[size_t(k)];
        float top = Round(top0 - advanceDown);
        advanceDown += line.height * s.lineSpacing;
        float baseline = top - float(line.ascent);
        float w = float(s.alignByGeometry ? line.inkMax - line.inkMin : line.width);
        float x = col == 0 ? xMin : col == 1 ? xMin + (extW - w) * 0.5f : xMin + extW - w;
        // With geometry alignment the ink, not the pen, must land on x. For ink from 2 to 42
        // centred in 100 with xMin -50, x is -20 and the pen starts at -22.
        x = Round(x) - (s.alignByGeometry ? float(line.inkMin) : 0.0f);
        m_Lines.push_back({line.start, line.height, top, line.height * (s.lineSpacing - 1.0f)});
        int pen = 0, clusterPen = 0, clusterAdvance = 0;
        for (int i = line.start; i < line.end; ++i) {
            const Unit& u = l.units[size_t(i)];
            // The units of a shaped cluster all stand where the cluster starts and report its whole
            // advance; the first one draws it, the others are invisible there.
            if (u.clusterHead < 0) clusterPen = pen, clusterAdvance = u.advance;
            float px = x + float(u.clusterHead < 0 ? pen : clusterPen);
            m_Chars.push_back({{px, top}, float(u.clusterHead < 0 ? u.advance : clusterAdvance)});
            Color32 c = base;
            // A tag's colour replaces the text's, but its alpha is multiplied by it, so fading the
            // text fades tagged parts too: 128 and 128 give 64.
            if (u.hasColor) c = {u.color.r, u.color.g, u.color.b, uint8_t((u.color.a * base.a + 127) / 255)};
            // Corners upper-left, upper-right, lower-right, lower-left.
            Vector2 p[4];
            Vector4 uv[4] = {clear, clear, clear, clear};
            bool colorGlyph = false;
            if (u.glyph || u.placeholder) {
                float x0 = px + float(u.minX), x1 = px + float(u.maxX);
                float y0 = baseline + float(u.minY), y1 = baseline + float(u.maxY);
                p[0] = {x0, y1};
                p[1] = {x1, y1};
                p[2] = {x1, y0};
                p[3] = {x0, y0};
                CharacterInfo info;
                if (u.glyph && u.image) {
                    bool have = font.GetImageInfo(u.image, info);
                    // One more request for a glyph the batch did not leave in the atlas. If that
                    // fails too, the quad keeps its measured box with the clear UV, so layout and
                    // extents do not change.
                    if (!have) {
                        font.RequestImagesInTexture({u.image});
                        have = font.GetImageInfo(u.image, info);
                    }
                    if (have) {
                        uv[0] = {info.uvTopLeft.x, info.uvTopLeft.y, 0, 0};
                        uv[1] = {info.uvTopRight.x, info.uvTopRight.y, 0, 0};
                        uv[2] = {info.uvBottomRight.x, info.uvBottomRight.y, 0, 0};
                        uv[3] = {info.uvBottomLeft.x, info.uvBottomLeft.y, 0, 0};
                    }
                } else if (u.glyph) {
                    bool have = font.GetCharacterInfo(u.cp, info, u.size, u.style);
                    colorGlyph = false;
                    if (!have) {
                        std::u16string one;
                        if (u.cp >= 0x10000)
                            one = {m_Text[size_t(i)], m_Text[size_t(i) + 1]};
                        else
                            one = {char16_t(u.cp)};
                        font.RequestCharactersInTexture(one, u.size, u.style);
                        have = font.GetCharacterInfo(u.cp, info, u.size, u.style);
                    }
                    if (have) {
                        colorGlyph = info.color;
                        uv[0] = {info.uvTopLeft.x, info.uvTopLeft.y, 0, 0};
                        uv[1] = {info.uvTopRight.x, info.uvTopRight.y, 0, 0};
                        uv[2] = {info.uvBottomRight.x, info.uvBottomRight.y, 0, 0};
                        uv[3] = {info.uvBottomLeft.x, info.uvBottomLeft.y, 0, 0};
                    }
                }
                // The first box replaces the zeros, which would otherwise pull the pivot point
                // into the extents.
                if (!anyInk) {
                    minX = x0;
                    maxX = x1;
                    minY = y0;
                    maxY = y1;
                    anyInk = true;
                } else {
                    minX = std::min(minX, x0);
                    maxX = std::max(maxX, x1);
                    minY = std::min(minY, y0);
                    maxY = std::max(maxY, y1);
                }
            } else if (u.space) {
                p[0] = p[3] = {px, baseline};
                p[1] = p[2] = {px + float(u.advance), baseline};
            } else {
                p[0] = p[1] = p[2] = p[3] = {px, baseline};
            }
            // Invisible units get their four vertices too, so the quad of character i always
            // starts at vertex 4 * i.
            for (int v = 0; v < 4; ++v) {
                UIVertex vert;
                vert.position = Vector3(p[v].x, p[v].y, 0);
                // A colour glyph keeps its own colours; the text's colour only fades it.
                vert.color = colorGlyph ? Color32(255, 255, 255, c.a) : c;
                vert.uv0 = uv[v];
                m_Verts.push_back(vert);
            }
            pen += u.advance;
        }
    }
    m_Extents = anyInk ? Rect::MinMax(minX, minY, maxX, maxY) : Rect();
}

bool TextGenerator::Populate(const std::string& utf8, const TextGenerationSettings& settings) {
    return Populate(Utf8ToUtf16(utf8), settings);
}

bool TextGenerator::Populate(std::u16string_view text, const TextGenerationSettings& s) {
    // Reuse needs an unchanged atlas generation besides equal text and settings, since a re-pack
    // moves glyphs and makes the stored UVs stale. m_Settings shares ownership of the font, so an
    // equal pointer is the same font.
    if (m_Valid && s == m_Settings && text == m_Text &&
        (!s.font || s.font->atlasGeneration() == m_AtlasGeneration))
        return s.font != nullptr;
    m_Text.assign(text);
    m_Settings = s;
    m_Valid = true;
    m_Chars.clear();
    m_Lines.clear();
    m_Verts.clear();
    m_Extents = Rect();
    m_UsedSize = 0;
    if (!s.font) return false;
    Prepare(m_Text, s);
    // Read before Emit adds glyphs, to tell below whether doing so re-packed the atlas.
    uint64_t generation = s.font->atlasGeneration();
    float extW = s.generationExtents.x * s.scaleFactor, extH = s.generationExtents.y * s.scaleFactor;
    // A width of zero or less means no wrapping, rather than a break at every cluster.
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && extW > 0;
    Layout lay;
    auto run = [&](int px) {
        Measure(m_Text, s, px, lay);
        BreakLines(lay, wrap, extW);
        LineMetrics(lay, s, px);
    };
    int px = PixelSize(s.fontSize, s.scaleFactor);
    // Binary search for the largest size that fits. From 10 to 40 it tries 25; if that fits, 33 is
    // next, otherwise 17. best starts at the minimum, which is used even when nothing fits.
    if (s.resizeTextForBestFit && extW > 0 && extH > 0) {
        int lo = PixelSize(s.resizeTextMinSize, s.scaleFactor);
        int hi = std::max(lo, PixelSize(s.resizeTextMaxSize, s.scaleFactor));
        int best = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            run(mid);
            // A size that breaks a word in two does not fit: a smaller one may keep it whole.
            if (lay.Height(s.lineSpacing) <= extH + kFitSlack && float(lay.maxWidth) <= extW + kFitSlack &&
                !lay.brokeWord) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        px = best;
    }
    // Needed after the search as well, since lay then holds the last size tried, which need not be
    // the best one.
    run(px);
    m_UsedSize = px;
    int kept = int(lay.lines.size());
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // Line heights are whole pixels of a size rounded to whole pixels, so at some canvas scales
        // a line that fits its box at scale 1 comes out a pixel or two taller than the scaled box.
        // That rounding alone does not drop it; a box too low for the line still does.
        const float rounding =
            kMetricRounding + std::abs(float(px) - float(s.fontSize) * s.scaleFactor) * kLineToSize;
        float down = 0;
        for (int k = 0; k < int(lay.lines.size()); ++k) {
            // Spacing below a line counts only towards the lines after it. A first line that is
            // too high leaves no lines at all. Without best fit, size 14 at scale 1.25 uses 18
            // pixels for 17.5, so the allowance is 2 + 0.5 * 1.3 = 2.65 pixels.
            if (down + float(lay.lines[size_t(k)].height) > extH + rounding + kFitSlack) {
                kept = k;
                break;
            }
            down += lay.lines[size_t(k)].height * s.lineSpacing;
        }
    }
    Emit(lay, s, kept);
    // A re-pack while glyphs went in leaves UVs read before it stale: take them again once.
    if (s.font->atlasGeneration() != generation) {
        // Emit appends, so the first pass has to go. The layout itself is still valid, as only UVs
        // depend on the atlas.
        m_Chars.clear();
        m_Lines.clear();
        m_Verts.clear();
        Emit(lay, s, kept);
    }
    // Taken after the last Emit, so that glyphs added by this call do not invalidate its own
    // result.
    m_AtlasGeneration = s.font->atlasGeneration();
    return true;
}

// Leaves the text, settings and output of the last Populate alone. Only line feeds end lines here,
// and with geometry alignment the widest ink range counts instead of the advances.
float TextGenerator::GetPreferredWidth(const std::string& utf8, const TextGenerationSettings& s) {
    if (!s.font) return 0;
    std::u16string text = Utf8ToUtf16(utf8);
    Prepare(text, s);
    int px = PixelSize(s.fontSize, s.scaleFactor);
    Layout lay;
    Measure(text, s, px, lay);
    BreakLines(lay, false, 0);
    LineMetrics(lay, s, px);
    if (!s.alignByGeometry) return float(lay.maxWidth);
    int w = 0;
    for (const Line& line : lay.lines) w = std::max(w, line.inkMax - line.inkMin);
    return float(w);
}

// Uses the extents' width for wrapping only and ignores their height, so the result may exceed the
// rectangle.
float TextGenerator::GetPreferredHeight(const std::string& utf8, const TextGenerationSettings& s) {
    if (!s.font) return 0;
    std::u16string text = Utf8ToUtf16(utf8);
    Prepare(text, s);
    int px = PixelSize(s.fontSize, s.scaleFactor);
    float extW = s.generationExtents.x * s.scaleFactor;
    Layout lay;
    Measure(text, s, px, lay);
    BreakLines(lay, s.horizontalOverflow == HorizontalWrapMode::Wrap && extW > 0, extW);
    LineMetrics(lay, s, px);
    return lay.Height(s.lineSpacing);
}

}  // namespace Engine
