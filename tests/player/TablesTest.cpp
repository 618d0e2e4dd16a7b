/*
 * Checks the game's table row classes in their two forms: text lines with cells split by bars, and
 * a byte form whose strings live in a shared pool. The registry maps class names to row types and
 * the manager loads tables through it, while TableFile reads text and writes bytes without a
 * manager, so each path can be held against the other. Hand-made bytes and lines pin the formats
 * and their error reports. The later tests load the shipped tables, compare both forms row by row
 * and follow the ids that one table holds of another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/datatable/DataTableManager.h"
#include "framework/datatable/DataTableWriter.h"
#include "framework/datatable/TextRowReader.h"
#include "player/tables/DRABExp.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRCharactersBubble.h"
#include "player/tables/DRCollectItemTaskReward.h"
#include "player/tables/DRExcelExtend.h"
#include "player/tables/DRItem.h"
#include "player/tables/DRItemCollection.h"
#include "player/tables/DRNotification.h"
#include "player/tables/DRRacing.h"
#include "player/tables/DRScene.h"
#include "player/tables/DRShop.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRSound.h"
#include "player/tables/DRSpecialTaskSkin.h"
#include "player/tables/DRStoryLine.h"
#include "player/tables/DRStoryTaskDB.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRUIForm.h"
#include "player/tables/GameTables.h"
#include "player/tables/TableFile.h"

using namespace DrelkGame;
using Bytes = std::vector<uint8_t>;

namespace {

// Binary mode keeps carriage returns as they are in the file. A file that cannot be opened gives
// an empty string, so a missing table shows up only in the caller's checks.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string DataTablePath(std::string_view table) {
    return std::string(DRELK_DATA) + "/tables/" + std::string(table) + ".txt";
}

// Builds one row outside any table. A failed parse is recorded but does not stop the test, and the
// row is returned as far as it was filled.
template <class T>
T ParseLine(std::string_view line) {
    T row;
    Framework::TextRowReader reader(line);
    EXPECT_TRUE(row.ParseDataRow(reader));
    return row;
}

// A byte-form file from hand-made row bytes and pool strings, laid out by the framework's writer.
Bytes ByteTable(const std::vector<Bytes>& rows, const std::vector<std::string>& pool) {
    Framework::DataTableWriter writer;
    // Strings go in first and in order, so hand-made rows can refer to them by index, starting at
    // 0.
    for (const auto& s : pool) writer.AddString(s);
    for (const auto& r : rows) writer.AddRow(r);
    return writer.Build();
}

class TablesTest : public ::testing::Test {
  protected:
    // The manager is built on the registry while that is still empty; the row types are added in
    // the body, before any test loads a table.
    TablesTest() : manager(registry) { RegisterGameTables(registry); }

    // The table name keeps loads of one row class apart, so a test can hold a good table beside a
    // failed one. The path is only a label here, as the bytes come from memory.
    template <class T>
    Framework::LoadResult LoadBytes(const Bytes& bytes, std::string_view name = "t") {
        return manager.LoadDataTable<T>(name, "test.bytes", std::span<const uint8_t>(bytes));
    }

    // Must stay declared before the manager: members are constructed in this order and destroyed
    // in reverse, so the registry outlives its user.
    Framework::DataRowRegistry registry;
    Framework::DataTableManager manager;
};

// Integers are unsigned LEB128 of their 32-bit pattern: -1 takes 5 bytes, 127 one, 128 two; a
// table of integers only has an empty pool.
TEST_F(TablesTest, ByteFormIntegersAndEmptyPool) {
    // Each byte gives 7 bits, lowest first. Four times 0xFF and then 0x0F make 28 + 4 one bits,
    // which is -1; 0x80 0x01 is 0 + 1 * 128.
    Bytes row = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x7F, 0x80, 0x01, 0x00};
    Bytes file = ByteTable({row}, {});
    // int32 pool offset 15 | count 1 | length 9 | row | empty pool.
    Bytes expected = {15, 0, 0, 0, 1, 9};
    expected.insert(expected.end(), row.begin(), row.end());
    expected.push_back(0);
    EXPECT_EQ(file, expected);

    ASSERT_TRUE(LoadBytes<DRCollectItemTaskReward>(file));
    // Negative ids are ordinary keys, so the row is found under -1.
    const auto* r = manager.GetDataTable<DRCollectItemTaskReward>("t")->GetDataRow(-1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RewardItemId(), 127);
    EXPECT_EQ(r->RewardNum(), 128);
    EXPECT_EQ(r->TaskId(), 0);

    // The row classes write the same bytes back.
    TableFile::Rows rows;
    // ReadText returns something that tests true only on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(TableFile::ReadText(*FindGameRowClass("DRCollectItemTaskReward"), "|-1|127|128|0", rows));
    EXPECT_EQ(TableFile::WriteBytes(rows), expected);
}

// Strings are pool indices and equal strings share one entry.
TEST_F(TablesTest, ByteFormSharesPoolStrings) {
    TableFile::Rows rows;
    ASSERT_FALSE(TableFile::ReadText(*FindGameRowClass("DRItemCollection"), "|1|0|x\n|2|1|x\n", rows));
    // The pool starts at 4 + 1 + 2 * (1 + 3) = 13. Both rows end in string index 0, and the pool
    // holds one string of length 1.
    Bytes expected = {13, 0, 0, 0, 2, 3, 1, 0, 0, 3, 2, 1, 0, 1, 1, 'x'};
    EXPECT_EQ(TableFile::WriteBytes(rows), expected);
}

TEST_F(TablesTest, ByteFormBooleanByteTwoIsTrue) {
    // Id 10009, "GlobalToast", "Top", resolution 0, then the flags as the bytes 2, 0 and 1.
    Bytes row = {0x99, 0x4E, 0, 1, 0, 2, 0, 1};
    ASSERT_TRUE(LoadBytes<DRUIForm>(ByteTable({row}, {"GlobalToast", "Top"})));
    const auto* r = manager.GetDataTable<DRUIForm>("t")->GetDataRow(10009);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->AssetName(), "GlobalToast");
    EXPECT_EQ(r->UIGroupName(), "Top");
    // Any writer's non-zero flag has to read as true, and here the byte is 2.
    EXPECT_TRUE(r->AllowMultiInstance());
    EXPECT_FALSE(r->PauseCoveredUIForm());
    EXPECT_TRUE(r->Mutex());
}

TEST_F(TablesTest, BadByteFilesFailWithTheReason) {
    Bytes good = ByteTable({{1, 0, 0}}, {"icon"});
    Bytes poolOffsetOff = good;
    // This is the low byte of the offset, so 4 + 1 + 1 + 3 = 9 becomes 10 while the rows still end
    // at 9.
    poolOffsetOff[0] += 1;
    // The id is spread over six bytes, the first five with the continuation bit set.
    Bytes longInteger = ByteTable({{0x81, 0x80, 0x80, 0x80, 0x80, 0x01, 0, 0}}, {"icon"});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"rows end before the pool offset", poolOffsetOff, "string pool offset"},
        {"string index outside the pool", ByteTable({{1, 0, 1}}, {"icon"}), "outside the pool"},
        {"integer longer than 5 bytes", longInteger, "longer than 5 bytes"},
        {"row bytes run out", ByteTable({{1, 0}}, {"icon"}), "truncated"},
        {"row leaves bytes unread", ByteTable({{1, 0, 0, 7}}, {"icon"}), "left unread"},
        {"file shorter than its header", Bytes{5, 0}, "truncated"},
        {"row count beyond the file", Bytes{5, 0, 0, 0, 0x7F}, "row count"},
    };
    // Loaded under its own name, so that t stays free for the failing cases and the check below
    // can show that none of them left a table behind.
    EXPECT_TRUE(LoadBytes<DRItemCollection>(good, "good"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = LoadBytes<DRItemCollection>(c.bytes);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_FALSE(manager.HasDataTable<DRItemCollection>("t"));
    }
}

// Cell 0 is free, quotes are stripped from both ends, an empty cell stays an empty string.
TEST_F(TablesTest, TextCellsAreTrimmedOfQuotes) {
    // The quotes go before the number is read, so the quoted 0.5 works like a bare one, and
    // exponent form is accepted too. The two bars after the a enclose the empty cell.
    auto r = ParseLine<DRRacing>(R"(a note|7|a||"b"|1|2|3|4|5|6|7|8|9|0.25|"0.5"|1e-1)");
    EXPECT_EQ(r.Id(), 7);
    EXPECT_EQ(r.FristReward(), "a");
    EXPECT_EQ(r.SecondReward(), "");
    EXPECT_EQ(r.ThirdReward(), "b");
    EXPECT_EQ(r.PowerfulRobotMaxSeconds(), 9);
    EXPECT_FLOAT_EQ(r.OrdinaryRobotJumpRate(), 0.5f);
    EXPECT_FLOAT_EQ(r.PowerfulRobotJumpRate(), 0.1f);
}

TEST_F(TablesTest, TextFileSkipsCommentsAndBlankLines) {
    std::string text = ReadAll(std::string(DRELK_FIXTURES) + "/player/crlf_quotes.txt");
    TableFile::Rows rows;
    ASSERT_FALSE(TableFile::ReadText(*FindGameRowClass("DRScene"), text, rows));
    ASSERT_EQ(rows.size(), 2u);
    // Rows keep the order of the file, id 3 before id 2, and the JSON lists its keys in column
    // order.
    EXPECT_EQ(rows[0]->ToJson().dump(), R"({"Id":3,"AssetName":"DressUpScene","BackgroundMusicId":1001})");
    EXPECT_EQ(rows[1]->Id(), 2);
    // The framework's reader agrees.
    EXPECT_TRUE(manager.LoadDataTable<DRScene>("", "crlf_quotes.txt", std::string_view(text)));
    EXPECT_EQ(manager.GetDataTable<DRScene>()->Count(), 2u);
}

// Lines and columns count from 1, and the column points at the first character of the bad cell. In
// the first case the bar is column 1, the id 2, the name 4 to 15 and the bar before x1 is 16, so
// the error is at 17.
TEST_F(TablesTest, BadTextRowsNameLineAndColumn) {
    struct Case {
        const char* rowClass;
        const char* text;
        int line, column;
        const char* reason;
    } cases[] = {
        {"DRScene", "|3|DressUpScene|x1", 1, 17, "is not an integer"},
        {"DRScene", "#c\n\n|3|DressUpScene", 3, 16, "cell 3 is missing"},
        {"DRScene", "|3|DressUpScene|", 1, 17, "is not an integer"},
        {"DRScene", "|3|A|1\n|3|B|2", 2, 2, "id 3 is already in the table (line 1)"},
        {"DRScene", "|three|A|1", 1, 2, "is not an integer"},
        {"DRUIForm", "|1|A|Dialog|0|yes|false|false", 1, 15, "is not a boolean"},
        {"DRCharactersBubble", "|1|a|b|c|s|1|2|", 1, 16, "is not an integer"},
        {"DRSpecialClickTaskSkin", "|1|1|s|p|1,2,3|1|0,0,0|t|-1", 1, 16, "vector of 2"},
        {"DRWardrobe", "|1|1|1|1|101|0|1|1|1|s|a|b|1|0|0|", 1, 34, "list of integers"},
        {"DRSpecialTaskSpine", "|1|s|d|0,0,0|1,1,1|a|true|bg|255,0,0", 1, 30, "colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TableFile::Rows rows;
        auto error = TableFile::ReadText(*FindGameRowClass(c.rowClass), c.text, rows);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->column, c.column);
        EXPECT_NE(error->message.find(c.reason), std::string::npos) << error->message;
        EXPECT_TRUE(rows.empty());
    }
}

// Every numbered group: its count, both lookups, and the error texts of both misses.
TEST_F(TablesTest, NumberedGroups) {
    auto abexp = ParseLine<DRABExp>("|1|div|0|r|d|-1|-1|1|v1|v2|v3|v4");
    auto bubble = ParseLine<DRCharactersBubble>("|2003|s1|s2|s3|sprite|10|20|30");
    auto notice = ParseLine<DRNotification>("|1|101|t|b|0|1|900|2100|land||0|0|1");
    auto shop = ParseLine<DRShop>("|1|name|title|0.99|1.99|p|ip|1|0|n2|left|n3|right|e|pop|3:100|0|0");
    auto skins =
        ParseLine<DRSkins>("|1|1|path|sprite|sp1|sp2|0|3|false|0|-1.0|-1.0|-1.0|false|11|12|13|-1.0");
    auto special = ParseLine<DRSpecialTaskSkin>("|1|3|s|r1|r2|r3|r4|h1|h2|h3|h4|sp|t|-1|a|b|u|d|-1");
    auto tasks = ParseLine<DRTasks>(
        "|1|1|0|0|100|n|-1|s|0,0,0|l|0|a|as|-1|as2|as3|0|0|t|c|u|f0|10|f1|11|f2|12|f3|13|i|false|0,0,0|0|0|0|"
        "0,0,0|d");
    // One group of like-named columns. byNumber takes the number in the column's name and byIndex
    // the position from 0, so for Name the number 2 and the index 0 both give n2. The values are
    // compared as text so that string and integer groups share one loop.
    struct Case {
        std::string name;
        std::function<int32_t()> count;
        std::function<std::string(int32_t)> byNumber, byIndex;
        std::vector<int32_t> numbers;
        std::vector<std::string> values;
    };
    auto S = [](const std::string& s) { return s; };
    // Also used below to build the numbers inside the expected messages.
    auto I = [](int32_t v) { return std::to_string(v); };
    // The lambdas hold the parsed rows by reference, so those rows must stay alive until the loop
    // below has finished.
    std::vector<Case> cases = {
        {"DivValue",
         [&] { return abexp.DivValueCount(); },
         [&](int32_t i) { return S(abexp.GetDivValue(i)); },
         [&](int32_t i) { return S(abexp.GetDivValueAt(i)); },
         {1, 2, 3, 4},
         {"v1", "v2", "v3", "v4"}},
        {"BubbleString",
         [&] { return bubble.BubbleStringCount(); },
         [&](int32_t i) { return S(bubble.GetBubbleString(i)); },
         [&](int32_t i) { return S(bubble.GetBubbleStringAt(i)); },
         {1, 2, 3},
         {"s1", "s2", "s3"}},
        {"BubbleRate",
         [&] { return bubble.BubbleRateCount(); },
         [&](int32_t i) { return I(bubble.GetBubbleRate(i)); },
         [&](int32_t i) { return I(bubble.GetBubbleRateAt(i)); },
         {1, 2, 3},
         {"10", "20", "30"}},
        {"ScheduleValue",
         [&] { return notice.ScheduleValueCount(); },
         [&](int32_t i) { return I(notice.GetScheduleValue(i)); },
         [&](int32_t i) { return I(notice.GetScheduleValueAt(i)); },
         {1, 2},
         {"900", "2100"}},
        {"Name",
         [&] { return shop.NameCount(); },
         [&](int32_t i) { return S(shop.GetName(i)); },
         [&](int32_t i) { return S(shop.GetNameAt(i)); },
         {2, 3},
         {"n2", "n3"}},
        {"SpriteName",
         [&] { return skins.SpriteNameCount(); },
         [&](int32_t i) { return S(skins.GetSpriteName(i)); },
         [&](int32_t i) { return S(skins.GetSpriteNameAt(i)); },
         {1, 2},
         {"sp1", "sp2"}},
        {"AssistId",
         [&] { return skins.AssistIdCount(); },
         [&](int32_t i) { return I(skins.GetAssistId(i)); },
         [&](int32_t i) { return I(skins.GetAssistIdAt(i)); },
         {1, 2, 3},
         {"11", "12", "13"}},
        {"RelySkin",
         [&] { return special.RelySkinCount(); },
         [&](int32_t i) { return S(special.GetRelySkin(i)); },
         [&](int32_t i) { return S(special.GetRelySkinAt(i)); },
         {1, 2, 3, 4},
         {"r1", "r2", "r3", "r4"}},
        {"NeedHideSkin",
         [&] { return special.NeedHideSkinCount(); },
         [&](int32_t i) { return S(special.GetNeedHideSkin(i)); },
         [&](int32_t i) { return S(special.GetNeedHideSkinAt(i)); },
         {1, 2, 3, 4},
         {"h1", "h2", "h3", "h4"}},
        {"AnimationSkinPath",
         [&] { return tasks.AnimationSkinPathCount(); },
         [&](int32_t i) { return S(tasks.GetAnimationSkinPath(i)); },
         [&](int32_t i) { return S(tasks.GetAnimationSkinPathAt(i)); },
         {2, 3},
         {"as2", "as3"}},
        {"TaskFeedBack",
         [&] { return tasks.TaskFeedBackCount(); },
         [&](int32_t i) { return S(tasks.GetTaskFeedBack(i)); },
         [&](int32_t i) { return S(tasks.GetTaskFeedBackAt(i)); },
         {0, 1, 2, 3},
         {"f0", "f1", "f2", "f3"}},
        {"TaskFeedBackLocalID",
         [&] { return tasks.TaskFeedBackLocalIDCount(); },
         [&](int32_t i) { return I(tasks.GetTaskFeedBackLocalID(i)); },
         [&](int32_t i) { return I(tasks.GetTaskFeedBackLocalIDAt(i)); },
         {0, 1, 2, 3},
         {"10", "11", "12", "13"}},
    };
    // The full message is compared, not just the type. An exception of another type is not caught
    // here and fails the test by itself.
    auto expectError = [](const std::function<std::string()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error; expected " << message;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fatal on a mismatch, because the loop below relies on numbers and values describing the
        // same columns.
        ASSERT_EQ(c.count(), static_cast<int32_t>(c.numbers.size()));
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            EXPECT_EQ(c.byNumber(c.numbers[i]), c.values[i]);
            EXPECT_EQ(c.byIndex(static_cast<int32_t>(i)), c.values[i]);
        }
        // The numbers just outside the group on both sides. For Name, with 2 and 3, these are 1
        // and 4, so asking for number 1 must fail although a plain Name column exists; for
        // TaskFeedBack the lower one is -1.
        int32_t before = c.numbers.front() - 1, after = c.numbers.back() + 1, count = c.count();
        expectError([&] { return c.byNumber(before); },
                    "Get" + c.name + " with invalid id '" + I(before) + "'.");
        expectError([&] { return c.byNumber(after); },
                    "Get" + c.name + " with invalid id '" + I(after) + "'.");
        expectError([&] { return c.byIndex(-1); }, "Get" + c.name + "At with invalid index '-1'.");
        expectError([&] { return c.byIndex(count); },
                    "Get" + c.name + "At with invalid index '" + I(count) + "'.");
    }
    // The plain columns next to a group stay out of it.
    EXPECT_EQ(shop.Name(), "name");
    EXPECT_EQ(skins.SpriteName(), "sprite");
    EXPECT_EQ(tasks.AnimationSkinPath(), "as");
}

// A row made outside any table: numbers 0, no strings, no lists, empty groups.
TEST_F(TablesTest, EmptyRow) {
    DRTasks task;
    EXPECT_EQ(task.Id(), 0);
    EXPECT_EQ(task.UnlockCost(), 0);
    EXPECT_TRUE(task.Name().empty());
    EXPECT_TRUE(task.SkinsArr().empty());
    // The groups are filled by parsing, so an unread row has none of the four entries a parsed one
    // has, and even index 0 is out of range.
    EXPECT_EQ(task.TaskFeedBackCount(), 0);
    EXPECT_THROW(task.GetTaskFeedBackAt(0), std::out_of_range);
}

TEST_F(TablesTest, RowClassesAndPreloadList) {
    EXPECT_EQ(registry.RowTypeNames().size(), 30u);
    // Registering a second time must change nothing: the count stays at 30.
    RegisterGameTables(registry);
    EXPECT_EQ(registry.RowTypeNames().size(), 30u);
    EXPECT_EQ(GameRowClasses().size(), 30u);
    auto preload = PreloadTables();
    ASSERT_EQ(preload.size(), 29u);
    // The first, fourth and last entries pin the order of the list, not just its content.
    EXPECT_EQ(preload.front().tableName, "Scene");
    EXPECT_EQ(preload[3].tableName, "Tasks");
    EXPECT_EQ(preload.back().tableName, "Racing");
    // The names follow one pattern: table Scene has row class DRScene and asset
    // tables/Scene.bytes. A new entry that breaks it fails here.
    for (const auto& t : preload) {
        EXPECT_EQ(t.rowClassName, "DR" + std::string(t.tableName));
        EXPECT_TRUE(registry.Has(t.rowClassName)) << t.rowClassName;
        EXPECT_EQ(t.assetName, "tables/" + std::string(t.tableName) + ".bytes");
    }
    EXPECT_TRUE(registry.Has("DRStoryPartAssets"));
    struct {
        const char* table;
        // Tasks_Extra resolves to the class of Tasks, and a table name that leads to no class
        // gives an empty string instead of an error.
        const char* rowClass;
    } names[] = {{"Tasks", "DRTasks"}, {"Tasks_Extra", "DRTasks"}, {"A_B_C", ""}, {"Nothing", ""}, {"", ""}};
    for (const auto& n : names) EXPECT_EQ(RowClassOfTable(n.table), n.rowClass) << n.table;
}

// Every shipped table: its header names the class's columns and kinds, the framework reads it, and
// its byte form reads back to the same rows.
TEST_F(TablesTest, ShippedTablesReadInBothForms) {
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(DRELK_DATA) + "/tables")) {
        if (e.path().extension() == ".txt") files.insert(e.path().stem().string());
    }
    std::set<std::string> preloaded;
    for (const auto& t : PreloadTables()) preloaded.insert(std::string(t.tableName));
    // Equality works both ways: a table file missing from the preload list fails, and so does a
    // listed table without its file.
    EXPECT_EQ(files, preloaded);

    for (const auto& t : PreloadTables()) {
        SCOPED_TRACE(std::string(t.tableName));
        const auto* rowClass = FindGameRowClass(t.rowClassName);
        ASSERT_NE(rowClass, nullptr);
        std::string text = ReadAll(DataTablePath(t.tableName));
        // An unread row is enough, since column names and kinds do not depend on cell values.
        auto sample = rowClass->createRow();
        auto joined = [](const std::vector<std::string_view>& parts) {
            std::string s = "#";
            for (auto p : parts) s += "|" + std::string(p);
            return s + "\n";
        };
        // The leading and trailing line breaks force a match on a whole line, so extra columns at
        // the end cannot slip through. They also mean that some line has to come before the
        // header.
        EXPECT_NE(text.find("\n" + joined(sample->ColumnNames())), std::string::npos) << "column names line";
        EXPECT_NE(text.find("\n" + joined(sample->ColumnKinds())), std::string::npos) << "column kinds line";

        // The names text and bytes let two tables of the same row class stand side by side for the
        // comparison below.
        ASSERT_TRUE(manager.LoadDataTable(t.rowClassName, "text", DataTablePath(t.tableName),
                                          std::string_view(text)));
        Bytes bytes;
        // Compiles in memory from the text just loaded, so no stored byte file takes part.
        auto error = TableFile::Compile(*rowClass, text, bytes);
        ASSERT_FALSE(error) << error->line << ":" << error->column << " " << error->message;
        ASSERT_TRUE(
            manager.LoadDataTable(t.rowClassName, "bytes", t.assetName, std::span<const uint8_t>(bytes)));
        const auto* fromText = manager.GetDataTable(t.rowClassName, "text");
        const auto* fromBytes = manager.GetDataTable(t.rowClassName, "bytes");
        // Without this an empty table would pass, as the loop would have nothing to compare.
        ASSERT_GT(fromText->Count(), 0u);
        ASSERT_EQ(fromText->Count(), fromBytes->Count());
        for (size_t i = 0; i < fromText->Count(); ++i) {
            // Rows are paired by position, so the byte form must keep their order as well as their
            // values. The cast relies on the game's row classes deriving from GameDataRow.
            auto a = static_cast<const GameDataRow*>(fromText->GetDataRowBaseAt(i))->ToJson();
            auto b = static_cast<const GameDataRow*>(fromBytes->GetDataRowBaseAt(i))->ToJson();
            EXPECT_EQ(a, b) << a.dump();
        }
    }
}

class ShippedTablesTest : public TablesTest {
  protected:
    // Loads a shipped table on the first request and reuses it afterwards. The reference points
    // into the fixture's manager, so it is valid only within the current test.
    template <class T>
    const Framework::DataTable<T>& Table(std::string_view name) {
        if (!manager.HasDataTable<T>()) {
            std::string text = ReadAll(DataTablePath(name));
            EXPECT_TRUE(manager.LoadDataTable<T>("", name, std::string_view(text)));
        }
        return *manager.GetDataTable<T>();
    }
};

TEST_F(ShippedTablesTest, RowsTheGameLooksFor) {
    const auto& scenes = Table<DRScene>("Scene");
    const auto& forms = Table<DRUIForm>("UIForm");
    const auto& sounds = Table<DRSound>("Sound");
    const auto& items = Table<DRItem>("Item");
    const auto& shop = Table<DRShop>("Shop");
    // The conditions are evaluated while the array is built. Most test the row pointer before
    // using it, so a missing row gives a named failure instead of a crash.
    struct Check {
        const char* what;
        bool ok;
    } checks[] = {
        {"scene 2 is the tile game",
         scenes.GetDataRow(2) && scenes.GetDataRow(2)->AssetName() == "DozevGameScene"},
        {"scene 3 is home", scenes.GetDataRow(3) && scenes.GetDataRow(3)->AssetName() == "DressUpScene"},
        {"scene 5 is the story", scenes.GetDataRow(5) && scenes.GetDataRow(5)->AssetName() == "StoryScene"},
        {"scene 6 is chapter finish",
         scenes.GetDataRow(6) && scenes.GetDataRow(6)->AssetName() == "ChapterFinishScene"},
        {"main page in Default-0",
         forms.GetDataRow(10000) && forms.GetDataRow(10000)->UIGroupName() == "Default"},
        {"loading overlay above dialogs",
         forms.GetDataRow(10013) && forms.GetDataRow(10013)->UIGroupName() == "Top"},
        {"toasts stack", forms.GetDataRow(10009) && forms.GetDataRow(10009)->AllowMultiInstance()},
        {"the empty mutex form is a single mutex", forms.GetDataRow(10089) &&
                                                       forms.GetDataRow(10089)->Mutex() &&
                                                       !forms.GetDataRow(10089)->AllowMultiInstance()},
        {"network error and new version share 10028", forms.GetDataRow(10028) != nullptr},
        {"button sound plays in an unmuted group",
         sounds.GetDataRow(2003) && sounds.GetDataRow(2003)->SoundGroup() == "Sound"},
        {"unlimited lives are a time item", items.GetDataRow(101) && items.GetDataRow(101)->Type() == 2},
        {"coins add", items.GetDataRow(3) && items.GetDataRow(3)->Style() == 1},
        {"the first unlimited coin pack is the lives offer",
         [&] {
             // The lookup takes a condition instead of an id; of the rows that satisfy it, the one
             // returned has to be id 30.
             const auto* r =
                 shop.GetDataRow([](const DRShop& s) { return s.Type() == 1 && s.LimitCount() == 0; });
             return r && r->Id() == 30;
         }()},
        {"one new-player gift", shop.GetDataRows([](const DRShop& s) { return s.Type() == 8; }).size() == 1},
        {"one remove-ads offer",
         shop.GetDataRows([](const DRShop& s) { return s.Type() == 13; }).size() == 1},
    };
    // Not fatal, so one run reports all the checks that do not hold.
    for (const auto& c : checks) EXPECT_TRUE(c.ok) << c.what;

    // Every form id the game can open (its form id list) has its row; more rows may come.
    std::ifstream ids(std::string(DRELK_FIXTURES) + "/../../src/shell/ui/UIFormType.h");
    ASSERT_TRUE(ids) << "the form id list";
    // Matches a line such as "Name = 10000," and captures the name and the number. Entries without
    // an explicit number are not seen.
    const std::regex entry(R"(^\s*(\w+) = (\d+),)");
    int listed = 0;
    for (std::string line; std::getline(ids, line);) {
        std::smatch m;
        // Undefined and Max are list entries that need no form row.
        if (!std::regex_search(line, m, entry) || m[1] == "Undefined" || m[1] == "Max") continue;
        ++listed;
        EXPECT_TRUE(forms.HasDataRow(std::stoi(m[2]))) << m[1] << " " << m[2] << " has no form row";
    }
    // Guards the loop itself: if the list changed its layout and nothing matched, the test would
    // otherwise pass without checking a single id.
    EXPECT_GT(listed, 100);
}

// References between shipped tables point at rows that exist.
TEST_F(ShippedTablesTest, CrossReferencesResolve) {
    const auto& scenes = Table<DRScene>("Scene");
    const auto& sounds = Table<DRSound>("Sound");
    const auto& tasks = Table<DRTasks>("Tasks");
    const auto& skins = Table<DRSkins>("Skins");
    const auto& chapters = Table<DRStoryTaskDB>("StoryTaskDB");
    const auto& lines = Table<DRStoryLine>("StoryLine");
    const auto& characters = Table<DRCharacters>("Characters");
    const auto& items = Table<DRItem>("Item");
    const auto& rewards = Table<DRCollectItemTaskReward>("CollectItemTaskReward");

    for (const auto& s : scenes) EXPECT_TRUE(sounds.HasDataRow(s.BackgroundMusicId())) << "scene " << s.Id();
    for (const auto& t : tasks) {
        // A value of 0 or below means that the task names no sound.
        if (t.TaskSound() > 0) {
            EXPECT_TRUE(sounds.HasDataRow(t.TaskSound())) << "task " << t.Id();
        }
        if (t.TaskType() != 0 && t.TaskType() != 2) continue;  // the others list rows of other tables
        for (int32_t id : t.SkinsArr())
            EXPECT_TRUE(skins.HasDataRow(id)) << "task " << t.Id() << " skin " << id;
    }
    for (const auto& line : lines) {
        // The cell holds chapter ids joined by dashes: 4-7 would be split into 4 and 7. A part
        // that is not a number makes stoi throw, which also fails the test.
        std::stringstream ids(line.StoryLine());
        std::string part;
        while (std::getline(ids, part, '-')) EXPECT_TRUE(chapters.HasDataRow(std::stoi(part))) << part;
    }
    std::set<int32_t> prefabs;
    for (const auto& c : characters) {
        // insert reports false in second when the value was already there, so two characters
        // sharing a prefab id fail here.
        EXPECT_TRUE(prefabs.insert(c.PrefabID()).second) << "character " << c.Id();
        EXPECT_NE(c.PrefabID(), 6010);
        EXPECT_NE(c.PrefabID(), 6011);
    }
    for (const auto& r : rewards) EXPECT_TRUE(items.HasDataRow(r.RewardItemId())) << "reward " << r.Id();
}

// Needs no registry or manager, as each row is parsed straight from a line.
TEST(ExcelExtendTest, ItemViews) {
    auto item = [](const char* line) { return ParseLine<DRItem>(line); };
    auto lives = item("|101|live_limit|2|2|2|icon|4");
    auto slot = item("|1006|booster_limit_addslot|2|6|3|icon|4");
    auto coin = item("|3|coin|1|1|1|icon|1");
    auto none = item("|9|none|0|1|1|icon|5");
    // The lives and slot rows have the same type cell, 2, and the same last cell, 4, so neither of
    // these decides the tag alone.
    EXPECT_FALSE(DRExcelExtend::HasInfiniteTag(lives));
    EXPECT_TRUE(DRExcelExtend::HasInfiniteTag(slot));
    EXPECT_FALSE(DRExcelExtend::HasInfiniteTag(coin));
    EXPECT_FALSE(DRExcelExtend::HasInfiniteTag(none));
    // The type cell decides this: 2 means Time.
    EXPECT_EQ(DRExcelExtend::GetItemWayType(slot), ItemWayType::Time);
    EXPECT_EQ(DRExcelExtend::GetItemShowStype(coin), ItemShowStype::Add);

    // Varies only the fourth cell, the priority, and the fifth, the group; the other cells stay
    // the same.
    auto inGroup = [&](int group, int priority) {
        return item(("|1|x|1|" + std::to_string(priority) + "|" + std::to_string(group) + "|i|1").c_str());
    };
    // The group is compared first, so group 2 sorts after group 1 although its priority 1 is below
    // 9.
    EXPECT_GT(DRExcelExtend::SortServerItemData(inGroup(2, 1), inGroup(1, 9)), 0);
    // Within a group the result is the difference of the priorities, 3 - 5 = -2, not just a sign.
    EXPECT_EQ(DRExcelExtend::SortServerItemData(inGroup(1, 3), inGroup(1, 5)), -2);
    EXPECT_EQ(DRExcelExtend::GetItemCollectType(ParseLine<DRItemCollection>("|7|1|i")),
              ItemCollectType::FS_VipGift);
}

}  // namespace
