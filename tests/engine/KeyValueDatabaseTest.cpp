/*
 * Tests the save database on real files: what it stores, which files it moves aside, which it
 * leaves untouched, and how changes survive a failed save. Files in odd states are built with raw
 * bytes or a plain SQLite connection and then opened through KeyValueDatabase; the outcome is read
 * from the object, the logged errors and the bytes on disk. A manual clock drives the names of
 * moved files and the retry pause. The fault tests put FaultyVfs under the database and flip its
 * switches while it is open.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/FaultyVfs.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"
#include "support/TestFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the comparison exact to the byte. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteBytes(const fs::path& p, const std::string& bytes) {
    // Replaces the whole file. The temporary stream is flushed and closed at the end of the
    // statement, before anything opens the path again.
    std::ofstream(p, std::ios::binary) << bytes;
}

// The standard fixes what mt19937 yields for a seed, so a case gets the same bytes on each run and
// a failure can be repeated.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = char(rng());
    return s;
}

// Runs SQL on a file with a plain connection (to build files as other builds or damage would leave them).
void RawSql(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    // The plain connection uses the default VFS, so the switches of FaultyVfs do not reach it even
    // when they are on.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    // err is still null when the SQL succeeded, which sqlite3_free accepts.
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
    // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY while one is open, and
    // the file would stay open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

class KeyValueDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = TestSupport::FreshTestFolder("drelk-kvdb");
        fs::create_directories(dir);
        path = dir / "save.db";
        // 2026-12-30 05:33:00 UTC, so moved-aside names are predictable.
        SetCurrentClock(
            std::make_shared<ManualClock>(WallClock::FromUtcParts(2026, 12, 30, 5, 33, 0) * 1000000LL));
        // The message is a view, so emplace_back makes a string of its own from it. The lambda
        // holds this fixture, which is why TearDown removes the sink.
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
    // Picked where a type, a length or a digit could get lost on the way. The text with a zero
    // byte gives its length, 3, because the literal alone would end after "a".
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
        // The block closes this database, so the second one has to get the values from the file.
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
        // The index is the type held, so 3.0 coming back as the integer 3, or "42" as a number,
        // fails here before the values are compared.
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

    // "b" is in both lists: deleted first and then written, it ends as 2.5, while the other order
    // would lose it. "missing" shows that deleting an absent key does not fail the batch.
    ASSERT_TRUE(db.WriteBatch("one", {{"b", 2.5}, {"d", int64_t(4)}}, {"a", "b", "missing"}));
    EXPECT_EQ(db.LoadAll("one"),
              (std::map<std::string, StoredValue>{{"b", 2.5}, {"c", int64_t(3)}, {"d", int64_t(4)}}));

    KeyValueBatch replace;
    // The table holds b, c and d at this point; all three go although no delete names them, and
    // only "e" is left.
    replace.clearFirst = true;
    replace.upserts = {{"e", int64_t(5)}};
    ASSERT_TRUE(db.WriteBatch("one", replace));
    EXPECT_EQ(db.LoadAll("one"), (std::map<std::string, StoredValue>{{"e", int64_t(5)}}));

    ASSERT_TRUE(db.DeleteAll("one"));
    EXPECT_TRUE(db.LoadAll("one").empty());
    // This table has a key "a" too, so its row shows that the deletes and clears stayed within the
    // table they named.
    EXPECT_EQ(db.LoadAll("two"), (std::map<std::string, StoredValue>{{"a", std::string("other table")}}));
    EXPECT_TRUE(db.LoadAll("never_written").empty());
}

TEST_F(KeyValueDatabaseTest, RejectsTableNamesThatAreNotPlainIdentifiers) {
    KeyValueDatabase db;
    ASSERT_TRUE(db.Open(path.string()));
    // SQL cannot bind a table name as a parameter, so it ends up in the statement's text and must
    // be limited to plain identifiers. The names are empty, start with a digit, hold a space, try
    // to end the quoting, and use the sqlite_ prefix that SQLite reserves.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stands still, so a moved file left from the case before would already hold the
        // expected name and push this one to the "-2" form.
        fs::remove_all(dir);
        fs::create_directories(dir);
        errors.clear();
        c.make(path);
        // Taken before Open, which puts another file at this path.
        const std::string original = ReadBytes(path);

        KeyValueDatabase db;
        ASSERT_TRUE(db.Open(path.string()));
        const std::string aside = (dir / "save.db.corrupt-20261230-053300").string();
        EXPECT_EQ(db.QuarantinedPath(), aside);
        EXPECT_EQ(ReadBytes(aside), original);
        // The journals move along with their main file. Left behind, they would lie beside a fresh
        // database that they do not belong to.
        EXPECT_EQ(fs::exists(aside + "-wal"), c.withJournals);
        EXPECT_EQ(fs::exists(aside + "-shm"), c.withJournals);
        bool told = false;
        for (const auto& e : errors) told = told || e.find("moved to") != std::string::npos;
        EXPECT_TRUE(told);

        EXPECT_TRUE(db.LoadAll("preferences").empty());
        ASSERT_TRUE(db.WriteBatch("preferences", {{"fresh", int64_t(1)}}, {}));
        db.Close();
        ASSERT_TRUE(db.Open(path.string()));
        // The path tells of the latest Open only: a healthy reopen has to clear it.
        EXPECT_TRUE(db.QuarantinedPath().empty());
        EXPECT_EQ(db.LoadAll("preferences"), (std::map<std::string, StoredValue>{{"fresh", int64_t(1)}}));
    }

    // A second bad file in the same second does not overwrite the first one moved aside.
    WriteBytes(path, RandomBytes(4096, 5));
    // The loop's last database used the same path, so journals it may have left are removed and
    // the bad file stands alone. A missing file is no matter here, as the result is ignored.
    std::remove((path.string() + "-wal").c_str());
    std::remove((path.string() + "-shm").c_str());
    KeyValueDatabase db;
    ASSERT_TRUE(db.Open(path.string()));
    EXPECT_EQ(db.QuarantinedPath(), (dir / "save.db.corrupt-20261230-053300-2").string());
    EXPECT_TRUE(fs::exists(dir / "save.db.corrupt-20261230-053300"));
}

TEST_F(KeyValueDatabaseTest, KeepsAHealthyOlderDatabaseAndUpgradesItsVersion) {
    // Made without a user_version, which SQLite then reads as 0, and in the default rollback
    // journal mode. Open has to raise the one and switch the other while the rows stay as they
    // are.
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
    // A folder can be renamed just like a file, so this makes sure that the failed Open was not
    // handled like a corrupt database.
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(db.QuarantinedPath().empty());
    EXPECT_FALSE(db.WriteBatch("preferences", {{"k", int64_t(1)}}, {}));
    EXPECT_TRUE(db.LoadAll("preferences").empty());
    EXPECT_FALSE(errors.empty());
}

// A table of `n` rows with values long enough to spread over many pages.
void FillRows(KeyValueDatabase& db, const std::string& table, int n) {
    KeyValueBatch b;
    for (int i = 0; i < n; ++i) {
        char key[16];
        // Padding to four digits makes key order the same as number order, so for 300 rows k0000
        // and k0299 are the two ends of the table. Their values alone come to 60000 bytes, more
        // than fourteen pages of 4096.
        std::snprintf(key, sizeof key, "k%04d", i);
        b.upserts.emplace_back(key, std::string(200, char('a' + i % 26)));
    }
    ASSERT_TRUE(db.WriteBatch(table, b));
}

TEST_F(KeyValueDatabaseTest, ANewerBuildsSaveIsLeftExactlyAsItIsAndNeverWritten) {
    // The layout is an ordinary one; user_version 9 is the only mark of a newer build in the file.
    RawSql(path,
           "CREATE TABLE preferences (key TEXT PRIMARY KEY, value); "
           "INSERT INTO preferences VALUES ('gold', 99); PRAGMA user_version = 9;");
    const std::string original = ReadBytes(path);
    {
        auto db = std::make_shared<KeyValueDatabase>();
        EXPECT_FALSE(db->Open(path.string()));
        EXPECT_TRUE(db->IsNewer());
        EXPECT_NE(db->Problem().find("newer version of the game"), std::string::npos) << db->Problem();
        EXPECT_TRUE(db->QuarantinedPath().empty());
        KeyValueTable table("preferences", "preferences");
        // A database that did not open can still be attached: the table starts empty and its
        // changes wait in memory.
        table.Attach(db);
        EXPECT_TRUE(table.Values().empty());  // its layout may not be ours: nothing is read
        table.Set("gold", int64_t(5));
        EXPECT_FALSE(table.Save());
        EXPECT_TRUE(table.HasPending());
        // Moves the time 27 minutes on, which gives a save that was only waiting for a retry its
        // chance.
        SetCurrentClock(
            std::make_shared<ManualClock>(WallClock::FromUtcParts(2026, 12, 30, 6, 0, 0) * 1000000LL));
        EXPECT_FALSE(table.Save());  // never retried over it
    }
    // Read after the block has ended, so a write made while the database closes would show up as
    // well.
    EXPECT_EQ(ReadBytes(path), original);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos) << e.path();
    EXPECT_EQ(RawPragma(path, "user_version"), "9");
}

TEST_F(KeyValueDatabaseTest, ADamagedFileGivesUpEveryRowThatStillReads) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        // True where the damage takes rows with it, which changes what the test expects of the big
        // table and of the log.
        bool someLost;
    };
    // Pages count from 1, so offset 6 * 4096 is the start of page 7. The other case covers the
    // first 100 bytes, which in an SQLite file are the header and hold no rows, so nothing may be
    // lost there.
    const std::vector<Case> cases = {
        // Page 2 holds the small table, page 3 the root of the big one: page 7 is one of its leaves.
        {"a zeroed page", [](std::string& b) { std::memset(b.data() + 6 * 4096, 0, 4096); }, true},
        {"an overwritten header",
         [](std::string& b) { std::memcpy(b.data(), RandomBytes(100, 7).data(), 100); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        errors.clear();
        {
            KeyValueDatabase db;
            ASSERT_TRUE(db.Open(path.string()));
            ASSERT_TRUE(
                db.WriteBatch("preferences", {{"gold", int64_t(7)}, {"name", std::string("Ada")}}, {}));
            FillRows(db, "settings", 300);
        }
        ASSERT_EQ(RawPragma(path, "journal_mode=DELETE"), "delete");  // everything into the main file
        std::string bytes = ReadBytes(path);
        // The zeroed page ends at byte 7 * 4096 = 28672. A file of more than 40960 bytes keeps
        // that write inside the buffer.
        ASSERT_GT(bytes.size(), 10u * 4096);
        c.damage(bytes);
        WriteBytes(path, bytes);

        KeyValueDatabase db;
        ASSERT_TRUE(db.Open(path.string()));
        EXPECT_TRUE(db.CanWrite());
        const std::string aside = (dir / "save.db.corrupt-20261230-053300").string();
        EXPECT_EQ(db.QuarantinedPath(), aside);
        EXPECT_EQ(ReadBytes(aside), bytes);  // the damaged file is kept as it was
        // The small table lies outside the damage in both cases, so it has to come back complete.
        EXPECT_EQ(db.LoadAll("preferences"),
                  (std::map<std::string, StoredValue>{{"gold", int64_t(7)}, {"name", std::string("Ada")}}));
        auto settings = db.LoadAll("settings");
        EXPECT_EQ(db.SalvageLostRows(), c.someLost);
        if (c.someLost) {
            // A row takes a little over 200 bytes, so a leaf of 4096 holds fewer than 20. One lost
            // leaf must therefore leave well over 200 rows, yet fewer than 300.
            EXPECT_GT(settings.size(), 200u);
            EXPECT_LT(settings.size(), 300u);
            EXPECT_TRUE(settings.count("k0000") && settings.count("k0299"));  // both sides of the damage
            bool named = false;
            for (const auto& e : errors) named = named || e.find("could not be read") != std::string::npos;
            EXPECT_TRUE(named);
        } else {
            EXPECT_EQ(settings.size(), 300u);
        }
        // The 2 are the rows of "preferences", which count as salvaged too.
        EXPECT_EQ(db.SalvagedRows(), int(settings.size()) + 2);
        EXPECT_EQ(RawPragma(path, "integrity_check"), "ok");
    }
}

// Keeps the folder, clock and log sink of the base fixture but opens databases through the failing
// VFS. Tests flip FaultyVfs::Now() themselves.
class KeyValueFaultTest : public KeyValueDatabaseTest {
  protected:
    void SetUp() override {
        KeyValueDatabaseTest::SetUp();
        // Comes before SetVfs because a database can only open with a VFS name that SQLite already
        // knows.
        FaultyVfs::Install();
        KeyValueDatabase::SetVfs(FaultyVfs::kName);
    }
    void TearDown() override {
        // The switches and the VFS name belong to the process, not to the fixture, so without this
        // they would carry over into the next test.
        FaultyVfs::Now() = {};
        KeyValueDatabase::SetVfs("");
        KeyValueDatabaseTest::TearDown();
    }
    // now starts at the moment SetUp gave the clock, so repeated calls add up from 05:33:00. A new
    // clock replaces the current one each time.
    void Later(int seconds) {
        now += seconds;
        SetCurrentClock(std::make_shared<ManualClock>(now * 1000000LL));
    }
    // Reads the table through a second database with the faulty VFS taken out, so the answer comes
    // from the file and not from what the tested object remembers. The faulty VFS is set again
    // afterwards, because later opens in the test rely on it.
    std::map<std::string, StoredValue> OnDisk(const std::string& table) {
        KeyValueDatabase::SetVfs("");
        KeyValueDatabase db;
        EXPECT_TRUE(db.Open(path.string()));
        auto rows = db.LoadAll(table);
        KeyValueDatabase::SetVfs(FaultyVfs::kName);
        return rows;
    }
    int64_t now = WallClock::FromUtcParts(2026, 12, 30, 5, 33, 0);
};

TEST_F(KeyValueFaultTest, AFailedSaveKeepsItsChangesAndTheNextSaveWritesThem) {
    auto db = std::make_shared<KeyValueDatabase>();
    ASSERT_TRUE(db->Open(path.string()));
    KeyValueTable prefs("preferences", "preferences"), settings("settings", "settings");
    prefs.Attach(db);
    settings.Attach(db);
    prefs.Set("coins", int64_t(10));
    ASSERT_TRUE(prefs.Save());

    // A full disk: nothing of the batch is written, everything stays pending.
    FaultyVfs::Now().diskFull = true;
    prefs.Set("coins", int64_t(20));
    settings.Set("EULA", int64_t(1));
    EXPECT_FALSE(KeyValueTable::SaveTogether({&prefs, &settings}));
    EXPECT_TRUE(prefs.HasPending() && settings.HasPending());
    FaultyVfs::Now().diskFull = false;
    // Still 10, from the last good save. A 20 here would mean that a part of the refused batch got
    // through.
    EXPECT_EQ(OnDisk("preferences").at("coins"), StoredValue(int64_t(10)));
    EXPECT_TRUE(OnDisk("settings").empty());
    prefs.Set("lives", int64_t(5));
    // Works without moving the clock: after a failed write on a database that opened as writable,
    // the next save tries again at once.
    ASSERT_TRUE(KeyValueTable::SaveTogether({&prefs, &settings}));
    EXPECT_EQ(OnDisk("preferences"),
              (std::map<std::string, StoredValue>{{"coins", int64_t(20)}, {"lives", int64_t(5)}}));
    EXPECT_EQ(OnDisk("settings").at("EULA"), StoredValue(int64_t(1)));

    // A database another program holds locked.
    db->SetBusyTimeoutMillis(20);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Takes the write lock straight away without changing anything, so no other connection can
    // write until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.Set("coins", int64_t(30));
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasPending());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasPending());
    EXPECT_EQ(OnDisk("preferences").at("coins"), StoredValue(int64_t(30)));
}

TEST_F(KeyValueFaultTest, AnUnwritableFolderIsReadAndWrittenOnceItCanBe) {
    {
        // Runs before any switch is on, which leaves a healthy file with 10 coins for the first
        // case.
        KeyValueDatabase db;
        ASSERT_TRUE(db.Open(path.string()));
        ASSERT_TRUE(db.WriteBatch("preferences", {{"coins", int64_t(10)}}, {}));
    }
    struct Case {
        const char* name;
        bool readOnly, full, withFile;
    } cases[] = {
        {"read-only folder with a save", true, false, true},
        {"read-only folder without a save", true, false, false},
        {"full disk before the first save", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.withFile) {
            // Removes the save that the case before wrote at its end, with its journals. A file
            // that is not there is no error for fs::remove.
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
        }
        FaultyVfs::Now().readOnlyFolder = c.readOnly;
        FaultyVfs::Now().diskFull = c.full;
        auto db = std::make_shared<KeyValueDatabase>();
        // Open fails only where the folder is read-only and there is no file to read. On the full
        // disk it returns true although CanWrite is false, so callers have to ask for both.
        EXPECT_EQ(db->Open(path.string()), c.withFile || c.full);
        EXPECT_FALSE(db->CanWrite());
        EXPECT_NE(db->Problem().find("cannot be written"), std::string::npos) << db->Problem();
        KeyValueTable prefs("preferences", "preferences");
        prefs.Attach(db);
        EXPECT_EQ(prefs.Has("coins"), c.withFile);  // what is stored is read
        prefs.Set("lives", int64_t(3));
        EXPECT_FALSE(prefs.Save());
        EXPECT_TRUE(prefs.HasPending());

        // Rights or space come back: the next save after the retry pause writes everything.
        FaultyVfs::Now() = {};
        EXPECT_FALSE(prefs.Save());  // within the pause: not tried again yet
        // Exactly the pause is enough: the retry is due once kRetrySeconds have passed, not a
        // second later.
        Later(KeyValueDatabase::kRetrySeconds);
        ASSERT_TRUE(prefs.Save());
        EXPECT_TRUE(db->CanWrite());
        EXPECT_TRUE(db->Problem().empty());
        auto stored = OnDisk("preferences");
        EXPECT_EQ(stored.at("lives"), StoredValue(int64_t(3)));
        // "coins" was not set in this round, so in the first case it can only come from the old
        // file: the late save must add to what is stored, not replace it.
        EXPECT_EQ(stored.count("coins"), c.withFile ? 1u : 0u);
    }
}

TEST_F(KeyValueFaultTest, OneSaveOverSeveralTablesLeavesEveryTableSaved) {
    auto db = std::make_shared<KeyValueDatabase>();
    ASSERT_TRUE(db->Open(path.string()));
    KeyValueTable prefs("preferences", "preferences"), settings("settings", "settings"),
        events("events", "events");
    const std::vector<KeyValueTable*> tables{&prefs, &settings, &events};
    for (KeyValueTable* t : tables) t->Attach(db);
    prefs.Set("coins", int64_t(10));
    settings.Set("EULA", int64_t(1));
    events.Set("race", std::string("open"));
    // Removing a key that has no row must not leave the table pending once the save is done.
    events.Remove("never stored");
    ASSERT_TRUE(KeyValueTable::SaveTogether(tables));
    for (KeyValueTable* t : tables) EXPECT_FALSE(t->HasPending()) << t->DumpJson();
    EXPECT_EQ(OnDisk("preferences").at("coins"), StoredValue(int64_t(10)));
    EXPECT_EQ(OnDisk("settings").at("EULA"), StoredValue(int64_t(1)));
    EXPECT_EQ(OnDisk("events").at("race"), StoredValue(std::string("open")));

    // Nothing is left to write: the next save touches no file, so even a full disk cannot fail it.
    int told = 0;
    KeyValueDatabase::SetWriteFailureListener([&](const std::string&) { ++told; });
    FaultyVfs::Now().diskFull = true;
    EXPECT_TRUE(KeyValueTable::SaveTogether(tables));
    EXPECT_EQ(told, 0);
    // The listener is static and refers to the local counter, so it is taken out before the
    // counter goes out of scope.
    KeyValueDatabase::SetWriteFailureListener(nullptr);
}

TEST_F(KeyValueFaultTest, WriteRightsLostWhilePlayingAreToldAndSavesRetryOnceTheyReturn) {
    auto db = std::make_shared<KeyValueDatabase>();
    ASSERT_TRUE(db->Open(path.string()));
    KeyValueTable prefs("preferences", "preferences");
    prefs.Attach(db);
    prefs.Set("coins", int64_t(10));
    ASSERT_TRUE(prefs.Save());
    std::vector<std::string> told;
    KeyValueDatabase::SetWriteFailureListener([&](const std::string& why) { told.push_back(why); });

    // The folder turns read-only under the running game.
    FaultyVfs::Now().readOnlyFolder = true;
    prefs.Set("coins", int64_t(20));
    EXPECT_FALSE(prefs.Save());
    // One refused save makes one call. The same count at the end of the test shows that the later
    // good save reports nothing.
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(prefs.HasPending());
    // CanWrite drops without a new Open: the failed save alone marks the database, and as
    // unwritable, not as a newer build's file.
    EXPECT_FALSE(db->CanWrite());
    EXPECT_FALSE(db->IsNewer());
    EXPECT_NE(db->Problem().find("cannot be written"), std::string::npos) << db->Problem();

    // Rights come back: the next save after the retry pause writes what waited, and the problem is gone.
    FaultyVfs::Now() = {};
    Later(KeyValueDatabase::kRetrySeconds);
    // Joins the 20 coins still waiting from the refused save; both have to reach the file in one
    // go.
    prefs.Set("lives", int64_t(3));
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(db->CanWrite());
    EXPECT_TRUE(db->Problem().empty()) << db->Problem();
    EXPECT_FALSE(prefs.HasPending());
    EXPECT_EQ(OnDisk("preferences"),
              (std::map<std::string, StoredValue>{{"coins", int64_t(20)}, {"lives", int64_t(3)}}));
    EXPECT_EQ(told.size(), 1u);
    KeyValueDatabase::SetWriteFailureListener(nullptr);
}

TEST_F(KeyValueFaultTest, ANewerBuildsSaveSeenThroughAFolderThatTakesNoWritesStaysNewer) {
    RawSql(path,
           "CREATE TABLE preferences (key TEXT PRIMARY KEY, value); "
           "INSERT INTO preferences VALUES ('gold', 99); PRAGMA user_version = 9;");
    const std::string original = ReadBytes(path);
    FaultyVfs::Now().readOnlyFolder = true;
    {
        auto db = std::make_shared<KeyValueDatabase>();
        // The version has to count for more than the missing write rights. Taken for an ordinary
        // save in a read-only folder, the file would open for reading and Open would return true.
        EXPECT_FALSE(db->Open(path.string()));
        EXPECT_TRUE(db->IsNewer());
        EXPECT_FALSE(db->IsOpen());
        EXPECT_NE(db->Problem().find("newer version of the game"), std::string::npos) << db->Problem();
        KeyValueTable prefs("preferences", "preferences");
        prefs.Attach(db);
        EXPECT_TRUE(prefs.Values().empty());  // never read as an old save
        prefs.Set("gold", int64_t(5));
        EXPECT_FALSE(prefs.Save());

        // The folder takes writes again: the file is still never written over.
        FaultyVfs::Now() = {};
        Later(KeyValueDatabase::kRetrySeconds);
        // After the pause an ordinary unwritable database would be opened again and written. Here
        // the retry has to end at the version once more, with the change still pending.
        EXPECT_FALSE(prefs.Save());
        EXPECT_TRUE(db->IsNewer());
        EXPECT_TRUE(prefs.HasPending());
    }
    EXPECT_EQ(ReadBytes(path), original);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos) << e.path();
    EXPECT_EQ(RawPragma(path, "user_version"), "9");
}

TEST_F(KeyValueDatabaseTest, AValueInAnUnexpectedFormIsKeptAsideBeforeItIsReplaced) {
    // The ASSERT inside RawSql leaves only that function; this wrapper ends the test as well when
    // the file could not be built.
    ASSERT_NO_FATAL_FAILURE(
        RawSql(path,
               "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
               "INSERT INTO preferences VALUES ('ActivateDate', 20261230), ('coins', 'lots');"));
    auto db = std::make_shared<KeyValueDatabase>();
    ASSERT_TRUE(db->Open(path.string()));
    KeyValueTable prefs("preferences", "preferences");
    prefs.Attach(db);
    EXPECT_EQ(prefs.Get<std::string>("ActivateDate"), nullptr);  // read as another type: reported
    prefs.Set("ActivateDate", std::string("2026-12-30T08:00:00"));
    prefs.Set("coins", int64_t(5));  // another type than stored, even unread
    // The first Set put the stored "lots" aside. This one replaces an integer with an integer, and
    // a second copy would overwrite "lots" with 5.
    prefs.Set("coins", int64_t(6));  // an ordinary change keeps no copy
    ASSERT_TRUE(prefs.Save());
    auto stored = db->LoadAll("preferences");
    EXPECT_EQ(stored.at("ActivateDate.unreadable"), StoredValue(int64_t(20261230)));
    EXPECT_EQ(stored.at("coins.unreadable"), StoredValue(std::string("lots")));
    EXPECT_EQ(stored.at("coins"), StoredValue(int64_t(6)));
    // Two keys and the two copies put aside, nothing else.
    EXPECT_EQ(stored.size(), 4u);
}

}  // namespace
