/*
 * Splits a bridge message into an action path and a map of decoded arguments, and stops at the
 * first thing that breaks a rule. Parse checks length, scheme and path first, then takes the query
 * pair by pair; each name and value goes through Decode and then CleanText, since escapes can
 * produce bytes the raw text did not show. A refusal leaves the result empty and puts the reason
 * in `why`.
 */
#include "services/webview/BridgeMessageParser.h"

#include <cctype>
#include <cstdint>

namespace Services {
namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Decode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must be there: "%4" at the end of the text is refused, while "%41" gives
            // 'A'.
            if (i + 2 >= in.size()) return false;
            int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

// Well-formed UTF-8 without control characters other than tab and line breaks.
bool CleanText(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow; a stray continuation byte or an
        // impossible lead gives -1.
        int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) return false;
        // The mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the mask 0x0F,
        // so cp goes 0x2, 0x82, 0x20AC.
        uint32_t cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and values past the Unicode range. C0 AF decodes to
        // 0x2F, below the two-byte minimum 0x80, so it fails.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool PathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}
}  // namespace

bool BridgeMessageParser::Parse(const std::string& scheme, const std::string& text, WebViewMessage& out,
                                std::string& why) {
    out = {};
    if (text.size() > kMaxLength) return why = "longer than " + std::to_string(kMaxLength) + " bytes", false;
    const std::string prefix = scheme + "://";
    if (scheme.empty() || text.compare(0, prefix.size(), prefix) != 0)
        return why = "does not start with " + prefix, false;
    size_t start = prefix.size();
    size_t q = text.find('?', start);
    std::string path = text.substr(start, q == std::string::npos ? std::string::npos : q - start);
    // Some pages add a slash after the action; nothing else may follow it.
    if (!path.empty() && path.back() == '/') path.pop_back();
    if (path.empty() || path.size() > 64) return why = "the action is empty or too long", false;
    for (char c : path)
        if (!PathChar(c))
            return why = "the action holds a character other than letters, digits, _ - .", false;
    out.path = path;
    // "action" and "action?" are both complete messages without arguments.
    if (q == std::string::npos || q + 1 == text.size()) return true;

    std::string query = text.substr(q + 1);
    size_t hash = query.find('#');
    if (hash != std::string::npos) query.resize(hash);
    size_t pos = 0;
    while (pos <= query.size()) {
        size_t amp = query.find('&', pos);
        std::string pair = query.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        // Stepping past the end when no '&' is left ends the loop. Empty pairs, as in "a=1&&b=2",
        // are skipped.
        pos = amp == std::string::npos ? query.size() + 1 : amp + 1;
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string name, value;
        // Splitting comes before decoding, so an encoded '&' or '=' stays part of its value.
        // Without '=' the whole pair is the name and the value is empty.
        if (!Decode(pair.substr(0, eq), name) ||
            !Decode(eq == std::string::npos ? std::string() : pair.substr(eq + 1), value))
            return out = {}, why = "bad percent-encoding", false;
        if (name.empty()) return out = {}, why = "an argument without a name", false;
        if (!CleanText(name) || !CleanText(value))
            return out = {}, why = "an argument is not clean UTF-8 text", false;
        if (out.args.count(name)) return out = {}, why = "argument \"" + name + "\" given twice", false;
        if (out.args.size() >= kMaxArgs) return out = {}, why = "too many arguments", false;
        out.args[name] = value;
    }
    return true;
}

}  // namespace Services
