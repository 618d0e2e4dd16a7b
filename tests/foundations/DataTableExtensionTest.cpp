/*
 * Checks how data tables are found by name, loaded and parsed. A table name is split into a row
 * class and an optional name within that class; the load then reports through success or failure
 * events after some frames. The later tests take single pieces of that work: the name split, the
 * parsers for text cells, and the readers for the binary form.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "foundations/resource/BinaryReaderExtension.h"
#include "foundations/resource/DataTableExtension.h"
#include "foundations/tables/DRSound.h"
#include "framework/datatable/BinaryReader.h"
#include "framework/datatable/BinaryWriter.h"
#include "framework/datatable/DataFormatError.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/LoadEventArgs.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

// Lines starting with "#" are skipped. Data lines open with an empty cell, and their values follow
// the column order of the second "#" line.
constexpr const char* kSoundRows =
    "#\tSound\n"
    "#\tId|AssetId|SoundGroup|SpatialBlend|Time|Volume|Priority|MaxDistance|DopplerLevel|Pitch|Loop\n"
    "|2003|2003|UISound|0|0|0.8|0|100|1|1|False\n"
    "|1001|1001|Music|0|0|1|64|100|1|1|True\n";

}  // namespace

TEST_F(AssetTest, DataTablesLoadByNameWithTheirNameWithinTheClass) {
    BuildFramework();
    Write("tables/Sound.txt", kSoundRows);
    Write("tables/Sound_Extra.txt", "|7|7|Sound|0|0|1|0|100|1|1|False\n");
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    std::vector<std::string> notices;
    auto* events = Framework::Components::Get<Framework::EventComponent>();
    events->Subscribe<Framework::LoadDataTableSuccessEventArgs>(
        [&](const void*, const Framework::LoadDataTableSuccessEventArgs& e) {
            notices.push_back("ok " + e.Name + " " + e.DataRowType + " " +
                              std::any_cast<std::string>(e.UserData));
        });
    events->Subscribe<Framework::LoadDataTableFailureEventArgs>(
        [&](const void*, const Framework::LoadDataTableFailureEventArgs& e) {
            // The failure line leaves out the row type and the user data, so the expected text is
            // shorter.
            notices.push_back("failed " + e.Name);
        });

    LogCapture log;
    DataTableExtension::LoadDataTable(*tables, "Sound", false, std::string("main"));
    DataTableExtension::LoadDataTable(*tables, "Sound_Extra", false, std::string("extra"));
    // Only the .txt file was written, so asking for the byte form fails with a notice even though
    // the text form has loaded.
    DataTableExtension::LoadDataTable(*tables, "Sound", true, std::string("bytes"));  // no byte form shipped
    // This name and the next two are rejected before a load starts, so they leave log lines
    // instead of events: too many parts, no such row class, and an empty name.
    DataTableExtension::LoadDataTable(*tables, "A_B_C", false, std::string("x"));
    DataTableExtension::LoadDataTable(*tables, "Nothing", false, std::string("x"));
    DataTableExtension::LoadDataTable(*tables, "", false, std::string("x"));
    Frames(3);

    // Six calls give three notices, in the order of the calls.
    EXPECT_EQ(notices, (std::vector<std::string>{"ok Sound DRSound main", "ok Sound_Extra DRSound extra",
                                                 "failed Sound"}));
    ASSERT_TRUE(tables->GetDataTable<DRSound>());
    EXPECT_EQ(tables->GetDataTable<DRSound>()->GetDataRow(2003)->SoundGroup(), "UISound");
    // Both tables use DRSound; the part after "_" keeps them apart, and the one without it has no
    // name.
    ASSERT_TRUE(tables->GetDataTable<DRSound>("Extra"));
    EXPECT_TRUE(tables->GetDataTable<DRSound>("Extra")->HasDataRow(7));
    // Names that can never load say so, since no notice will come for them.
    EXPECT_EQ(log.Count("not a valid table name"), 2);
    EXPECT_EQ(log.Count("there is no row class DRNothing"), 1);
}

TEST(DataTableExtensionTest, TableNamesSplitIntoRowClassAndName) {
    struct Case {
        const char* table;
        bool ok;
        const char* rowClass;
        const char* name;
    };
    // "DR" is put before the first part. A trailing "_" gives an empty name, the same as none, and
    // a second "_" is refused.
    const Case cases[] = {
        {"Tasks", true, "DRTasks", ""},
        {"Tasks_Extra", true, "DRTasks", "Extra"},
        {"Tasks_", true, "DRTasks", ""},
        {"A_B_C", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string rowClass, name;
        EXPECT_EQ(DataTableExtension::SplitDataTableName(c.table, rowClass, name), c.ok) << c.table;
        // The outputs are not checked for a refused name, so callers should not count on them.
        if (!c.ok) continue;
        EXPECT_EQ(rowClass, c.rowClass);
        EXPECT_EQ(name, c.name);
    }
}

TEST(DataTableExtensionTest, CellParsersTakeTheirPartsAndRefuseFewer) {
    // The fourth part is ignored: surplus parts are allowed, missing ones are not.
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3,4"), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(DataTableExtension::ParseVector2("0.5,-2"), Engine::Vector2(0.5f, -2));
    EXPECT_EQ(DataTableExtension::ParseInt32Array("3,1,2"), (std::vector<int32_t>{3, 1, 2}));
    Engine::Color32 c = DataTableExtension::ParseColor32("255,0,10,128");
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.a, 128);
    Engine::Rect r = DataTableExtension::ParseRect("1,2,30,40");
    EXPECT_EQ(r.width, 30);

    // Nothing at all, one part too few, and a part that is not a number.
    const char* bad[] = {"", "1,2", "1,x,3"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DataTableExtension::ParseVector3(text), Framework::DataFormatError);
    }
    // Empty text is an error, not an empty array, and so is the gap in "1,,2".
    EXPECT_THROW(DataTableExtension::ParseInt32Array(""), Framework::DataFormatError);
    EXPECT_THROW(DataTableExtension::ParseInt32Array("1,,2"), Framework::DataFormatError);
    // A colour channel must fit a byte, so 256 is refused and not wrapped to 0.
    EXPECT_THROW(DataTableExtension::ParseColor32("256,0,0,0"), Framework::DataFormatError);
}

TEST(BinaryReaderExtensionTest, FixedWidthArraysAndDates) {
    Framework::BinaryWriter w;
    const int32_t values[] = {5, -1, 300};
    w.WriteInt32Array(values);
    w.WriteInt64(DateTime(2026, 1, 2, 3, 4, 5).Ticks());
    w.WriteInt64(-5);
    std::vector<uint8_t> bytes = w.Data();

    Framework::BinaryReader r(bytes);
    EXPECT_EQ(BinaryReaderExtension::ReadInt32Array(r), (std::vector<int32_t>{5, -1, 300}));
    // 4 + 3 * 4 = 16 bytes.
    EXPECT_EQ(r.Position(), 16u) << "a 4-byte count and 4-byte values, not 7-bit groups";
    DateTime when = BinaryReaderExtension::ReadDateTime(r);
    EXPECT_EQ(when, DateTime(2026, 1, 2, 3, 4, 5));
    // Only the ticks are written, so the kind cannot come back from the data.
    EXPECT_EQ(when.Kind(), DateTimeKind::Unspecified);
    // The -5 is read as a date, and negative ticks are outside the range of a DateTime.
    EXPECT_THROW(BinaryReaderExtension::ReadDateTime(r), Framework::DataFormatError);
    // The -5 was the last value written, so a vector read after it must be refused.
    EXPECT_THROW(BinaryReaderExtension::ReadVector2(r), Framework::DataFormatError);
}
