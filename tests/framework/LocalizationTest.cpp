/*
 * Checks the dictionary side of localization: reading text into keys and values, looking texts up,
 * filling placeholders and choosing the language. A load passes the text to the current parser,
 * which adds entries to the manager one at a time, so a load that stops halfway keeps what came
 * before. The tests call the manager directly, without engine frames, and capture the log where
 * the messages matter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/localization/DefaultDictionaryParser.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationManager.h"
#include "support/LogCapture.h"
#include "support/TextFile.h"

using namespace Framework;

namespace {

using TestSupport::ErrorLog;

std::string ReadFixture(const std::string& name) {
    return TestSupport::ReadText(std::string(DRELK_FIXTURES) + "/framework/" + name);
}

TEST(LocalizationTest, DefaultParserReadsEntriesAndSkipsMalformedLines) {
    LocalizationManager loc;
    // Malformed lines are only logged and skipped: the load still succeeds, and the messages are
    // compared in file order below.
    ErrorLog log;
    ASSERT_TRUE(
        loc.LoadDictionary("uiText_English", "uiText_English.txt", ReadFixture("uiText_English.txt")));

    EXPECT_EQ(loc.DictionaryCount(), 5u);
    EXPECT_EQ(loc.GetString("12"), "Hello");  // trimmed, third field dropped
    // The key exists with an empty text. A missing key would give "<NoKey>4" instead.
    EXPECT_EQ(loc.GetString("4"), "");
    EXPECT_EQ(loc.GetString("7"), "Line one\nLine two");
    // Lookups compare the key as text, so "007" does not find the entry "7".
    EXPECT_FALSE(loc.HasRawString("007"));
    EXPECT_FALSE(loc.HasRawString("Key"));  // the header line

    const std::vector<std::string> expected = {
        "DefaultDictionaryParser.ParseDictionary() ERROR, why length < 2, length = 1",
        "DefaultDictionaryParser.ParseDictionary() ERROR, why key <=0,key=0",
        "DefaultDictionaryParser.ParseDictionary() ERROR, why key <=0,key=0",
        "DefaultDictionaryParser.ParseDictionary() ERROR, why key <=0,key=-3",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(LocalizationTest, RepeatedKeyStopsTheLoadKeepingEarlierLines) {
    std::string text = "header\r\n";
    for (int line = 2; line <= 39; ++line) text += std::to_string(line == 3 ? 9 : 1000 + line) + "|v\r\n";
    text += "9|again\r\n1100|after\r\n";

    LocalizationManager loc;
    ErrorLog log;
    LoadResult result = loc.LoadDictionary("uiText_German", "Dict/uiText_German.txt", text);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("line 40: key 9"), std::string::npos) << result.error;
    EXPECT_EQ(loc.DictionaryCount(), 38u);
    // The first value stays, and it is "v" without the carriage return that ends the line in the
    // text.
    EXPECT_EQ(loc.GetString("9"), "v");
    EXPECT_FALSE(loc.HasRawString("1100"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'uiText_German'"), std::string::npos);
    EXPECT_NE(log.lines[0].find("Dict/uiText_German.txt"), std::string::npos);
}

TEST(LocalizationTest, HeaderOnlyAndLogTagOfAGameReader) {
    LocalizationManager loc;
    // The first line is skipped whatever it holds, so a lone header and an empty text both load
    // with no entries.
    EXPECT_TRUE(loc.LoadDictionary("d", "d.txt", std::string_view("only a header")));
    EXPECT_TRUE(loc.LoadDictionary("d", "d.txt", std::string_view("")));
    EXPECT_EQ(loc.DictionaryCount(), 0u);

    // The tag replaces the default reader's name in its messages, so the log shows which reader
    // complained.
    loc.SetDictionaryParser(std::make_unique<DefaultDictionaryParser>("GameReader.Parse()"));
    ErrorLog log;
    const std::string bytes = "h\nnothing here\n";
    // The byte form takes the same path as text. "h" is the header, "nothing here" has no
    // separator and counts as one field, and the final line break adds no further line.
    EXPECT_TRUE(loc.LoadDictionary(
        "d", "d.bytes",
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(log.lines, std::vector<std::string>{"GameReader.Parse() ERROR, why length < 2, length = 1"});
}

TEST(LocalizationTest, GetStringMissingEmptyAndFormatArguments) {
    LocalizationManager loc;
    ASSERT_TRUE(loc.AddRawString("30019", "Version {0}"));
    ASSERT_TRUE(loc.AddRawString("30090", "{1} of {0}, {1} again, {2} and {x} stay"));
    // A repeated key is refused and the first text stays, as the lookup of "30019" below shows.
    EXPECT_FALSE(loc.AddRawString("30019", "other"));
    EXPECT_FALSE(loc.AddRawString("", "v"));

    // Without arguments the text is returned as it is, placeholders included.
    EXPECT_EQ(loc.GetString("30019"), "Version {0}");
    EXPECT_EQ(loc.GetString("30019", "1.3.6"), "Version 1.3.6");
    EXPECT_EQ(loc.GetString("30019", 136), "Version 136");
    // Index 0 becomes 3 and index 1 becomes "two" in both places. There is no argument for index
    // 2, and x is not a number, so both stay as written.
    EXPECT_EQ(loc.GetString("30090", 3, std::string("two")), "two of 3, two again, {2} and {x} stay");
    // A float prints without trailing zeros, a char as its character and a bool as a word.
    EXPECT_EQ(loc.GetString("30090", 1.5f, 'c', true), "c of 1.5, c again, true and {x} stay");
    // {10} is read as index ten, not as {1} with a 0 behind it, and with one argument it stays as
    // it is.
    EXPECT_EQ(LocalizationManager::Format("{0}{0}{10}", std::vector<std::string>{"a"}), "aa{10}");
    // A brace that is never closed is copied as text and must not make the scan run past the end.
    EXPECT_EQ(LocalizationManager::Format("{", std::vector<std::string>{"a"}), "{");

    TestSupport::LogCapture log(Engine::LogLevel::Warning);
    EXPECT_EQ(loc.GetString("555"), "<NoKey>555");
    EXPECT_EQ(loc.GetString("555", 1), "<NoKey>555");
    EXPECT_EQ(loc.GetString("556"), "<NoKey>556");
    // Each missing key once, with the form a player would see, so a log search finds it.
    EXPECT_EQ(log.Count("<NoKey>555"), 1);
    EXPECT_EQ(log.Count("<NoKey>556"), 1);
    EXPECT_EQ(loc.GetRawString("30090"), "{1} of {0}, {1} again, {2} and {x} stay");
    // Caught by hand because the message is checked as well as the type; EXPECT_THROW covers the
    // type only.
    try {
        loc.GetString("");
        FAIL() << "an empty key must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Key is invalid.");
    }
    EXPECT_THROW(loc.GetRawString(""), std::invalid_argument);

    EXPECT_TRUE(loc.RemoveRawString("30019"));
    EXPECT_FALSE(loc.RemoveRawString("30019"));
    EXPECT_EQ(loc.GetString("30019"), "<NoKey>30019");
    // Clearing also forgets which missing keys were logged, so the lookup of "555" after it logs a
    // second time.
    loc.RemoveAllRawStrings();
    EXPECT_EQ(loc.DictionaryCount(), 0u);
    loc.GetString("555");
    EXPECT_EQ(log.Count("<NoKey>555"), 2) << "a new dictionary logs its own missing keys";
}

TEST(LocalizationTest, PluggedParserIsUsedAndItsRefusalFailsTheLoad) {
    // A parser for a single pair, cut at the first '=', so a later one stays in the value.
    struct KeyEqualsValue : DictionaryParser {
        bool ParseDictionary(std::string_view text, LocalizationManager& into, std::string& error) override {
            size_t eq = text.find('=');
            // Without this check npos + 1 would wrap to 0, and the whole text would be stored as
            // both key and value.
            if (eq == std::string_view::npos) {
                error = "no '=' in the file";
                return false;
            }
            return into.AddRawString(text.substr(0, eq), text.substr(eq + 1));
        }
    };
    LocalizationManager loc;
    loc.SetDictionaryParser(std::make_unique<KeyEqualsValue>());
    EXPECT_TRUE(loc.LoadDictionary("d", "d.txt", std::string_view("hello=world")));
    EXPECT_EQ(loc.GetString("hello"), "world");

    // The capture starts after the good load, so the one line counted below belongs to the refused
    // text.
    ErrorLog log;
    LoadResult result = loc.LoadDictionary("d", "d.txt", std::string_view("garbage"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "no '=' in the file");
    EXPECT_EQ(log.lines.size(), 1u);

    loc.SetDictionaryParser(nullptr);  // back to the default reader
    // The last line has no line break and still has to be read.
    EXPECT_TRUE(loc.LoadDictionary("d", "d.txt", std::string_view("h\n5|five")));
    EXPECT_EQ(loc.GetString("5"), "five");
}

// The numbers are fixed here because inserting a language in the middle would shift those after
// it, and any number stored earlier would then mean another language.
TEST(LocalizationTest, LanguageListAndFallbacks) {
    struct Case {
        Language language;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {Language::Unspecified, 0, "Unspecified"},
        {Language::ChineseSimplified, 8, "ChineseSimplified"},
        {Language::ChineseTraditional, 9, "ChineseTraditional"},
        {Language::English, 14, "English"},
        {Language::French, 18, "French"},
        {Language::German, 20, "German"},
        {Language::Indonesian, 25, "Indonesian"},
        {Language::Italian, 26, "Italian"},
        {Language::Japanese, 27, "Japanese"},
        {Language::Korean, 28, "Korean"},
        {Language::PortuguesePortugal, 37, "PortuguesePortugal"},
        {Language::Russian, 39, "Russian"},
        {Language::Spanish, 45, "Spanish"},
        {Language::Thai, 47, "Thai"},
        {Language::Turkish, 48, "Turkish"},
        {Language::Vietnamese, 50, "Vietnamese"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.language), c.value) << c.name;
        EXPECT_EQ(LanguageName(c.language), c.name);
    }
    // Goes through the values from 0 up to the count, so a name that is missing or used twice
    // breaks the round trip.
    for (int i = 0; i < LanguageCount; ++i) {
        auto language = static_cast<Language>(i);
        EXPECT_EQ(ParseLanguage(LanguageName(language)), language) << i;
    }
    // Names are matched with their case, and a number just past the list falls back to
    // "Unspecified" instead of reading beyond it.
    EXPECT_FALSE(ParseLanguage("english"));
    EXPECT_EQ(LanguageName(static_cast<Language>(LanguageCount)), "Unspecified");

    LocalizationManager loc;
    EXPECT_EQ(loc.GetLanguage(), Language::English);
    // The system language counts only until a language is chosen; the choice then wins, and the
    // system value can still be read.
    loc.SetSystemLanguage(Language::Korean);
    EXPECT_EQ(loc.GetLanguage(), Language::Korean);
    loc.SetLanguage(Language::ChineseTraditional);
    EXPECT_EQ(loc.GetLanguage(), Language::ChineseTraditional);
    EXPECT_EQ(loc.SystemLanguage(), Language::Korean);
    // The temporary language is kept apart: setting it changes neither the chosen language nor
    // what GetLanguage returns.
    loc.SetLanguageTemp(Language::Thai);
    EXPECT_EQ(loc.LanguageTemp(), Language::Thai);
    EXPECT_EQ(loc.GetLanguage(), Language::ChineseTraditional);
}

}  // namespace
