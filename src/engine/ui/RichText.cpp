/*
 * Scans UTF-16 text once and writes a style record for each unit. Bold and italic are counters,
 * colour and size are stacks, and each recognised tag changes one of them or adds a quad. A '<'
 * that does not open a recognised tag becomes one plain unit, and the scan goes on right behind
 * it. StripMarkup runs the same parse and drops the flagged units, so both agree on what counts as
 * a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/ui/Utf16.h"

namespace Engine {

namespace {

// Largest distance from '<' to its '>', so up to 255 units fit between them; anything longer is
// plain text.
constexpr size_t kMaxTagLength = 256;

struct NamedColor {
    const char* name;
    Color32 color;
};
// Names must be lower case, because ParseColor lowers its input before comparing.
const NamedColor kNamedColors[] = {
    {"aqua", {0, 255, 255, 255}},    {"black", {0, 0, 0, 255}},           {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},   {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}}, {"green", {0, 128, 0, 255}},         {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}}, {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},   {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},       {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // Takes off one matching pair only. The length check keeps a single quote character from
    // serving as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Leaves `out` untouched on failure, which lets ParseQuad keep its defaults when an attribute is
// malformed.
bool ParseNumber(std::string_view v, float& out) {
    v = Unquote(v);
    if (v.empty() || v.size() > 32) return false;
    // strtof needs a terminated string, which a view does not promise.
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    // The whole value must be a number, so "12px" fails. Writing the test as !(f >= 0) also turns
    // away NaN, and the upper limit turns away infinity.
    if (end != s.c_str() + s.size() || !(f >= 0) || f > 10000) return false;
    out = f;
    return true;
}

// Tags are ASCII; anything else in one makes it plain text.
bool TagAscii(std::u16string_view t, std::string& out) {
    out.clear();
    for (char16_t c : t) {
        if (c >= 0x80) return false;
        out.push_back(static_cast<char>(c));
    }
    return true;
}

bool StartsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

// <quad name=x size=40 width=2 /> attributes, separated by spaces.
bool ParseQuad(const std::string& tag, RichQuad& q) {
    if (!StartsWith(tag, "quad") || tag.size() < 5 || tag.back() != '/') return false;
    // Keeps longer words apart from the tag: "quadrant/" is not a quad.
    if (tag[4] != ' ' && tag[4] != '/') return false;
    // Cuts off "quad" and the closing slash: "quad size=40 /" has 14 characters and leaves the 9
    // of " size=40 ".
    std::string body = tag.substr(4, tag.size() - 5);
    size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && body[i] == ' ') ++i;
        size_t eq = body.find('=', i);
        // Leftover text without '=' ends the attributes but does not reject the tag. Unknown keys
        // are passed over as well.
        if (eq == std::string::npos) break;
        std::string key = body.substr(i, eq - i);
        size_t end = eq + 1;
        // A quoted value may hold spaces. Without its closing quote it runs to the end of the
        // body.
        if (end < body.size() && (body[end] == '"' || body[end] == '\'')) {
            size_t close = body.find(body[end], end + 1);
            end = close == std::string::npos ? body.size() : close + 1;
        } else {
            while (end < body.size() && body[end] != ' ') ++end;
        }
        std::string_view value(body.data() + eq + 1, end - eq - 1);
        if (key == "name")
            q.name = std::string(Unquote(value));
        else if (key == "size")
            ParseNumber(value, q.size);
        else if (key == "width")
            ParseNumber(value, q.width);
        i = end;
    }
    return true;
}

}  // namespace

bool RichText::ParseColor(std::string_view v, Color32& out) {
    v = Unquote(v);
    if (!v.empty() && v[0] == '#') {
        std::string_view h = v.substr(1);
        for (char c : h)
            if (Hex(c) < 0) return false;
        // Reads two digits starting at `i`, so it may be called only once the length and the
        // digits have been checked.
        auto byte = [&](size_t i) { return static_cast<uint8_t>(Hex(h[i]) * 16 + Hex(h[i + 1])); };
        if (h.size() == 3 || h.size() == 4) {
            // Multiplying by 17 repeats the digit, as the short form requires: "#f80" becomes 255,
            // 136, 0. Alpha is 255 when left out.
            auto nib = [&](size_t i) { return static_cast<uint8_t>(Hex(h[i]) * 17); };
            out = {nib(0), nib(1), nib(2), h.size() == 4 ? nib(3) : uint8_t(255)};
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : uint8_t(255)};
            return true;
        }
        return false;
    }
    std::string lower;
    for (char c : v) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const auto& n : kNamedColors)
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

void RichText::Parse(std::u16string_view text, int baseSize, FontStyle baseStyle, std::vector<RichUnit>& out,
                     std::vector<RichQuad>& quads) {
    // Starts with one default record per unit, so that an index into the text is also an index
    // into `out`.
    out.assign(text.size(), RichUnit{});
    quads.clear();
    int bold = (baseStyle == FontStyle::Bold || baseStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    int italic = (baseStyle == FontStyle::Italic || baseStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    // Closing tags cannot go below the base style: in bold text, "</b>" with no "<b>" open is
    // plain text and the text stays bold.
    int boldBase = bold, italicBase = italic;
    std::vector<Color32> colors;
    std::vector<int> sizes;
    // Turns the counters and stacks into a record. The innermost size and colour win, and popping
    // them brings back the enclosing ones.
    auto current = [&] {
        RichUnit u;
        u.size = sizes.empty() ? baseSize : sizes.back();
        bool b = bold > 0, it = italic > 0;
        u.style = b && it ? FontStyle::BoldAndItalic
                  : b     ? FontStyle::Bold
                  : it    ? FontStyle::Italic
                          : FontStyle::Normal;
        if (!colors.empty()) {
            u.hasColor = true;
            u.color = colors.back();
        }
        return u;
    };
    std::string tag;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == u'<') {
            size_t close = text.find(u'>', i + 1);
            if (close != std::u16string_view::npos && close - i <= kMaxTagLength &&
                TagAscii(text.substr(i + 1, close - i - 1), tag)) {
                bool known = true;
                RichQuad q;
                float num = 0;
                Color32 col;
                // Each condition also checks the value, so a tag such as "size=0" matches no
                // branch and ends as plain text. Sizes round to the nearest whole number: 14.5
                // gives 15.
                if (tag == "b")
                    ++bold;
                else if (tag == "i")
                    ++italic;
                else if (tag == "/b" && bold > boldBase)
                    --bold;
                else if (tag == "/i" && italic > italicBase)
                    --italic;
                else if (StartsWith(tag, "color=") && ParseColor(tag.substr(6), col))
                    colors.push_back(col);
                else if (tag == "/color" && !colors.empty())
                    colors.pop_back();
                else if (StartsWith(tag, "size=") && ParseNumber(tag.substr(5), num) && num >= 1)
                    sizes.push_back(int(num + 0.5f));
                else if (tag == "/size" && !sizes.empty())
                    sizes.pop_back();
                else if (ParseQuad(tag, q)) {
                    q.start = int(i);
                    q.length = int(close - i + 1);
                    quads.push_back(q);
                } else
                    known = false;
                if (known) {
                    // Taken after the tag's effect, so the units of "<b>" are already bold and
                    // those of "</b>" no longer count it.
                    RichUnit u = current();
                    u.markup = true;
                    for (size_t k = i; k <= close; ++k) out[k] = u;
                    // Only the first unit of the tag carries the index; the rest of its units are
                    // just markup.
                    if (StartsWith(tag, "quad")) out[i].quad = int(quads.size()) - 1;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Just one unit is consumed, so a stray '<' does not swallow a later tag: in "a < <b>x",
        // the first '<' is plain and "<b>" still works.
        out[i] = current();
        ++i;
    }
}

std::u16string RichText::StripMarkup(std::u16string_view text) {
    std::vector<RichUnit> units;
    std::vector<RichQuad> quads;
    // Only the markup flags are read here, so the base size and style do not matter.
    Parse(text, 0, FontStyle::Normal, units, quads);
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!units[i].markup) out.push_back(text[i]);
    return out;
}

std::string RichText::StripMarkup(const std::string& utf8) {
    // Without a '<' there can be no tag, which saves both conversions.
    if (utf8.find('<') == std::string::npos) return utf8;
    return Utf16ToUtf8(StripMarkup(Utf8ToUtf16(utf8)));
}

}  // namespace Engine
