/*
 * Builds the output in one pass over the pattern, copying plain characters and replacing slots.
 * Format handles doubled braces first, then hands the text between a brace and the next closing
 * one to ParseSlot. When that fails, or the index is beyond the arguments, only the brace is
 * copied and scanning goes on right after it.
 */
#include "foundations/text/CompositeFormat.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace DrelkGame {
namespace {

// Parses the inside of "{...}" (without the braces); false when it is not a slot.
bool ParseSlot(std::string_view inside, size_t& index, long& width) {
    size_t i = 0;
    while (i < inside.size() && inside[i] == ' ') ++i;
    size_t start = i;
    size_t value = 0;
    while (i < inside.size() && inside[i] >= '0' && inside[i] <= '9') {
        value = value * 10 + static_cast<size_t>(inside[i] - '0');
        // Tested after every digit, so a long run of digits cannot overflow value.
        if (value > 1'000'000) return false;
        ++i;
    }
    // At least one digit is required: "{}" and "{name}" are not slots.
    if (i == start) return false;
    while (i < inside.size() && inside[i] == ' ') ++i;
    width = 0;
    if (i < inside.size() && inside[i] == ',') {
        ++i;
        // The width text ends at the colon or at the end. It is copied because strtol needs a
        // terminated string. For "0,5:D2" w is "5", and i then moves on to the colon.
        std::string w(inside.substr(i, inside.find(':', i) == std::string_view::npos
                                           ? std::string_view::npos
                                           : inside.find(':', i) - i));
        char* end = nullptr;
        width = std::strtol(w.c_str(), &end, 10);
        if (end == w.c_str() || std::labs(width) > 10000) return false;
        i += w.size();
    }
    // A format part (":D2") is accepted and ignored: the values arrive as finished texts.
    if (i < inside.size() && inside[i] != ':') return false;
    index = value;
    return true;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    // One warning per call: an unfilled "{7}" would otherwise report its opening brace and then
    // its closing one.
    bool reported = false;
    auto report = [&](std::string_view why) {
        if (reported) return;
        reported = true;
        Engine::Log::Warning(Engine::Str("CompositeFormat: ", why, " in '", pattern, "'"));
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Must come before the slot test, so that "{{0}}" gives "{0}" and not a filled slot.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i + 1);
            size_t index = 0;
            long width = 0;
            if (close != std::string_view::npos &&
                ParseSlot(pattern.substr(i + 1, close - i - 1), index, width) && index < args.size()) {
                const std::string& v = args[index];
                // Width counts bytes. With "42", "{0,5}" puts three spaces before it and "{0,-5}"
                // three after; a longer value is not cut.
                size_t w = static_cast<size_t>(std::labs(width));
                if (width > 0 && v.size() < w) out.append(w - v.size(), ' ');
                out += v;
                if (width < 0 && v.size() < w) out.append(w - v.size(), ' ');
                // The loop's increment then steps past the brace. The inserted value is not
                // scanned again, so braces in it stay as they are.
                i = close;
                continue;
            }
            report(close == std::string_view::npos ? "unclosed brace" : "slot without a value");
        } else if (c == '}') {
            report("stray closing brace");
        }
        out += c;
    }
    return out;
}

}  // namespace DrelkGame
