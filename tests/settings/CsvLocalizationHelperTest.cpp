/*
 * Feeds small made-up files to the CSV dictionary reader and compares both the resulting table and
 * the logged lines with what each case expects. It covers three outcomes: a bad line that is
 * skipped while the rest loads, a file refused whole for its encoding, and the limits on size,
 * rows, text length and key range. The limits are run twice, once through this reader and once
 * through the manager's own, because both must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/localization/DictionaryBounds.h"
#include "framework/localization/LocalizationManager.h"
#include "settings/localization/CsvLocalizationHelper.h"
#include "support/LogCapture.h"

using DrelkGame::CsvLocalizationHelper;

namespace {

// One input file with the table and the log it must produce. The number of entries is compared
// too, so a key that should have been skipped fails the case even though it is not named.
struct Case {
    const char* name;
    std::string file;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> errors;  // parts of the error lines, in order
};

TEST(CsvLocalizationHelperTest, ReadsTheLinesItCanAndLogsTheOthers) {
    // The first line is skipped whatever it says, and \n, \r\n and \r all end a line. Keys are
    // stored as plain numbers, so "007" is found under "7". In the bad-key case "no separator" and
    // the empty line each split into one field, giving the two length errors. 0 and -3 are
    // reported as themselves, and "x", which is no number, is reported as key 0.
    const Case cases[] = {
        {"header only", "Key|Value", {}, {}},
        {"third field dropped, blanks trimmed, leading zeros",
         "Key|Value\n  12 | Hello |extra\n007|Seven\r\n",
         {{"12", "Hello"}, {"7", "Seven"}},
         {}},
        {"line break escape", "h\n5|Two\\nlines", {{"5", "Two\nlines"}}, {}},
        {"empty value kept", "h\r4|", {{"4", ""}}, {}},
        {"no separator, empty line, bad keys",
         "h\n1|one\nno separator\n\n0|zero\n-3|minus\nx|letters\n2|two",
         {{"1", "one"}, {"2", "two"}},
         {"length < 2, length = 1", "length < 2, length = 1", "key <=0,key=0", "key <=0,key=-3",
          "key <=0,key=0"}},
        {"a repeated key keeps its first value and the lines after it load",
         "h\n9|first\n3|three\n9|second\n40|forty",
         {{"9", "first"}, {"3", "three"}, {"40", "forty"}},
         {"key 9 is already in the dictionary"}},
    };
    for (const Case& c : cases) {
        TestSupport::ErrorLog log;
        Framework::LocalizationManager dictionary;
        std::string error;
        CsvLocalizationHelper reader;
        // Bad lines do not fail the file: the result is true in every case here, and the log tells
        // which lines were dropped.
        EXPECT_TRUE(reader.ParseDictionary(c.file, dictionary, error)) << c.name;
        EXPECT_EQ(dictionary.DictionaryCount(), c.entries.size()) << c.name;
        for (const auto& [key, value] : c.entries) EXPECT_EQ(dictionary.GetString(key), value) << c.name;
        // Must be an ASSERT, because the loop below indexes the log by the expected count. It also
        // proves that nothing else was logged.
        ASSERT_EQ(log.lines.size(), c.errors.size()) << c.name;
        for (size_t i = 0; i < c.errors.size(); ++i)
            EXPECT_NE(log.lines[i].find(c.errors[i]), std::string::npos) << c.name << ": " << log.lines[i];
    }
}

TEST(CsvLocalizationHelperTest, AFileThatIsNotUtf8LeavesTheDictionaryAsItWas) {
    Framework::LocalizationManager dictionary;
    std::string error;
    CsvLocalizationHelper reader;
    ASSERT_TRUE(reader.ParseDictionary("h\n1|old\n2|kept", dictionary, error));
    // Four ways to break UTF-8: a lead byte with nothing after it, an overlong form, a surrogate,
    // and a sequence cut short.
    for (std::string bad : {std::string("h\n1|caf\xE9"), std::string("h\n1|\xC0\xAF"),
                            std::string("h\n1|\xED\xA0\x80"), std::string("h\n1|cut \xE2\x82")}) {
        TestSupport::ErrorLog log;
        EXPECT_FALSE(reader.ParseDictionary(bad, dictionary, error));
        EXPECT_NE(error.find("UTF-8"), std::string::npos);
        // One line for the whole file, not one for each bad line.
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(dictionary.GetString("1"), "old");
        EXPECT_EQ(dictionary.GetString("2"), "kept");
    }
    // A good file replaces the whole table: keys the new file lacks are gone.
    ASSERT_TRUE(reader.ParseDictionary("h\n1|new \xE2\x82\xAC \xF0\x9F\x8D\x93", dictionary, error));
    EXPECT_EQ(dictionary.GetString("1"), "new \xE2\x82\xAC \xF0\x9F\x8D\x93");
    EXPECT_EQ(dictionary.GetString("2"), "<NoKey>2");
}

}  // namespace

// Both readers keep the dictionary bounds, loaded the way the game loads a language: a file past
// its size or row count is refused whole and the texts shown stay; a text past its length skips
// only its line; a key past 32 bits is a bad key.
TEST(CsvLocalizationHelperTest, BothReadersKeepTheDictionaryBounds) {
    using Framework::DictionaryBounds;
    // The header counts as a row: rows(3) gives the header, "1|t" and "2|t".
    auto rows = [](int count) {
        std::string file = "Key|Value";
        for (int i = 1; i < count; ++i) file += "\n" + std::to_string(i) + "|t";
        return file;
    };
    const std::string atLength(DictionaryBounds::kMaxTextBytes, 'b');
    struct Case {
        const char* name;
        std::string file;
        bool refused;
        std::string text1;   // key 1 once read
        const char* logged;  // part of a logged line, if any
    };
    // In the text past its length, one more letter makes 8193 bytes against a limit of 8192. In
    // the last case 2147483647 is the largest signed 32-bit number; the key one above it is logged
    // as key 0, and the line after it still loads.
    const Case cases[] = {
        {"rows at the bound", rows(DictionaryBounds::kMaxRows), false, "t", nullptr},
        {"one row past it", rows(DictionaryBounds::kMaxRows + 1), true, "", "more than 50000 rows"},
        {"a file past its size", "h\n1|" + std::string(DictionaryBounds::kMaxBytes, 'a'), true, "",
         "more than 4194304"},
        {"a text at its length", "h\n1|" + atLength, false, atLength, nullptr},
        {"a text past it skips its line", "h\n1|" + atLength + "c\n2|two", false, "<NoKey>1",
         "line 2: the text is 8193 bytes long, more than 8192"},
        {"keys at and past 32 bits", "h\n2147483647|max\n2147483648|past\n1|one", false, "one",
         "key <=0,key=0"},
    };
    for (const Case& c : cases) {
        for (bool game : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (game ? ", game reader" : ", plain reader"));
            Framework::LocalizationManager dictionary;
            // With no parser set, the manager reads the file with its own reader, so one table of
            // cases checks both.
            if (game) dictionary.SetDictionaryParser(std::make_unique<CsvLocalizationHelper>());
            // Stands for the texts already on show. After a refused load it must be the only entry
            // left.
            dictionary.AddRawString("99999999", "shown");
            TestSupport::ErrorLog log;
            EXPECT_EQ(dictionary.LoadDictionary("English", "uiText_English.csv", std::string_view(c.file)).ok,
                      !c.refused);
            if (c.refused) {
                EXPECT_EQ(dictionary.DictionaryCount(), 1u);
                EXPECT_EQ(dictionary.GetString("99999999"), "shown");
            } else {
                EXPECT_EQ(dictionary.GetString("1"), c.text1);
                if (c.text1 == "<NoKey>1") EXPECT_EQ(dictionary.GetString("2"), "two");
            }
            // With no expected text the lambda is false for each line, so found then has to be
            // false as well.
            const bool found = std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
                return c.logged && l.find(c.logged) != std::string::npos;
            });
            EXPECT_EQ(found, c.logged != nullptr);
            if (!c.logged) EXPECT_TRUE(log.lines.empty());
        }
    }
}
