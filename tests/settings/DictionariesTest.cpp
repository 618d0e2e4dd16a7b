// The shipped dictionaries: each offered language has one, with every English key translated, and
// every text of it draws with real glyphs in the font its language uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/Utf16.h"
#include "settings/localization/CsvLocalizationHelper.h"
#include "settings/localization/SupportedLanguages.h"
#include "support/EngineTest.h"
#include "support/TextFile.h"

using namespace DrelkGame;

namespace {

// Each test runs with the data path on the shipped data and an empty font cache. Text returns a
// dictionary file as it stands, for tests that must see its lines; Read returns what the game's
// reader makes of it.
class DictionariesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        // Emptied after the path has changed, so that fonts loaded under the former path are not
        // used here. TearDown empties it again before putting the path back, so none of these
        // fonts reach a later test.
        Engine::FontManager::Clear();
    }
    void TearDown() override {
        Engine::FontManager::Clear();
        Engine::Application::SetDataPath(previousData);
        EngineTest::TearDown();
    }
    static std::string Text(Framework::Language language) {
        return TestSupport::ReadText(std::string(DRELK_DATA) + "/localization/" +
                                     SupportedLanguages::DictionaryName(language) + ".csv");
    }
    static std::map<std::string, std::string> Read(Framework::Language language) {
        CsvLocalizationHelper::Entries entries;
        std::string error;
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a
        // failure the caller gets whatever entries were parsed.
        EXPECT_TRUE(CsvLocalizationHelper::ParseEntries(Text(language), entries, error)) << error;
        return {entries.begin(), entries.end()};
    }
    // The code points a text draws: markup tags and the story's "\U0001F353" escapes aside.
    static std::vector<uint32_t> Drawn(const std::string& value) {
        std::string plain;
        for (size_t i = 0; i < value.size(); ++i) {
            // Skips from '<' to the next '>', so "a <b>c</b>" leaves "a c". A '<' with no '>'
            // after it is kept, as it would be drawn.
            if (value[i] == '<' && value.find('>', i) != std::string::npos) {
                i = value.find('>', i);
                continue;
            }
            plain.push_back(value[i]);
        }
        std::u16string units = Engine::Utf8ToUtf16(plain);
        std::vector<uint32_t> out;
        for (size_t i = 0; i < units.size();) {
            // Set to the number of UTF-16 units the code point takes. U+1F353 takes two, and
            // stepping by one would count its second half as a character of its own.
            int n = 1;
            out.push_back(Engine::CodePointAt(units, i, &n));
            i += size_t(n);
        }
        return out;
    }
    std::string previousData;
};

TEST_F(DictionariesTest, EveryLanguageTranslatesEveryEnglishKey) {
    const auto english = Read(Framework::Language::English);
    // Without a floor, an empty or cut-off English file would leave nothing to compare and the
    // test would pass.
    ASSERT_GT(english.size(), 200u);
    for (const SupportedLanguage& lang : SupportedLanguages::All()) {
        if (lang.language == Framework::Language::English) continue;
        const auto dictionary = Read(lang.language);
        std::string name(Framework::LanguageName(lang.language));
        std::set<std::string> missing, untranslated;
        for (const auto& [key, value] : english) {
            auto it = dictionary.find(key);
            // A key also counts as missing when just one side is empty: an empty English text must
            // stay empty, and a filled one must have a translation.
            if (it == dictionary.end() || it->second.empty() != value.empty()) missing.insert(key);
        }
        // The other direction: a key that only a translation holds has no English text to stand
        // beside.
        for (const auto& [key, value] : dictionary)
            if (!english.contains(key)) ADD_FAILURE() << name << " has key " << key << " that English lacks";
        // The message is evaluated only when the check fails, so begin() is not dereferenced on an
        // empty set.
        EXPECT_TRUE(missing.empty()) << name << " lacks " << missing.size() << " keys, the first "
                                     << *missing.begin();
        // A few words are the same in many languages (names, "VIP", "Level"); whole sentences are not.
        for (const char* key : {"30033", "30123", "31021", "30157"})
            if (dictionary.contains(key) && dictionary.at(key) == english.at(key)) untranslated.insert(key);
        // Holds those of the four sampled keys whose text equals the English one. A key the
        // dictionary lacks is passed over here.
        EXPECT_TRUE(untranslated.empty()) << name << " keeps the English text of " << *untranslated.begin();
    }
}

// Two features that pick one key end up with two lines of it; the reader keeps the first, so the
// other feature silently shows the wrong text.
TEST_F(DictionariesTest, NoDictionaryHoldsAKeyTwice) {
    for (const SupportedLanguage& lang : SupportedLanguages::All()) {
        // The raw file is scanned, not the result of Read, because the reader drops a repeated
        // line and would hide what is looked for.
        std::istringstream lines(Text(lang.language));
        std::map<std::string, std::string> seen;
        for (std::string line; std::getline(lines, line);) {
            const size_t bar = line.find('|');
            if (bar == std::string::npos || bar == 0) continue;
            const std::string key = line.substr(0, bar), value = line.substr(bar + 1);
            // emplace keeps the first value and points to it when the key is already there, so the
            // message can quote both texts.
            if (auto [it, added] = seen.emplace(key, value); !added)
                ADD_FAILURE() << Framework::LanguageName(lang.language) << " has key " << key << " twice: \""
                              << it->second << "\" and \"" << value << "\"";
        }
    }
}

// Each entry reads whole: the text the game loads is the file's, every "\n" a line break and
// nothing cut after it or at a stray bar; a text that breaks its line in English breaks it in
// every language, so no translation stops where its first line ends.
TEST_F(DictionariesTest, EveryEntryLoadsWholeWithItsLineBreaks) {
    auto breaks = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // Filled in the first loop and used in the second. Two loops are needed because English may
    // stand anywhere in the list of languages.
    std::map<std::string, std::string> english;
    for (const SupportedLanguage& lang : SupportedLanguages::All()) {
        const std::string name(Framework::LanguageName(lang.language));
        const auto loaded = Read(lang.language);
        std::istringstream lines(Text(lang.language));
        std::string line;
        std::getline(lines, line);  // the header
        size_t entries = 0;
        while (std::getline(lines, line)) {
            const size_t bar = line.find('|');
            // Lines without a bar are not entries. The others are counted, so a line the reader
            // drops, or a key that appears twice, makes the sizes differ at the end.
            if (bar == std::string::npos) continue;
            ++entries;
            const std::string key = line.substr(0, bar);
            // Blanks around a text are the file's layout, not the text.
            std::string file = line.substr(bar + 1);
            // For a text of blanks only, find_last_not_of returns npos and adding 1 wraps to 0, so
            // the whole text is erased.
            file.erase(file.find_last_not_of(" \t") + 1);
            file.erase(0, file.find_first_not_of(" \t"));
            // Two characters, a backslash and an n, become one line break. The search goes on from
            // the character right after it, so two escapes in a row are both replaced.
            for (size_t at = file.find("\\n"); at != std::string::npos; at = file.find("\\n", at + 1))
                file.replace(at, 2, "\n");
            auto it = loaded.find(key);
            if (it == loaded.end()) {
                ADD_FAILURE() << name << " " << key << " is in the file but not loaded";
                continue;
            }
            EXPECT_EQ(it->second, file) << name << " " << key << " loads other than the file says";
            // getline removes only the \n, so a file saved with \r\n endings would show up here.
            EXPECT_EQ(file.find('\r'), std::string::npos) << name << " " << key << " holds a carriage return";
        }
        EXPECT_EQ(loaded.size(), entries) << name;
        if (lang.language == Framework::Language::English) english = loaded;
    }
    // If English were not among the languages, the loop below would compare nothing and pass.
    ASSERT_FALSE(english.empty());
    for (const SupportedLanguage& lang : SupportedLanguages::All()) {
        const auto loaded = Read(lang.language);
        for (const auto& [key, text] : english) {
            auto it = loaded.find(key);
            if (breaks(text) == 0 || it == loaded.end()) continue;
            EXPECT_GE(breaks(it->second), 1) << Framework::LanguageName(lang.language) << " " << key
                                             << " loses the line break of \"" << text << "\"";
            // In "Best\nValue" the break is at 4, and 5 is less than the size of 10, so text
            // follows it. Without a break, npos + 1 wraps to 0 and this check asks only that the
            // text is not empty; the count above reports the lost break.
            const size_t last = it->second.find_last_of('\n');
            EXPECT_LT(last + 1, it->second.size())
                << Framework::LanguageName(lang.language) << " " << key << " ends at its line break";
        }
    }
}

TEST_F(DictionariesTest, EveryTextDrawsWithRealGlyphsInItsLanguagesFont) {
    for (const SupportedLanguage& lang : SupportedLanguages::All()) {
        const char* fontName = SupportedLanguages::FontFor(lang.language);
        // Texts must draw in the default font as well as in the language's own. The second entry
        // is null for a language without one and is skipped below.
        std::shared_ptr<Engine::Font> fonts[] = {Engine::FontManager::Default(),
                                                 fontName ? Engine::FontManager::Get(fontName) : nullptr};
        std::string name(Framework::LanguageName(lang.language));
        std::set<uint32_t> missing;
        for (const auto& [key, value] : Read(lang.language))
            for (uint32_t cp : Drawn(value)) {
                // Control characters, line breaks among them, and the zero-width space draw
                // nothing, so they need no glyph.
                if (cp < 0x20 || cp == 0x200B) continue;
                for (const auto& font : fonts)
                    if (font && !font->HasCharacter(cp)) missing.insert(cp);
            }
        EXPECT_TRUE(missing.empty()) << name << ": " << missing.size()
                                     << " code points draw as boxes, the first U+" << std::hex
                                     << *missing.begin();
    }
}

TEST_F(DictionariesTest, TheLanguageFontsDrawTheirScriptsFromTheirOwnFaces) {
    // The last row takes the font of the first with a Latin letter and expects another face: one
    // font draws from more than one file, chosen by code point.
    struct Case {
        const char* font;
        uint32_t codePoint;
        const char* face;
    } cases[] = {{SupportedLanguages::kr, 0xD55C, "NotoSansCJK-Bold"},       // 한
                 {SupportedLanguages::jap, 0x65E5, "NotoSansCJK-Bold"},      // 日
                 {SupportedLanguages::jap, 0x3042, "NotoSansCJK-Bold"},      // あ
                 {SupportedLanguages::thai, 0x0E44, "NotoLoopedThai-Bold"},  // ไ
                 {SupportedLanguages::kr, 'A', "DejaVuSans-Bold"}};
    for (const Case& c : cases) {
        auto font = Engine::FontManager::Get(c.font);
        ASSERT_TRUE(Engine::FontManager::Has(c.font)) << c.font << " is not in the font list";
        // Looks for the face name inside the file name, so folder and extension do not matter.
        EXPECT_NE(font->FaceFileFor(c.codePoint).find(c.face), std::string::npos)
            << c.font << " draws U+" << std::hex << c.codePoint << " from " << font->FaceFileFor(c.codePoint);
    }
}

}  // namespace
