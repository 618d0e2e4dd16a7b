#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/io/KeyValueDatabase.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = char(rng());
    return s;
}

// Runs SQL on a file with a plain connection (to build files as other builds or damage would leave them).
void RawSql(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::string RawPragma(const fs::path& p, const std::string& pragma) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

class KeyValueDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("drelk-kvdb-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "save.db";
        // 2026-12-30 05:33:00 UTC, so moved-aside names are predictable.
        SetCurrentClock(
            std::make_shared<ManualClock>(WallClock::FromUtcParts(2026, 12, 30, 5, 33, 0) * 1000000LL));
        sink = Log::AddSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        Log::RemoveSink(sink);
        SetCurrentClock(nullptr);
        fs::remove_all(dir);
    }
    fs::path dir, path;
    int sink = 0;
    std::vector<std::string> errors;
};

TEST_F(KeyValueDatabaseTest, RoundTripsEveryTypeExactly) {
    const std::map<std::string, StoredValue> values = {
        {"int.min", std::numeric_limits<int64_t>::min()},
        {"int.max", std::numeric_limits<int64_t>::max()},
        {"int.zero", int64_t(0)},
        {"float.tenth", 0.1},
        {"float.whole", 3.0},  // stays a float, not an integer
        {"float.huge", -1e300},
        {"float.tiny", std::numeric_limits<double>::denorm_min()},
        {"float.inf", std::numeric_limits<double>::infinity()},
        {"text.empty", std::string()},
        {"text.number", std::string("42")},  // stays text
        {"text.unicode", std::string("caf\xC3\xA9 \xE2\x9C\x93")},
        {"text.nul", std::string("a\0b", 3)},
        {"text.big", std::string(200000, 'z')},
        {"", std::string("empty key")},
        {"key with \"quotes\" and 'spaces'", int64_t(7)},
    };
    {
        KeyValueDatabase db;
        ASSERT_TRUE(db.Open(path.string()));
        ASSERT_TRUE(db.WriteBatch("prefs", {values.begin(), values.end()}, {}));
    }
    KeyValueDatabase db;
    ASSERT_TRUE(db.Open(path.string()));
    EXPECT_TRUE(db.QuarantinedPath().empty());
    auto loaded = db.LoadAll("prefs");
    ASSERT_EQ(loaded.size(), values.size());
    for (const auto& [k, v] : values) {
        ASSERT_TRUE(loaded.count(k)) << k;
        EXPECT_EQ(loaded[k].index(), v.index()) << k;
        EXPECT_TRUE(loaded[k] == v) << k << ": " << StoredValueText(loaded[k]);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(KeyValueDatabaseTest, BatchesApplyClearThenDeletesThenUpsertsPerTable) {
    KeyValueDatabase db;
    ASSERT_TRUE(db.Open(path.string()));
    ASSERT_TRUE(db.WriteBatch("one", {{"a", int64_t(1)}, {"b", int64_t(2)}, {"c", int64_t(3)}}, {}));
    ASSERT_TRUE(db.WriteBatch("two", {{"a", std::string("other table")}}, {}));

    ASSERT_TRUE(db.WriteBatch("one", {{"b", 2.5}, {"d", int64_t(4)}}, {"a", "b", "missing"}));
    EXPECT_EQ(db.LoadAll("one"),
              (std::map<std::string, StoredValue>{{"b", 2.5}, {"c", int64_t(3)}, {"d", int64_t(4)}}));

    KeyValueBatch replace;
    replace.clearFirst = true;
    replace.upserts = {{"e", int64_t(5)}};
    ASSERT_TRUE(db.WriteBatch("one", replace));
    EXPECT_EQ(db.LoadAll("one"), (std::map<std::string, StoredValue>{{"e", int64_t(5)}}));

    ASSERT_TRUE(db.DeleteAll("one"));
    EXPECT_TRUE(db.LoadAll("one").empty());
    EXPECT_EQ(db.LoadAll("two"), (std::map<std::string, StoredValue>{{"a", std::string("other table")}}));
    EXPECT_TRUE(db.LoadAll("never_written").empty());
}

TEST_F(KeyValueDatabaseTest, RejectsTableNamesThatAreNotPlainIdentifiers) {
    KeyValueDatabase db;
    ASSERT_TRUE(db.Open(path.string()));
    for (std::string bad : {"", "1abc", "a b", "x\"; DROP TABLE one; --", "sqlite_master"}) {
        EXPECT_FALSE(db.EnsureTable(bad)) << bad;
        EXPECT_FALSE(db.WriteBatch(bad, {{"k", int64_t(1)}}, {})) << bad;
        EXPECT_TRUE(db.LoadAll(bad).empty()) << bad;
    }
    EXPECT_TRUE(db.EnsureTable("Settings_2"));
}

TEST_F(KeyValueDatabaseTest, UnusableFilesAreMovedAsideAndAFreshOneWorks) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool withJournals;
    };
    const std::vector<Case> cases = {
        {"random bytes", [](const fs::path& p) { WriteBytes(p, RandomBytes(8192, 1)); }, false},
        {"random bytes with journals",
         [](const fs::path& p) {
             WriteBytes(p, RandomBytes(4096, 2));
             WriteBytes(p.string() + "-wal", RandomBytes(1000, 3));
             WriteBytes(p.string() + "-shm", RandomBytes(32768, 4));
         },
         true},
        {"newer schema version",
         [](const fs::path& p) {
             RawSql(p,
                    "CREATE TABLE preferences (key TEXT PRIMARY KEY, value); "
                    "INSERT INTO preferences VALUES ('gold', 99); PRAGMA user_version = 9;");
         },
         false},
        {"damaged page",
         [](const fs::path& p) {
             std::string sql =
                 "PRAGMA page_size=4096; BEGIN; CREATE TABLE preferences (key TEXT PRIMARY KEY, value);";
             for (int i = 0; i < 400; ++i)
                 sql += "INSERT INTO preferences VALUES ('key" + std::to_string(i) + "', '" +
                        std::string(100, 'v') + "');";
             RawSql(p, sql + "COMMIT;");
             std::string bytes = ReadBytes(p);
             ASSERT_GT(bytes.size(), 6u * 4096);
             for (size_t i = 4 * 4096; i < 5 * 4096; ++i) bytes[i] = char(0xA5);
             WriteBytes(p, bytes);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        errors.clear();
        c.make(path);
        const std::string original = ReadBytes(path);

        KeyValueDatabase db;
        ASSERT_TRUE(db.Open(path.string()));
        const std::string aside = (dir / "save.db.corrupt-20261230-053300").string();
        EXPECT_EQ(db.QuarantinedPath(), aside);
        EXPECT_EQ(ReadBytes(aside), original);
        EXPECT_EQ(fs::exists(aside + "-wal"), c.withJournals);
        EXPECT_EQ(fs::exists(aside + "-shm"), c.withJournals);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("moved to"), std::string::npos) << errors.back();

        EXPECT_TRUE(db.LoadAll("preferences").empty());
        ASSERT_TRUE(db.WriteBatch("preferences", {{"fresh", int64_t(1)}}, {}));
        db.Close();
        ASSERT_TRUE(db.Open(path.string()));
        EXPECT_TRUE(db.QuarantinedPath().empty());
        EXPECT_EQ(db.LoadAll("preferences"), (std::map<std::string, StoredValue>{{"fresh", int64_t(1)}}));
    }

    // A second bad file in the same second does not overwrite the first one moved aside.
    WriteBytes(path, RandomBytes(4096, 5));
    std::remove((path.string() + "-wal").c_str());
    std::remove((path.string() + "-shm").c_str());
    KeyValueDatabase db;
    ASSERT_TRUE(db.Open(path.string()));
    EXPECT_EQ(db.QuarantinedPath(), (dir / "save.db.corrupt-20261230-053300-2").string());
    EXPECT_TRUE(fs::exists(dir / "save.db.corrupt-20261230-053300"));
}

TEST_F(KeyValueDatabaseTest, KeepsAHealthyOlderDatabaseAndUpgradesItsVersion) {
    RawSql(path,
           "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
           "INSERT INTO preferences VALUES ('gold', 99), ('name', 'Ada');");
    KeyValueDatabase db;
    ASSERT_TRUE(db.Open(path.string()));
    EXPECT_TRUE(db.QuarantinedPath().empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(db.LoadAll("preferences"),
              (std::map<std::string, StoredValue>{{"gold", int64_t(99)}, {"name", std::string("Ada")}}));
    db.Close();
    EXPECT_EQ(RawPragma(path, "user_version"), std::to_string(KeyValueDatabase::kSchemaVersion));
    EXPECT_EQ(RawPragma(path, "journal_mode"), "wal");
}

TEST_F(KeyValueDatabaseTest, APathThatCannotHoldADatabaseFailsWithoutMovingIt) {
    fs::create_directories(path);  // a folder where the file should be
    KeyValueDatabase db;
    EXPECT_FALSE(db.Open(path.string()));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(db.QuarantinedPath().empty());
    EXPECT_FALSE(db.WriteBatch("preferences", {{"k", int64_t(1)}}, {}));
    EXPECT_TRUE(db.LoadAll("preferences").empty());
    EXPECT_FALSE(errors.empty());
}

}  // namespace
