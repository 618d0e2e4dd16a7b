/*
 * Writes and reads date-times in two text forms: a plain decimal tick count and a quoted ISO-style
 * text with a UTC offset. Tick texts keep the exact value but not the kind, which the reader
 * supplies. ToJson works out the offset from the zone rules, whereas ParseJson checks an offset
 * only for form and returns the written fields as local time. Text that does not parse gives
 * nullopt, except in FromTicksText, which falls back to tick 0.
 */
#include "foundations/time/DateTimeText.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/time/WallClock.h"

namespace DrelkGame {
namespace {

// The casts to unsigned char are needed because isspace is undefined for negative char values.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view s, size_t& pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Moved on only after all digits are read, so a failure leaves pos and out as they were.
    pos += count;
    out = v;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string DateTimeText::ToTicksText(const DateTime& time) {
    return std::to_string(time.Ticks());
}

std::optional<int64_t> DateTimeText::ParseTicks(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails, as does a number too large for int64_t.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

DateTime DateTimeText::FromTicksText(std::string_view text, DateTimeKind kind) {
    auto ticks = ParseTicks(text);
    // Too large a count also gives tick 0; passed on to the constructor, it would be clamped to
    // MaxTicks instead.
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxTicks) return DateTime(0, kind);
    return DateTime(*ticks, kind);
}

std::string DateTimeText::ToJson(const DateTime& local) {
    int64_t micros = local.ToUnixMicrosLocal();
    // Rounds down, so -1 microsecond belongs to second -1; plain division would give 0 and look up
    // the offset a second late.
    int64_t secs = micros >= 0 ? micros / 1'000'000 : -((-micros + 999'999) / 1'000'000);
    int64_t offset = Engine::WallClock::LocalOffsetSeconds(secs);
    char buf[64];
    std::snprintf(buf, sizeof buf, "\"%04d-%02d-%02dT%02d:%02d:%02d", local.Year(), local.Month(),
                  local.Day(), local.Hour(), local.Minute(), local.Second());
    std::string out = buf;
    int fraction = static_cast<int>(local.Ticks() % DateTime::TicksPerSecond);
    if (fraction != 0) {
        // Seven digits are one per tick: 5000000 gives ".5000000", cut to ".5" below. The cutting
        // stops because fraction is not zero here.
        std::snprintf(buf, sizeof buf, ".%07d", fraction);
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    int64_t a = offset < 0 ? -offset : offset;
    // The sign is written apart from the magnitude: -12600 seconds gives "-03:30".
    std::snprintf(buf, sizeof buf, "%c%02d:%02d\"", offset < 0 ? '-' : '+', static_cast<int>(a / 3600),
                  static_cast<int>(a / 60 % 60));
    out += buf;
    return out;
}

std::optional<DateTime> DateTimeText::ParseJson(std::string_view text) {
    text = TrimBlanks(text);
    // The size test keeps a lone quote mark from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    size_t pos = 0;
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d))
        return std::nullopt;
    int64_t fractionTicks = 0;
    // A date alone is accepted and means midnight; after a time, the seconds and the fraction may
    // be left out too.
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
        ++pos;
        if (!Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!Digits(text, pos, 2, s)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                // The first digit is worth 1,000,000 ticks, so ".25" adds 2,000,000 + 500,000.
                int64_t scale = DateTime::TicksPerSecond / 10;
                size_t start = pos;
                while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
                    fractionTicks += (text[pos] - '0') * scale;  // digits past the seventh add nothing
                    scale /= 10;
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
        // The offset is checked for form only: the fields stand as written.
        if (pos < text.size()) {
            char c = text[pos];
            if (c == 'Z' || c == 'z') {
                ++pos;
            } else if (c == '+' || c == '-') {
                ++pos;
                int oh, om;
                if (!Digits(text, pos, 2, oh)) return std::nullopt;
                if (pos < text.size() && text[pos] == ':') ++pos;
                if (!Digits(text, pos, 2, om) || oh > 23 || om > 59) return std::nullopt;
            }
        }
        // Anything left over is an error, including a character that starts no known offset.
        if (pos != text.size()) return std::nullopt;
    }
    // Checked here because the constructor would clamp: 2023-02-30 would quietly become the 28th.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DateTime::DaysInMonth(y, mo) || h > 23 || mi > 59 ||
        s > 59)
        return std::nullopt;
    // The constructor takes whole milliseconds only, so the fraction is added as ticks to stay
    // exact.
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Local).AddTicks(fractionTicks);
}

}  // namespace DrelkGame
