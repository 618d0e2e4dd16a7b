// Rich text and emoji markup as labels read it: the style tags, the inline pictures' tags, the
// links, the emoji escapes and tags, and the emoji tables they draw from.
#include <map>
#include <regex>

#include "engine/ui/RichText.h"
#include "fuzz/FuzzSupport.h"
#include "ui/emoji/EmojiAtlasInfo.h"
#include "ui/richtext/EmojiText.h"
#include "ui/richtext/HyperlinkText.h"
#include "ui/richtext/ShowOffEmoji.h"
#include "ui/richtext/TextEmbeddedImg.h"

using namespace DrelkGame;

namespace {
// Each byte becomes one UTF-16 unit with no UTF-8 decoding, so the result is as long as the input
// and no unit exceeds 0xFF: the bytes C3 A9 give the two units 00C3 00A9.
std::u16string Utf16(const std::string& s) {
    std::u16string out;
    // The unsigned loop variable prevents sign extension: where char is signed, byte E9 would
    // otherwise become FFE9.
    for (unsigned char c : s) out.push_back(c);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    const std::string text = Fuzz::Text(data, size);
    const std::u16string wide = Utf16(text);

    std::vector<Engine::RichUnit> units;
    std::vector<Engine::RichQuad> quads;
    Engine::RichText::Parse(wide, 30, Engine::FontStyle::Normal, units, quads);
    Engine::RichText::StripMarkup(text);
    Engine::Color32 color;
    Engine::RichText::ParseColor(text, color);

    // The iterator keeps pointers to both the text and the regex, so both must outlive the loop; a
    // regex returned by value would not compile here.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), DrelkGame::RichText::HrefRegex());
         it != std::sregex_iterator(); ++it)
        (void)it->str();

    ShowOffEmoji::HasEmoji(text);
    ShowOffEmoji::GetPlaceHolderString(text);
    // The callback writes the key itself where a picture would go.
    ShowOffEmoji::ScanEmoji(wide, [](std::u16string& out, std::u16string_view key) { out += key; });
    TextEmbeddedImg::Replace(text, {{"{coin}", "Sprites/coin"}, {"{star}", "Sprites/star"}}, 4);

    std::unordered_map<std::string, EmojiInfo> table;
    EmojiText::ParseTable(text, table);
    EmojiAtlasInfo::RectTable rects;
    EmojiAtlasInfo::ParseAtlasInfo(text, rects);
    return 0;
}
