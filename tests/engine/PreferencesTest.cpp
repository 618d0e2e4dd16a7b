/*
 * Checks that preferences live in memory, reach the disk only on Save or Close, and get there as
 * whole batches. The tests change values through the static Preferences interface, then look at
 * the result either by closing and reopening it or by reading the table through a separate
 * database connection. As that state is static, the fixture closes it around each test and gives
 * every test a fresh folder. The last test forks a child that saves without pause, kills it and
 * examines what is left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/io/KeyValueDatabase.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "support/TestFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using Stored = std::map<std::string, StoredValue>;

// What the preferences table holds on disk, through a connection of its own.
Stored OnDisk(const fs::path& dir) {
    // A new connection sees only what has been committed, so unsaved changes in memory can't leak
    // into the result. A folder that fails to open gives an empty map, the same as an empty table.
    KeyValueDatabase db;
    if (!db.OpenInFolder(dir.string())) return {};
    return db.LoadAll(Preferences::kTable);
}

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = TestSupport::FreshTestFolder("drelk-prefs");
        // Closed before the sink is added, so warnings from closing an earlier state aren't
        // counted against this test.
        Preferences::Close();
        sink = Log::AddSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        // The sink captures this and has to go before the fixture does. Close may still write to
        // the folder, so the folder is removed last.
        Log::RemoveSink(sink);
        Preferences::Close();
        fs::remove_all(dir);
    }
    size_t WarningsMentioning(const std::string& text) const {
        size_t n = 0;
        // Adds 1 for each warning that contains the text, however often it appears in that
        // warning.
        for (const auto& w : warnings) n += w.find(text) != std::string::npos;
        return n;
    }
    fs::path dir;
    int sink = 0;
    std::vector<std::string> warnings;
};

TEST_F(PreferencesTest, EveryTypeRoundTripsThroughTheFile) {
    const std::vector<std::pair<std::string, int>> ints = {{"int.min", std::numeric_limits<int>::min()},
                                                           {"int.max", std::numeric_limits<int>::max()},
                                                           {"int.zero", 0}};
    // Compared with EXPECT_EQ below, so each float must come back exactly, even the smallest
    // denormal; a rounded decimal form wouldn't do.
    const std::vector<std::pair<std::string, float>> floats = {
        {"float.tenth", 0.1f},
        {"float.big", -3.4e38f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"text.empty", ""},
        {"text.unicode", "\xE2\x98\x85 caf\xC3\xA9"},
        {"text.nul", std::string("x\0y", 3)}};

    ASSERT_TRUE(Preferences::Open(dir.string()));
    for (auto& [k, v] : ints) Preferences::SetInt(k, v);
    for (auto& [k, v] : floats) Preferences::SetFloat(k, v);
    for (auto& [k, v] : strings) Preferences::SetString(k, v);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("int.max"));  // closed: memory is empty again

    ASSERT_TRUE(Preferences::Open(dir.string()));
    // The defaults differ from the stored values, so a lost key can't pass by falling back to its
    // default.
    for (auto& [k, v] : ints) EXPECT_EQ(Preferences::GetInt(k, 12345), v) << k;
    for (auto& [k, v] : floats) EXPECT_EQ(Preferences::GetFloat(k, 1.5f), v) << k;
    for (auto& [k, v] : strings) EXPECT_EQ(Preferences::GetString(k, "default"), v) << k;
    EXPECT_FALSE(Preferences::HasKey("missing"));
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetInt("missing", -4), -4);
    EXPECT_EQ(Preferences::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("missing", "d"), "d");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferencesTest, OnlySaveWritesAndItWritesEveryKindOfChange) {
    ASSERT_TRUE(Preferences::Open(dir.string()));
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(Preferences::HasUnsavedChanges());

    // One change of each kind, overwrite, delete and insert, so that a single save has to write
    // all three.
    Preferences::SetInt("a", 10);
    Preferences::DeleteKey("b");
    Preferences::SetString("c", "new");
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    EXPECT_EQ(Preferences::GetInt("a"), 10);  // memory sees changes at once
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_EQ(OnDisk(dir), (Stored{{"a", int64_t(1)}, {"b", int64_t(2)}}));
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk(dir), (Stored{{"a", int64_t(10)}, {"c", std::string("new")}}));

    // DeleteAll followed by new keys in the same save: only the new keys remain.
    Preferences::DeleteAll();
    Preferences::SetInt("d", 4);
    // The disk still holds "a" and "c": DeleteAll waits for Save like any other change.
    EXPECT_EQ(OnDisk(dir).size(), 2u);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk(dir), (Stored{{"d", int64_t(4)}}));

    // A deleted key set again in the same save is kept; Close saves.
    Preferences::DeleteKey("d");
    Preferences::SetInt("d", 5);
    Preferences::Close();
    EXPECT_EQ(OnDisk(dir), (Stored{{"d", int64_t(5)}}));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheDefaultAndIsLoggedOnce) {
    {
        // The inner block closes this connection before Preferences opens the same folder.
        KeyValueDatabase db;
        ASSERT_TRUE(db.OpenInFolder(dir.string()));
        ASSERT_TRUE(db.WriteBatch(
            Preferences::kTable,
            {{"text", std::string("7")}, {"whole", int64_t(5)}, {"real", 0.5}, {"wide", int64_t(1) << 40}},
            {}));
    }
    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
    // No conversion is made even where it would be harmless: the whole number 5 asked for as a
    // float gives the default.
    EXPECT_EQ(Preferences::GetFloat("whole", 9.f), 9.f);
    EXPECT_EQ(Preferences::GetString("real", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("real", 3), 3);
    // Integers are stored with 64 bits, so 2^40 is a valid entry of the right kind, but it doesn't
    // fit an int and reads as the default instead of being cut down.
    EXPECT_EQ(Preferences::GetInt("wide", 2), 2);  // beyond int
    // HasKey looks only at the key, so it can be true while a typed read gives the default.
    EXPECT_TRUE(Preferences::HasKey("text"));
    EXPECT_EQ(WarningsMentioning("'text'"), 1u);
    // "real" was asked for as a string and as an int, yet there is one warning: it is counted per
    // key, not per type.
    EXPECT_EQ(WarningsMentioning("'real'"), 1u);
    EXPECT_EQ(WarningsMentioning("'wide'"), 1u);
    // The right type still reads, and a new value of the asked type replaces the old one.
    EXPECT_EQ(Preferences::GetString("text"), "7");
    Preferences::SetInt("text", 8);
    EXPECT_EQ(Preferences::GetInt("text"), 8);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk(dir).at("text"), StoredValue(int64_t(8)));
}

TEST_F(PreferencesTest, WorksInMemoryAndKeepsThoseChangesWhenOpened) {
    ASSERT_TRUE(Preferences::Open(dir.string()));
    Preferences::SetInt("stored", 1);
    Preferences::SetInt("doomed", 2);
    Preferences::Close();

    EXPECT_FALSE(Preferences::IsOpen());
    EXPECT_EQ(Preferences::Database(), nullptr);
    Preferences::SetString("early", "yes");
    // The key isn't in memory at this point, yet the deletion has to be remembered, or the next
    // Open would bring it back from disk.
    Preferences::DeleteKey("doomed");
    // A failed save keeps the changes pending, so they can still be written after Open.
    EXPECT_FALSE(Preferences::Save());  // nowhere to write yet
    EXPECT_EQ(Preferences::GetString("early"), "yes");

    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_NE(Preferences::Database(), nullptr);
    // Open loads the stored values and keeps the earlier changes on top: "early" is added,
    // "doomed" stays deleted and "stored" is untouched.
    EXPECT_EQ(Preferences::GetString("early"), "yes");
    EXPECT_EQ(Preferences::GetInt("stored"), 1);
    EXPECT_FALSE(Preferences::HasKey("doomed"));
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(OnDisk(dir), (Stored{{"early", std::string("yes")}, {"stored", int64_t(1)}}));
}

TEST_F(PreferencesTest, ListsEveryKeySortedWithItsValue) {
    // Set out of alphabetical order on purpose of the sort check, and with nothing open, so
    // listing works from memory alone.
    Preferences::SetFloat("zoom", 0.5f);
    Preferences::SetInt("audio", 1);
    Preferences::SetString("name", "Ann \"A\"");
    std::vector<std::string> keys;
    for (const auto& [k, v] : Preferences::Entries()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"audio", "name", "zoom"}));
    EXPECT_EQ(Preferences::DumpJson(), R"({"audio":1,"name":"Ann \"A\"","zoom":0.5})");

    // The visitor may use the preferences itself.
    std::vector<std::string> seen;
    Preferences::ForEach([&](const std::string& k, const StoredValue& v) {
        seen.push_back(k + "=" + StoredValueText(v));
        // "visited.audio" sorts between "name" and "zoom", so a walk over the live entries would
        // meet it. The list below has just the three original keys, so keys added during the visit
        // are not visited.
        Preferences::SetInt("visited." + k, 1);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"audio=1", "name=\"Ann \\\"A\\\"\"", "zoom=0.5"}));
    EXPECT_TRUE(Preferences::HasKey("visited.zoom"));
}

// A child process saves big batches in a loop and is killed at a random moment. Every reopen must
// find one whole batch: each key holds the value written by the same save, never a mix or a cut
// value, and no save the child saw complete is lost.
TEST_F(PreferencesTest, AKillDuringSaveLeavesEitherTheOldOrTheNewBatch) {
    constexpr int kKeys = 300;
    // 300 texts of about 1.5 KB make a batch of roughly 450 KB, large enough for a kill to land
    // inside a save.
    const std::string pad(1500, 'p');
    auto value = [&](int gen, int k) {
        // The save number and key stand in front and a marker at the end, so a value from another
        // save, under the wrong key or cut short compares unequal.
        return "gen" + std::to_string(gen) + "/key" + std::to_string(k) + pad + "|end";
    };

    // The fixed seed repeats the same delays, though where in a save the kill lands still depends
    // on the machine.
    std::mt19937 rng(20261230);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child leaves only through _exit, which skips the test framework's and the
            // parent's clean-up code copied by fork. The codes 2 to 4 tell which step failed.
            close(fds[0]);
            if (!Preferences::Open(dir.string())) _exit(2);
            // Numbering goes on from the last saved batch, so each round also tests that the
            // survivor of the last kill can be written to again.
            for (int gen = Preferences::GetInt("gen") + 1;; ++gen) {
                for (int k = 0; k < kKeys; ++k) {
                    Preferences::SetString("text" + std::to_string(k), value(gen, k));
                    Preferences::SetInt("num" + std::to_string(k), gen);
                }
                // Alternating between setting and deleting this key puts a deletion in every
                // second batch; a half-applied one would show in the key count.
                if (gen % 2)
                    Preferences::SetFloat("odd", float(gen));
                else
                    Preferences::DeleteKey("odd");
                Preferences::SetInt("gen", gen);
                if (!Preferences::Save()) _exit(3);
                // Reported only after Save has returned, so a number in the pipe stands for a
                // batch that must survive.
                if (write(fds[1], &gen, sizeof gen) != sizeof gen) _exit(4);
            }
        }
        // The parent must give up its copy of the write end, or the draining loop below would
        // never see end of file and would hang.
        close(fds[1]);
        // Wait for one complete save, then kill somewhere in a later one.
        int committed = 0;
        ASSERT_EQ(read(fds[0], &committed, sizeof committed), ssize_t(sizeof committed));
        usleep(useconds_t(rng() % 40000));
        // SIGKILL can't be caught, so the child gets no chance to finish or undo a save.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        // Reads the reports still in the pipe after the child's death; the last one is the newest
        // batch known to be complete.
        for (int g; read(fds[0], &g, sizeof g) == ssize_t(sizeof g);) committed = g;
        close(fds[0]);

        KeyValueDatabase db;
        ASSERT_TRUE(db.OpenInFolder(dir.string()));
        ASSERT_TRUE(db.QuarantinedPath().empty());
        auto all = db.LoadAll(Preferences::kTable);
        ASSERT_TRUE(all.count("gen"));
        const int gen = int(std::get<int64_t>(all.at("gen")));
        // One more than reported is allowed: the kill can fall after a save was committed but
        // before its number was written to the pipe.
        EXPECT_TRUE(gen == committed || gen == committed + 1) << "gen " << gen << ", committed " << committed;
        // Two entries for each of 300 keys, "gen" itself, and "odd" in odd batches: 602 entries
        // for an odd number, 601 for an even one.
        ASSERT_EQ(all.size(), size_t(2 * kKeys + 1 + (gen % 2)));
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(all.at("text" + std::to_string(k)), StoredValue(value(gen, k))) << k;
            ASSERT_EQ(all.at("num" + std::to_string(k)), StoredValue(int64_t(gen))) << k;
        }
        EXPECT_EQ(all.count("odd"), size_t(gen % 2));
    }
    // The preferences themselves open the survivor normally.
    ASSERT_TRUE(Preferences::Open(dir.string()));
    EXPECT_GT(Preferences::GetInt("gen"), 0);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
