/*
 * Checks data tables loaded from text and from bytes, along with the integer coding, the string
 * pool and the cell parser they rest on. A row class has one Read template that runs on a
 * TextRowReader or a ByteRowReader, so both forms must supply the columns in the same order. The
 * fixture registers the row classes by name, and the manager finds a table by row class and table
 * name. Byte tables come from a DataTableWriter or are written out by hand, which keeps the
 * expected layout independent of the writer. A failed load leaves no new table and no changed
 * rows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/datatable/BinaryReader.h"
#include "framework/datatable/BinaryWriter.h"
#include "framework/datatable/ByteRowReader.h"
#include "framework/datatable/DataFormatError.h"
#include "framework/datatable/DataRowRegistry.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/datatable/DataTableWriter.h"
#include "framework/datatable/TextRowReader.h"
#include "framework/datatable/TextValueParser.h"
#include "support/LogCapture.h"
#include "support/TextFile.h"

using namespace Framework;

namespace {

// One column of every kind, read from both forms by the same template.
struct SampleRow : DataRowBase {
    int32_t m_Id = 0;
    std::string Name;
    int32_t Count = 0;
    bool Enabled = false;
    float Scale = 0;
    double Weight = 0;
    Engine::Vector3 Pos;
    Engine::Color32 Tint;
    std::vector<int32_t> Ids;

    int32_t Id() const override { return m_Id; }
    // The order of these calls is the column order of the file. Neither form names its columns in
    // the data, so swapping two calls makes each read the other's cell or bytes.
    template <class R>
    bool Read(R& r) {
        m_Id = r.ReadInt32();
        Name = r.ReadString();
        Count = r.ReadInt32();
        Enabled = r.ReadBoolean();
        Scale = r.ReadSingle();
        Weight = r.ReadDouble();
        Pos = r.ReadVector3();
        Tint = r.ReadColor32();
        Ids = r.ReadInt32Array();
        return true;
    }
    bool ParseDataRow(TextRowReader& r) override { return Read(r); }
    bool ParseDataRow(ByteRowReader& r) override { return Read(r); }
    // Must write the columns in the order in which Read takes them, with the matching kind for
    // each. A column added to the class has to go into Read, here and into operator==, or the
    // comparison of the two forms misses it.
    bool WriteDataRow(ByteRowWriter& w) const override {
        w.WriteInt32(m_Id);
        w.WriteString(Name);
        w.WriteInt32(Count);
        w.WriteBoolean(Enabled);
        w.WriteSingle(Scale);
        w.WriteDouble(Weight);
        w.WriteVector3(Pos);
        w.WriteColor32(Tint);
        w.WriteInt32Array(Ids);
        return true;
    }
    // Floats are compared exactly, not within a tolerance, because the byte form is expected to
    // bring back the same value that was written.
    bool operator==(const SampleRow& o) const {
        return m_Id == o.m_Id && Name == o.Name && Count == o.Count && Enabled == o.Enabled &&
               Scale == o.Scale && Weight == o.Weight && Pos == o.Pos && Tint == o.Tint && Ids == o.Ids;
    }
};

// Three string columns are enough to show pool sharing, empty strings and quote handling. In the
// byte form a row is an id and three pool indices, four bytes while the numbers stay below 128.
struct ThreeStringsRow : DataRowBase {
    int32_t m_Id = 0;
    std::string A, B, C;
    int32_t Id() const override { return m_Id; }
    template <class R>
    bool Read(R& r) {
        m_Id = r.ReadInt32();
        A = r.ReadString();
        B = r.ReadString();
        C = r.ReadString();
        return true;
    }
    bool ParseDataRow(TextRowReader& r) override { return Read(r); }
    bool ParseDataRow(ByteRowReader& r) override { return Read(r); }
};

// Has no string column, so a table of these rows can have an empty pool.
struct IntsRow : DataRowBase {
    int32_t m_Id = 0;
    int32_t Value = 0;
    bool Flag = false;
    int32_t Id() const override { return m_Id; }
    template <class R>
    bool Read(R& r) {
        m_Id = r.ReadInt32();
        Value = r.ReadInt32();
        Flag = r.ReadBoolean();
        return true;
    }
    bool ParseDataRow(TextRowReader& r) override { return Read(r); }
    bool ParseDataRow(ByteRowReader& r) override { return Read(r); }
};

using TestSupport::ErrorLog;

std::string ReadFixture(const std::string& name) {
    return TestSupport::ReadText(std::string(DRELK_FIXTURES) + "/framework/" + name);
}

// Keeps the order of the rows given, which lets a test check the order as well as the selection.
std::vector<int32_t> IdsOf(const std::vector<const SampleRow*>& rows) {
    std::vector<int32_t> ids;
    for (const auto* r : rows) ids.push_back(r->Id());
    return ids;
}

class DataTableTest : public ::testing::Test {
  protected:
    // Registration has to come before a load by name. The name given here also ties the two ways
    // of asking together: a table loaded as "DRSample" is the one that GetDataTable<SampleRow>()
    // returns.
    DataTableTest() : manager(registry) {
        registry.Register<SampleRow>("DRSample");
        registry.Register<ThreeStringsRow>("DRThreeStrings");
        registry.Register<IntsRow>("DRInts");
    }
    // Declared before the manager because members are built in this order and the manager's
    // constructor takes the registry; it is also destroyed after the manager.
    DataRowRegistry registry;
    DataTableManager manager;
};

// The text fixture holds comments, a blank line, LF/CR/CR LF endings, quoted cells, a free text in
// cell 0, an extra cell past the last column and rows out of id order.
TEST_F(DataTableTest, TextFormReadsEveryKindInFileOrder) {
    // The arguments are the row class name, the table name, the source label for messages and the
    // content. An empty table name is a valid key and is what GetDataTable uses when none is
    // given.
    ASSERT_TRUE(manager.LoadDataTable("DRSample", "", "SampleTable.txt", ReadFixture("SampleTable.txt")));
    auto* table = manager.GetDataTable<SampleRow>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(manager.GetDataTable("DRSample"), table);
    ASSERT_EQ(table->Count(), 3u);

    const SampleRow* apple = table->GetDataRow(1);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->Name, "Apple");
    EXPECT_EQ(apple->Count, 10);
    EXPECT_TRUE(apple->Enabled);
    EXPECT_FLOAT_EQ(apple->Scale, 1.5f);
    EXPECT_DOUBLE_EQ(apple->Weight, 0.25);
    EXPECT_EQ(apple->Pos, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(apple->Tint, Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(apple->Ids, (std::vector<int32_t>{4, 5, 6}));

    const SampleRow* pear = table->GetDataRow(3);
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->Count, -7);
    EXPECT_FALSE(pear->Enabled);
    EXPECT_DOUBLE_EQ(pear->Weight, 1000.0);
    EXPECT_EQ(pear->Pos, Engine::Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(pear->Ids, std::vector<int32_t>{9});

    const SampleRow* second = table->GetDataRow(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Count, INT_MAX);
    EXPECT_EQ(second->Pos, Engine::Vector3(4, 5, 6));
    EXPECT_EQ(second->Ids, (std::vector<int32_t>{-1, 0}));

    EXPECT_EQ(table->GetDataRow(99), nullptr);
    EXPECT_FALSE(table->HasDataRow(99));
    // File order, not id order: row 3 stands before row 2 in the fixture.
    EXPECT_EQ(IdsOf(table->GetAllDataRows()), (std::vector<int32_t>{1, 3, 2}));
    auto isApple = [](const SampleRow& r) { return r.Name == "Apple"; };
    // Rows 1 and 2 both carry the name Apple, so the list form returns two rows, and the single
    // form below returns the first of them in file order.
    EXPECT_EQ(IdsOf(table->GetDataRows(isApple)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(table->GetDataRow(isApple), apple);
    EXPECT_EQ(table->GetDataRow([](const SampleRow& r) { return r.Count > 100; }), second);
    EXPECT_EQ(table->GetDataRow([](const SampleRow&) { return false; }), nullptr);
}

TEST_F(DataTableTest, QuotesAreStrippedAndEmptyCellsStayEmpty) {
    auto* table = manager.CreateDataTable<ThreeStringsRow>();
    // Cell 0 is free text and the id is cell 1. In the first line the two bars after "a" enclose
    // an empty cell, which must stay a column or "b" would move into B. The second line shows that
    // quotes come off at both ends, however many there are and even without a partner: ""x"" gives
    // x and y" gives y.
    ASSERT_TRUE(table->ParseData(std::string_view("a comment|7|a||\"b\"\n|8|\"\"x\"\"|\"\"|y\"\n")));
    const auto* row = table->GetDataRow(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->A, "a");
    EXPECT_EQ(row->B, "");
    EXPECT_EQ(row->C, "b");
    row = table->GetDataRow(8);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->A, "x");
    EXPECT_EQ(row->B, "");
    EXPECT_EQ(row->C, "y");
}

// A damaged text cell still reads, each bad byte as U+FFFD, with a line naming the row; the byte
// form written from it then reads back (its pool holds UTF-8 only).
TEST_F(DataTableTest, TextCellsThatAreNotUtf8ReadWithReplacements) {
    TestSupport::LogCapture log(Engine::LogLevel::Warning);
    auto* table = manager.CreateDataTable<ThreeStringsRow>();
    // 0xC3 announces a second byte, but "(" cannot be one, so just the 0xC3 is replaced and the
    // bracket stays. 0xFF and 0xFE can never occur in UTF-8, which makes two replacements in the
    // second string. The last cell is a valid three-byte character and must cause neither a change
    // nor a log line.
    ASSERT_TRUE(table->ParseData(std::string_view("|7|ok\xC3(|\xFF\xFE|\xE2\x82\xAC\n")));
    const auto* row = table->GetDataRow(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->A, "ok\xEF\xBF\xBD(");
    EXPECT_EQ(row->B, "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(row->C, "\xE2\x82\xAC");  // well-formed text stays as it was
    EXPECT_EQ(log.Count("table row '7': cell 2 is not UTF-8"), 1);
    EXPECT_EQ(log.Count("cell 3 is not UTF-8"), 1);
    EXPECT_EQ(log.Count("cell 4"), 0);
}

TEST(BinaryFormTest, SevenBitIntegersUseOneToFiveBytes) {
    struct Case {
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    // Seven bits go into a byte, lowest first, and the top bit says that more follow. 300 is 2 *
    // 128 + 44, so it becomes 44 + 0x80 = 0xAC and then 0x02. Negative numbers are coded as their
    // unsigned 32-bit pattern: for -1 four bytes carry 28 set bits and the fifth holds the last
    // four, 0x0F.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {INT_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {INT_MIN, {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const auto& c : cases) {
        BinaryWriter w;
        w.Write7BitEncodedInt32(c.value);
        EXPECT_EQ(w.Data(), c.bytes) << c.value;
        BinaryReader r(c.bytes);
        EXPECT_EQ(r.Read7BitEncodedInt32(), c.value);
        // Shows that the reader took exactly the bytes written, no fewer, which a correct value
        // alone would not prove.
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(BinaryFormTest, FixedWidthValuesAreLittleEndian) {
    BinaryWriter w;
    w.WriteInt32(0x01020304);
    w.WriteSingle(1.0f);
    w.WriteInt32Array(std::vector<int32_t>{-2});
    // 1.0f has the bit pattern 0x3F800000, stored from its lowest byte as 00 00 80 3F. The list
    // starts with a fixed four-byte count, here 1, not a 7-bit one, and -2 follows as FE FF FF FF.
    const std::vector<uint8_t> expected = {0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F,
                                           0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(w.Data(), expected);
    BinaryReader r(expected);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadSingle(), 1.0f);
    EXPECT_EQ(r.ReadInt32Array(), std::vector<int32_t>{-2});

    // A list whose count runs past the data is refused before anything is allocated.
    const std::vector<uint8_t> hugeList = {0x00, 0xCA, 0x9A, 0x3B, 0x01, 0x00, 0x00, 0x00};
    // The first four bytes are the count 0x3B9ACA00, which is 1000000000, but the four bytes after
    // it hold a single element.
    BinaryReader h(hugeList);
    EXPECT_THROW(h.ReadInt32Array(), DataFormatError);
}

// One row (id 7, strings "a", "", "a") written by hand: the layout is fixed by this, not by the writer.
const std::vector<uint8_t> kThreeStringsBytes = {
    0x0A, 0x00, 0x00, 0x00,        // pool offset 10
    0x01,                          // one row
    0x04, 0x07, 0x00, 0x01, 0x00,  // row: length 4, id 7, pool indices 0, 1, 0
    0x02, 0x01, 'a',  0x00,        // pool: 2 strings, "a" and ""
};

TEST_F(DataTableTest, ByteFormLayoutSharesPoolStrings) {
    // The pool index is given on first use: "a" gets 0, the empty string gets 1, and the second
    // "a" reuses 0. The empty string takes a place in the pool like any other.
    DataTableWriter writer;
    ByteRowWriter row(writer);
    row.WriteInt32(7);
    row.WriteString("a");
    row.WriteString("");
    row.WriteString("a");
    // Closes the row, so that the next write would start a new one; the writer puts the length 4
    // in front of the row's bytes.
    row.EndRow();
    EXPECT_EQ(writer.Build(), kThreeStringsBytes);

    ASSERT_TRUE(
        manager.LoadDataTable("DRThreeStrings", "", "t.bytes", std::span<const uint8_t>(kThreeStringsBytes)));
    const auto* r = manager.GetDataTable<ThreeStringsRow>()->GetDataRow(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->A, "a");
    EXPECT_EQ(r->B, "");
    EXPECT_EQ(r->C, "a");
}

TEST_F(DataTableTest, ByteFormMatchesTextForm) {
    // The two tables share a row class, so they need different names to exist side by side in the
    // manager.
    auto* text = manager.CreateDataTable<SampleRow>("Text");
    ASSERT_TRUE(text->ParseData(ReadFixture("SampleTable.txt")));
    DataTableWriter writer;
    ByteRowWriter row(writer);
    for (const SampleRow& r : *text) {
        ASSERT_TRUE(r.WriteDataRow(row));
        // One ByteRowWriter serves the whole loop, and without this call the columns of successive
        // rows would run together.
        row.EndRow();
    }
    std::vector<uint8_t> bytes = writer.Build();
    ASSERT_TRUE(manager.LoadDataTable<SampleRow>("Bytes", "Sample.bytes", bytes));
    auto* fromBytes = manager.GetDataTable<SampleRow>("Bytes");
    ASSERT_EQ(fromBytes->Count(), text->Count());
    // Compares by position rather than by id, so the row order has to survive the trip too. The
    // count check above must be an ASSERT, as this loop indexes both tables.
    for (size_t i = 0; i < text->Count(); ++i) EXPECT_TRUE(text->Rows()[i] == fromBytes->Rows()[i]) << i;
}

// In the data below the pool offset is 14 and there are two rows. The first has length 4: id 1,
// then 0x80 0x01 for 128, then 0. The second has length 3: id 2, then 127 in one byte, then 2. The
// last byte, at offset 14, is the pool's count of 0.
TEST_F(DataTableTest, ByteFormWithEmptyPoolAndBooleanByteTwo) {
    // Two rows of integers only; the second row's boolean byte is 2, which reads as true.
    const std::vector<uint8_t> bytes = {0x0E, 0x00, 0x00, 0x00, 0x02, 0x04, 0x01, 0x80,
                                        0x01, 0x00, 0x03, 0x02, 0x7F, 0x02, 0x00};
    ASSERT_TRUE(manager.LoadDataTable<IntsRow>("", "ints.bytes", bytes));
    auto* table = manager.GetDataTable<IntsRow>();
    ASSERT_EQ(table->Count(), 2u);
    EXPECT_EQ(table->GetDataRow(1)->Value, 128);
    EXPECT_FALSE(table->GetDataRow(1)->Flag);
    EXPECT_EQ(table->GetDataRow(2)->Value, 127);
    EXPECT_TRUE(table->GetDataRow(2)->Flag);
}

// Puts hand-made row bytes, given without their length, into an otherwise well-formed table, so
// that a test reaches a fault inside a row and not one in the header. The pool strings keep their
// order, so index 0 in a row means the first of them.
std::vector<uint8_t> TableOfRawRows(const std::vector<std::vector<uint8_t>>& rows,
                                    std::vector<std::string> pool) {
    DataTableWriter writer;
    for (const auto& s : pool) writer.AddString(s);
    for (const auto& r : rows) writer.AddRow(r);
    return writer.Build();
}

TEST_F(DataTableTest, BadByteFormFailsWithOneLogLine) {
    // Changes one byte of the 14. Byte 0 is the low byte of the pool offset, byte 4 the row count,
    // byte 5 the row length, byte 6 the id, bytes 7 to 9 the string indices, and the pool starts
    // at byte 10.
    auto with = [](size_t at, uint8_t value) {
        auto b = kThreeStringsBytes;
        b[at] = value;
        return b;
    };
    // Keeps the first size bytes. cut(3) ends inside the four-byte offset, and cut(13) loses just
    // the length byte of the empty string that closes the pool.
    auto cut = [](size_t size) {
        return std::vector<uint8_t>(kThreeStringsBytes.begin(), kThreeStringsBytes.begin() + size);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Some of the numbers: the id ending in 0x1F sets bit 32, whereas -1 ends in 0x0F and fits. A
    // row of these strings needs four bytes, so three are too few and five leave one unread. A row
    // length of 8 reaches exactly from byte 6 to the end at 14 and fails later against the pool
    // offset, while 9 is refused at once. A row takes at least its length byte, so nine rows could
    // fit the nine bytes after the count, and ten could not.
    const std::vector<Case> cases = {
        {"pool offset past the rows", with(0, 0x0B), "rows end at byte 10 but the string pool offset is 11"},
        {"pool offset before the rows", with(0, 0x06), "rows end at byte 10 but the string pool offset is 6"},
        {"pool offset outside the file", with(0, 0x40), "outside the file of 14 bytes"},
        {"string index outside the pool", with(7, 0x05),
         "row 1: string index 5 is outside the pool of 2 strings"},
        {"row length past the end", with(5, 0x30), "truncated data: row 1"},
        {"row count past the end", with(4, 0x7F), "row count 127"},
        {"cut inside the header", cut(3), "truncated data"},
        {"cut inside the pool", cut(13), "truncated data"},
        {"id longer than 5 bytes", TableOfRawRows({{0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0, 0, 0}}, {"x"}),
         "longer than 5 bytes"},
        {"id overflowing 32 bits", TableOfRawRows({{0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0, 0, 0}}, {"x"}),
         "overflows 32 bits"},
        {"row ends inside its columns", TableOfRawRows({{0x07, 0x00, 0x00}}, {"x"}), "row 1: truncated data"},
        {"row leaves bytes unread", TableOfRawRows({{0x07, 0x00, 0x00, 0x00, 0x00}}, {"x"}),
         "row 1: 1 of its 5 bytes are left unread"},
        {"duplicate id", TableOfRawRows({{0x07, 0, 0, 0}, {0x08, 0, 0, 0}, {0x07, 0, 0, 0}}, {"x"}),
         "row 3: id 7 is already in the table"},
        // Each bound at its exact limit: the value just inside passes that check (and fails later
        // for what it did to the rest), the value at the limit fails it.
        {"string index equal to the count", with(7, 0x02),
         "row 1: string index 2 is outside the pool of 2 strings"},
        {"row length equal to what is left", with(5, 0x08),
         "rows end at byte 14 but the string pool offset is 10"},
        {"row length one past what is left", with(5, 0x09), "row 1 at byte 5 claims 9 bytes, 8 left"},
        {"row count equal to the bytes left", with(4, 0x09), "truncated data"},
        {"row count one past the bytes left", with(4, 0x0A), "row count 10 does not fit the 9 bytes"},
        {"pool offset equal to the file size", with(0, 0x0E),
         "rows end at byte 10 but the string pool offset is 14"},
        {"pool offset one past the file size", with(0, 0x0F),
         "string pool offset 15 is outside the file of 14 bytes"},
        {"bytes after the pool",
         [] {
             // Works on a copy, since the shared bytes are used by the other cases and tests.
             auto b = kThreeStringsBytes;
             b.push_back(0x00);
             return b;
         }(),
         "1 bytes follow the string pool"},
        {"a pool string that is not UTF-8", TableOfRawRows({{0x07, 0, 0, 0}}, {"ok\xC3("}),
         "string 0 of the pool (at byte 11) is not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorLog log;
        // The manager and the table name are the same for all cases. A table left behind by one
        // failed load would make the next be refused as a duplicate, with another reason than the
        // one expected, so the check at the end of the loop matters here.
        LoadResult result = manager.LoadDataTable("DRThreeStrings", "", "Assets/ThreeStrings.bytes",
                                                  std::span<const uint8_t>(c.bytes));
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("'DRThreeStrings'"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("Assets/ThreeStrings.bytes"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
        EXPECT_FALSE(manager.HasDataTable<ThreeStringsRow>());
    }
}

TEST_F(DataTableTest, BadTextRowFailsNamingRowAndCell) {
    // The text before the first bar is cell 0, so the cells of SampleRow are: 1 id, 2 Name, 3
    // Count, 4 Enabled, 5 Scale, 6 Weight, 7 Pos, 8 Tint, 9 Ids. The reasons below use these
    // numbers.
    const std::string good = "|1|A|5|true|1|2|1,2,3|1,2,3,4|7";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"integer cell with letters", "|1|A|x|true|1|2|1,2,3|1,2,3,4|7",
         "row 1 (line 1): cell 3 'x' is not an integer"},
        {"empty integer cell", "#h\n|1|A||true|1|2|1,2,3|1,2,3,4|7",
         "row 1 (line 2): cell 3 '' is not an integer"},
        {"integer out of range", "|1|A|2147483648|true|1|2|1,2,3|1,2,3,4|7", "cell 3 '2147483648'"},
        {"too few cells", "|1|A|5", "row 1 (line 1): cell 4 is missing (the row has 4 cells)"},
        {"boolean other than true/false", "|1|A|5|yes|1|2|1,2,3|1,2,3,4|7", "cell 4 'yes' is not a boolean"},
        {"decimal comma", "|1|A|5|true|1,5|2|1,2,3|1,2,3,4|7", "cell 5 '1,5' is not a number"},
        {"vector with two parts", "|1|A|5|true|1|2|1,2|1,2,3,4|7",
         "cell 7 '1,2' is not a vector of 3 numbers"},
        {"colour part above 255", "|1|A|5|true|1|2|1,2,3|1,2,256,4|7", "cell 8 '1,2,256,4' is not a colour"},
        {"empty integer list", "|1|A|5|true|1|2|1,2,3|1,2,3,4|", "cell 9 '' is not a list of integers"},
        {"duplicate id", good + "\r\n\r\n" + good, "row 2 (line 3): id 1 is already in the table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorLog log;
        LoadResult result = manager.LoadDataTable("DRSample", "Bad", "Sample_Bad.txt", c.text);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        ASSERT_EQ(log.lines.size(), 1u);
        // A named table is reported as class name, dot, table name; the tests with an empty name
        // expect the class name alone.
        EXPECT_NE(log.lines[0].find("'DRSample.Bad'"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
        EXPECT_FALSE(manager.HasDataTable<SampleRow>("Bad"));
    }
}

TEST_F(DataTableTest, FailedReloadKeepsTheRowsItHad) {
    auto* table = manager.CreateDataTable<IntsRow>();
    ASSERT_TRUE(table->ParseData(std::string_view("|1|10|true\n|2|20|false")));
    ErrorLog log;
    // Row 3 is valid and comes first, yet it must not show up: a reload takes effect as a whole or
    // not at all. ConfigManager differs here, as it keeps the entries before the bad one.
    EXPECT_FALSE(table->ParseData(std::string_view("|3|30|true\n|4|oops|false")));
    EXPECT_EQ(table->Count(), 2u);
    EXPECT_EQ(table->GetDataRow(2)->Value, 20);
    EXPECT_FALSE(table->HasDataRow(3));
}

TEST_F(DataTableTest, ManagerKeysTablesByRowClassAndName) {
    ASSERT_TRUE(manager.LoadDataTable("DRInts", "", "a.txt", std::string_view("|1|1|true")));
    // The same row class under a second name is a separate table, so loading it does not clash
    // with the unnamed one.
    ASSERT_TRUE(manager.LoadDataTable("DRInts", "Extra", "b.txt", std::string_view("|5|5|true")));
    EXPECT_EQ(manager.Count(), 2u);
    EXPECT_TRUE(manager.GetDataTable<IntsRow>()->HasDataRow(1));
    EXPECT_TRUE(manager.GetDataTable<IntsRow>("Extra")->HasDataRow(5));
    EXPECT_EQ(manager.GetDataTable<IntsRow>("Extra")->FullName(), "DRInts.Extra");

    {
        ErrorLog log;
        // Four refusals with one log line each: a table that exists, by load and by create, and a
        // row class that is not registered, by load and by create. Create reports a refusal by
        // returning nullptr.
        EXPECT_FALSE(manager.LoadDataTable("DRInts", "", "a.txt", std::string_view("|2|2|true")));
        EXPECT_EQ(manager.CreateDataTable<IntsRow>("Extra"), nullptr);
        EXPECT_FALSE(manager.LoadDataTable("DRMissing", "", "m.txt", std::string_view("|1|1|true")));
        EXPECT_EQ(manager.CreateDataTable("DRMissing"), nullptr);
        EXPECT_EQ(log.lines.size(), 4u);
    }
    EXPECT_TRUE(manager.GetDataTable<IntsRow>()->HasDataRow(1));  // the refused load left it alone

    // Tables can be destroyed by names, by pointer or by row class. The last call finds nothing
    // left and returns false, which is not an error. A pointer got from the manager must not be
    // used after its table is destroyed.
    EXPECT_TRUE(manager.DestroyDataTable("DRInts", "Extra"));
    EXPECT_FALSE(manager.HasDataTable<IntsRow>("Extra"));
    EXPECT_TRUE(manager.DestroyDataTable(manager.GetDataTable<IntsRow>()));
    EXPECT_FALSE(manager.DestroyDataTable<IntsRow>());
    EXPECT_EQ(manager.Count(), 0u);
}

TEST(TextValueParserTest, NumbersAndComposites) {
    using P = TextValueParser;
    EXPECT_EQ(P::ParseInt32("+5"), 5);
    EXPECT_EQ(P::ParseInt32(" -12 "), -12);
    EXPECT_EQ(P::ParseInt32("-2147483648"), INT_MIN);
    // The whole cell has to be one decimal integer, apart from blanks around it as in " -12 "
    // above. The last value is one past INT_MAX and is refused, not wrapped.
    for (const char* bad : {"", " ", "1.0", "+-1", "0x10", "12a", "2147483648"})
        EXPECT_FALSE(P::ParseInt32(bad)) << bad;
    EXPECT_EQ(P::ParseSingle("-1.0"), -1.0f);
    EXPECT_EQ(P::ParseDouble("2.5e-1"), 0.25);
    // A number too large for a double is refused, and so are the words for values that are not
    // finite, although many parsers accept them.
    for (const char* bad : {"", "1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(P::ParseDouble(bad)) << bad;
    EXPECT_EQ(P::ParseBoolean("TrUe"), true);
    EXPECT_FALSE(P::ParseBoolean("1"));
    // A vector uses its first three parts and ignores a fourth, but two parts are too few and an
    // empty part is not taken as 0.
    EXPECT_EQ(P::ParseVector3("1,2,3,4"), Engine::Vector3(1, 2, 3));
    EXPECT_FALSE(P::ParseVector3("1,2"));
    EXPECT_FALSE(P::ParseVector3("1,,3"));
    EXPECT_EQ(P::ParseVector2("0.5, -1"), Engine::Vector2(0.5f, -1));
    EXPECT_EQ(P::ParseColor32("1,2,3,255"), Engine::Color32(1, 2, 3, 255));
    // Colour parts must lie in 0 to 255; a value outside is refused, not clamped.
    EXPECT_FALSE(P::ParseColor32("1,2,3,-1"));
    EXPECT_EQ(P::ParseInt32Array("3"), std::vector<int32_t>{3});
    EXPECT_FALSE(P::ParseInt32Array(""));
    // The trailing comma leaves an empty second element, which makes the whole list invalid. An
    // empty cell is likewise no list, rather than a list of length zero.
    EXPECT_FALSE(P::ParseInt32Array("1,"));
    EXPECT_EQ(P::ParseRect("1,2,3,4"), Engine::Rect(1, 2, 3, 4));
}

TEST(TextValueParserTest, IgnoresTheGlobalLocale) {
    // Replaces only the decimal point of the classic locale, which is enough to change how a
    // stream made under it reads "1.5".
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet created here, so the test must not delete it.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    auto value = TextValueParser::ParseSingle("1.5");
    auto comma = TextValueParser::ParseSingle("1,5");
    // The results are stored first and the old locale is put back before the checks, because the
    // global locale belongs to the whole process and would affect the tests that follow.
    std::locale::global(previous);
    EXPECT_EQ(value, 1.5f);
    EXPECT_FALSE(comma);
}

}  // namespace
