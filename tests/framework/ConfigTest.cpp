/*
 * Checks how ConfigManager loads name and value pairs from text and from bytes, and what it holds
 * after a load fails. Both forms go through ParseConfig, which returns a LoadResult with an ok
 * flag and an error text; a load that fails at a record keeps the entries read before it. The
 * failure tests run a table of cases, each with a fresh manager and a LogLines capture, then
 * compare the reason, the entry count and the number of logged lines. The capture has to exist
 * before the load it watches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "framework/config/ConfigManager.h"
#include "framework/datatable/BinaryWriter.h"
#include "framework/datatable/TextLines.h"
#include "support/LogCapture.h"
#include "support/TextFile.h"

using namespace Framework;

namespace {

// Warnings and errors while alive.
struct LogLines : TestSupport::LogCapture {
    // Warning is the lowest level kept, so a test that expects no lines also proves that no
    // warning was given, not merely that no error was.
    LogLines() : LogCapture(Engine::LogLevel::Warning) {}
};

// Returns the content of the fixture as one string. The tests pass the name to the parser again as
// a label, since ParseConfig is given content and uses the name in its messages.
std::string ReadFixture(const std::string& name) {
    return TestSupport::ReadText(std::string(DRELK_FIXTURES) + "/framework/" + name);
}

TEST(ConfigTest, TextFormFillsEveryReadingOfTheValue) {
    ConfigManager config;
    ASSERT_TRUE(config.ParseConfig(ReadFixture("GlobalConfig.txt"), "GlobalConfig.txt"));
    EXPECT_EQ(config.Count(), 5u);
    EXPECT_FALSE(config.HasConfig("Ignored"));

    struct Case {
        const char* name;
        bool b;
        int32_t i;
        float f;
        const char* s;
    };
    // A value that does not parse as some kind reads as that kind's zero: "1.75" gives the integer
    // 0, not 1, and "5" is not a boolean, so it gives false. The word true is matched without
    // regard to case, and the string reading keeps the text as written, "TRUE".
    const Case cases[] = {
        {"MaxLives", false, 5, 5.0f, "5"},  {"MusicOn", true, 0, 0.0f, "TRUE"},
        {"Speed", false, 0, 1.75f, "1.75"}, {"Title", false, 0, 0.0f, "Tile Garden"},
        {"Empty", false, 0, 0.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(config.HasConfig(c.name));
        // Defaults that differ from every stored reading show the entry is what answers.
        EXPECT_EQ(config.GetBool(c.name, !c.b), c.b);
        EXPECT_EQ(config.GetInt(c.name, -99), c.i);
        EXPECT_EQ(config.GetFloat(c.name, -99.0f), c.f);
        EXPECT_EQ(config.GetString(c.name, "default"), c.s);
    }
    // A name that is not there gives back the caller's default, unlike an entry whose text does
    // not parse, which gives zero.
    EXPECT_EQ(config.GetInt("Absent", 7), 7);
    EXPECT_EQ(config.GetBool("Absent", true), true);
    EXPECT_EQ(config.GetFloat("Absent", 2.5f), 2.5f);
    EXPECT_EQ(config.GetString("Absent", "x"), "x");
}

TEST(ConfigTest, BadTextStopsAtTheLineAndKeepsEarlierEntries) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<const char*> added;
        const char* reason;
    };
    const Case cases[] = {
        {"fifth column", "||A|1\r\n||B|2|extra\r\n||C|3", {"A"}, "line 2: 5 columns where 4 are needed"},
        {"three columns", "||A|1\n|B|2\n||C|3", {"A"}, "line 2: 3 columns where 4 are needed"},
        {"repeated name", "||A|1\r||A|2\r||C|3", {"A"}, "line 2: config 'A' already exists"},
        {"blank before # is no comment", "||A|1\n #|x|B|2\n #comment", {"A", "B"}, "line 3: 1 columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigManager config;
        LogLines log;
        LoadResult result = config.ParseConfig(std::string_view(c.text), "Bad.txt");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(config.Count(), c.added.size());
        for (const char* name : c.added) EXPECT_TRUE(config.HasConfig(name)) << name;
        // Where a case has a C, it stands on a correct line after the bad one, so finding it would
        // mean that parsing went on past the error.
        EXPECT_FALSE(config.HasConfig("C"));
        // This has to be an ASSERT, because the next two checks index element 0.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.levels[0], Engine::LogLevel::Error);
        EXPECT_NE(log.lines[0].find("Bad.txt"), std::string::npos);
    }

    // Input with no entries is a successful load of nothing: empty text, blank lines and a line
    // that starts with # add no entry and raise no error.
    ConfigManager empty;
    EXPECT_TRUE(empty.ParseConfig(std::string_view("")));
    EXPECT_TRUE(empty.ParseConfig(std::string_view("\n\n# only a comment\n")));
    EXPECT_EQ(empty.Count(), 0u);
}

TEST(ConfigTest, ByteFormRecordsAndTruncation) {
    // A record is two strings, name then value, each with its length in front. The two records
    // here take 6 + 2 and 6 + 5 bytes, 19 in all, so a third record starts at byte 19, the offset
    // named in one of the reasons below.
    BinaryWriter w;
    w.WriteString("Lives");
    w.WriteString("5");
    w.WriteString("Music");
    w.WriteString("true");
    const std::vector<uint8_t> good = w.Data();

    ConfigManager config;
    ASSERT_TRUE(config.ParseConfig(std::span<const uint8_t>(good), "GlobalConfig.bytes"));
    EXPECT_EQ(config.GetInt("Lives"), 5);
    EXPECT_TRUE(config.GetBool("Music"));

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Dropping two bytes leaves the length 4 of "true" in place with just "tr" behind it, so the
    // fault lies in record 2 and Lives has already been added.
    std::vector<uint8_t> cutValue(good.begin(), good.end() - 2);
    std::vector<uint8_t> noValue = good;
    // A complete one-letter name at the very end, so the data runs out where the length of its
    // value should start.
    noValue.insert(noValue.end(), {0x01, 'X'});
    std::vector<uint8_t> overlong = good;
    // Five bytes with the continuation bit set ask for a sixth, while a 32-bit number fits in
    // five.
    overlong.insert(overlong.end(), {0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
    const Case cases[] = {
        {"value cut short", cutValue, "record 2: truncated data"},
        {"name without a value", noValue, "record 3: truncated data"},
        {"length longer than 5 bytes", overlong,
         "record 3: 7-bit encoded integer at byte 19 is longer than 5 bytes"},
        {"repeated name",
         [&] {
             // With the good data twice in a row, Lives and Music are records 1 and 2, and the
             // second Lives is record 3.
             auto b = good;
             b.insert(b.end(), good.begin(), good.end());
             return b;
         }(),
         "record 3: config 'Lives' already exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigManager partial;
        LogLines log;
        LoadResult result = partial.ParseConfig(std::span<const uint8_t>(c.bytes), "GlobalConfig.bytes");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_TRUE(partial.HasConfig("Lives"));  // records before the bad one stay
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// The bounds hold in both forms: at a bound the file reads, one past it fails the load with a line
// naming the bound (a file past its size adds nothing); numbers past 32 bits read as 0.
TEST(ConfigTest, BothFormsKeepTheirBounds) {
    // `entries` entries (at least 2), the last with a name and a value of the sizes given.
    auto text = [](size_t entries, size_t nameBytes, size_t valueBytes) {
        std::string t = "||A|1\n";
        // The entry A comes before this loop and the long one after it, so it adds entries - 2
        // lines, n1 onwards. With entries = 2 it adds none, which leaves A as the one entry before
        // the bad one.
        for (size_t i = 1; i + 1 < entries; ++i) t += "||n" + std::to_string(i) + "|2\n";
        return t + "||" + std::string(nameBytes, 'N') + "|" + std::string(valueBytes, '7') + "\n";
    };
    // The same entries in the byte form; a comment's length becomes padding after the last record.
    auto bytes = [](const std::string& form) {
        BinaryWriter w;
        size_t padding = 0;
        Framework::ForEachLine(form, [&](std::string_view line, int) {
            // The comma operator stores the size and yields true, so both returns of the lambda
            // have type bool and the walk goes on.
            if (line.starts_with("#")) return padding = line.size(), true;
            // The search starts behind the two leading bars. In "||n1|2" it finds the bar at index
            // 4, which gives the name "n1" and the value "2".
            auto first = line.find('|', 2);
            w.WriteString(std::string(line.substr(2, first - 2)));
            w.WriteString(std::string(line.substr(first + 1)));
            return true;
        });
        std::vector<uint8_t> data = w.Data();
        // Zeros stand in for the comment, since the byte form built here has no comment of its
        // own. They push the data over the size bound, and the load must be refused before they
        // are read as records, because the count expected is 0.
        data.resize(data.size() + padding, 0);
        return data;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // "" reads
        size_t added;
    };
    const size_t kEntries = ConfigManager::kMaxEntries, kName = ConfigManager::kMaxNameBytes,
                 kValue = ConfigManager::kMaxValueBytes;
    // The counts follow from where the load stops: 10001 entries leave the first 10000, a bad last
    // entry leaves A alone, and a file that is too long leaves nothing. The reasons spell the
    // bounds out as numbers, so changing a constant in ConfigManager means changing these texts
    // too.
    const Case cases[] = {
        {"every bound reached", text(kEntries, kName, kValue), "", kEntries},
        {"one entry too many", text(kEntries + 1, 1, 1), "more than 10000 entries", kEntries},
        {"a name too long", text(2, kName + 1, 1), "a name of 257 bytes, more than 256", 1},
        {"a value too long", text(2, 1, kValue + 1), "has a value of 4097 bytes, more than 4096", 1},
        {"a file too long", text(2, 1, 1) + "#" + std::string(ConfigManager::kMaxBytes, ' '),
         "bytes long, more than 1048576", 0},
    };
    for (const auto& c : cases) {
        for (bool byteForm : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byteForm ? ", bytes" : ", text"));
            const std::vector<uint8_t> b = byteForm ? bytes(c.text) : std::vector<uint8_t>();
            ConfigManager config;
            LogLines log;
            LoadResult result = byteForm
                                    ? config.ParseConfig(std::span<const uint8_t>(b), "GlobalConfig.bytes")
                                    : config.ParseConfig(std::string_view(c.text), "GlobalConfig.txt");
            EXPECT_EQ(result.ok, *c.reason == '\0');
            // An empty reason is found at position 0 of whatever error text there is, so this
            // check passes by itself in the case that reads.
            EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
            EXPECT_EQ(log.lines.size(), *c.reason ? 1u : 0u);
            EXPECT_EQ(config.Count(), c.added);
        }
    }
    ConfigManager numbers;
    ASSERT_TRUE(numbers.ParseConfig(std::string_view("||Big|2147483648\n||Max|2147483647\n||Huge|1e39\n")));
    // The default 9 is not returned, because the entry exists; its number is one past the largest
    // 32-bit integer and reads as 0. In the same way 1e39 is beyond the range of a float, while
    // its string reading stays whole.
    EXPECT_EQ(numbers.GetInt("Big", 9), 0);
    EXPECT_EQ(numbers.GetInt("Max"), 2147483647);
    EXPECT_EQ(numbers.GetFloat("Huge", 9.f), 0.f);
    EXPECT_EQ(numbers.GetString("Huge"), "1e39");
}

TEST(ConfigTest, AddRefusesDuplicatesAndRemoveWorks) {
    ConfigManager config;
    EXPECT_TRUE(config.AddConfig("Speed", "42"));
    // This overload takes the four readings as given and derives none from the text: "custom" is
    // no number, yet GetInt returns 3 below.
    EXPECT_TRUE(config.AddConfig("Flag", true, 3, 0.5f, "custom"));
    {
        LogLines log;
        // Refusing a duplicate here is a warning, whereas the same clash inside a file is an error
        // that ends the load. The stored 42 stays, as the checks after this block show.
        EXPECT_FALSE(config.AddConfig("Speed", "7"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.levels[0], Engine::LogLevel::Warning);
        EXPECT_NE(log.lines[0].find("'Speed'"), std::string::npos);
    }
    EXPECT_EQ(config.GetInt("Speed"), 42);
    EXPECT_EQ(config.GetFloat("Speed"), 42.0f);
    EXPECT_FALSE(config.GetBool("Speed", true));
    EXPECT_EQ(config.GetInt("Flag"), 3);
    EXPECT_EQ(config.GetString("Flag"), "custom");

    EXPECT_TRUE(config.RemoveConfig("Speed"));
    EXPECT_FALSE(config.RemoveConfig("Speed"));
    // The name is free again after removal, so adding it succeeds and the count is 2 with Flag.
    EXPECT_TRUE(config.AddConfig("Speed", "8"));
    EXPECT_EQ(config.Count(), 2u);
    config.RemoveAllConfigs();
    EXPECT_EQ(config.Count(), 0u);
    EXPECT_FALSE(config.HasConfig("Flag"));
}

}  // namespace
