/*
 * Reads the emoji atlas text into a table from UTF-16 key to rectangle, on first use. GetRectTable
 * loads the asset and hands its text to ParseAtlasInfo, which cuts lines and fields, builds the
 * key through HexToString and reads the four numbers after it. Failures are logged, and the caller
 * still gets a table with whatever was read.
 */
#include "ui/emoji/EmojiAtlasInfo.h"

#include <charconv>
#include <vector>

#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/resource/Asset.h"

namespace DrelkGame {

namespace {

// Neighbouring separators give empty pieces and empty input gives one, so a doubled '-' in a key
// is refused later instead of vanishing. The pieces are views into s and must not outlive its
// text.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// The whole field as a number with a decimal point; "0,5" is not a number here.
bool ReadFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return ec == std::errc() && end == s.data() + s.size();
}

void AppendUtf16(std::u16string& out, uint32_t cp) {
    // Code points above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper
    // bits 0x3D and lower ten bits 0x200 give D83D DE00.
    if (cp > 0xFFFF) {
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

}  // namespace

std::optional<std::u16string> EmojiAtlasInfo::HexToString(std::string_view hex) {
    std::u16string key;
    for (std::string_view piece : SplitKeepingEmpty(hex, '-')) {
        uint32_t cp = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), cp, 16);
        // from_chars stops at the first character that is not a hex digit, so the end must be
        // compared too, or "1fg" would pass as 1f.
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        // Surrogate halves are not characters by themselves, and values past 0x10FFFF don't fit in
        // a pair.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        AppendUtf16(key, cp);
    }
    return key;
}

bool EmojiAtlasInfo::ParseAtlasInfo(std::string_view text, RectTable& table, std::string* error) {
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (end == std::string_view::npos) {
            pos = text.size();
        } else {
            pos = end + 1;
            // "\r\n" is one break. Taken as two, it would leave an empty line between entries, and
            // that ends the reading below.
            if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        }
        ++lineNo;
        if (line.size() < 2) break;
        auto fields = SplitKeepingEmpty(line, ' ');
        std::optional<std::u16string> key;
        float v[4];
        // The count is tested first, so fields 1 to 4 exist when the loop reads them. Fields after
        // the fifth are ignored.
        bool ok = fields.size() >= 5 && (key = HexToString(fields[0]));
        for (int i = 0; ok && i < 4; ++i) ok = ReadFloat(fields[size_t(i) + 1], v[i]);
        if (!ok) {
            if (error)
                *error = "line " + std::to_string(lineNo) + " is malformed: \"" + std::string(line) + "\"";
            return false;
        }
        table[*key] = Engine::Rect(v[0], v[1], v[2], v[3]);
    }
    return true;
}

const EmojiAtlasInfo::RectTable& EmojiAtlasInfo::GetRectTable() {
    if (m_Table) return *m_Table;
    // Created before the load, so a failed load leaves an empty table that later calls return
    // without trying or logging again.
    m_Table.emplace();
    auto asset = AssetUtility::LoadAssetSync(kInfoAsset, Framework::AssetKind::Text);
    if (!asset) {
        Engine::Log::Error(std::string("EmojiAtlasInfo: the emoji atlas table ") + kInfoAsset +
                           " does not load; no emoji will show as pictures");
        return *m_Table;
    }
    std::string error;
    if (!ParseAtlasInfo(asset->Text(), *m_Table, &error))
        Engine::Log::Error("EmojiAtlasInfo: " + error + "; the table keeps the " +
                           std::to_string(m_Table->size()) + " emoji read before it");
    return *m_Table;
}

}  // namespace DrelkGame
