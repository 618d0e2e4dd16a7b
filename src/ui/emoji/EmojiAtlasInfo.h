#pragma once
// Where each emoji sits in the shared emoji atlas picture: emoji text (its UTF-16 units) to a
// rectangle in texture coordinates, read once from the text asset "EmojiInfo/info".
//
// File: one emoji a line, fields split at single spaces: "1f1fa-1f1f8 0.5 0.25 0.0625 0.0625" is
// the key (code points in hex joined by "-"), then x, y, width and height as fractions of the
// atlas (x, y the lower-left corner), always with a decimal point. Reading stops at the end or at
// the first line shorter than two characters. A malformed line ends reading with one error line;
// the entries before it stay. A later line with the same key wins.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "foundations/singleton/LazySingleton.h"

namespace DrelkGame {

class EmojiAtlasInfo : public LazySingleton<EmojiAtlasInfo> {
    DRELK_LAZY_SINGLETON(EmojiAtlasInfo)
    EmojiAtlasInfo() = default;

  public:
    using RectTable = std::unordered_map<std::u16string, Engine::Rect>;

    // Written into a label in place of each emoji: an em-wide space.
    static constexpr char16_t PlaceholderChar = u'\u2001';
    static constexpr char16_t placeHolderChar = PlaceholderChar;  // design name
    static constexpr const char* kInfoAsset = "EmojiInfo/info.txt";

    // The table; the first call reads the atlas info file (a missing file leaves it empty).
    const RectTable& GetRectTable();

    // Adds the lines of `text` to `table`; false (with `error` naming the line) when a malformed
    // line ended the reading.
    static bool ParseAtlasInfo(std::string_view text, RectTable& table, std::string* error = nullptr);
    // "1f600" or "1f1fa-1f1f8" to the emoji's UTF-16 text; none for a piece that is not a code point.
    static std::optional<std::u16string> HexToString(std::string_view hex);

    // Tests start from an unread table.
    void ResetForTests() { m_Table.reset(); }

  private:
    std::optional<RectTable> m_Table;
};

}  // namespace DrelkGame
