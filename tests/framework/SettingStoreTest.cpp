/*
 * Checks that named settings survive a save and a reopen, and that a missing, mistyped or
 * oversized value gives the caller's default. The store works on values in memory; Save writes
 * them to its table in a key-value database and Load goes back to what that table holds. Tests
 * reach the database either through the store or by writing raw rows past it, which is how damaged
 * values get in. A log sink collects warnings so that tests can count them. The last test runs the
 * component, which shares the database the preferences have open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/setting/SettingComponent.h"
#include "framework/setting/SettingStore.h"
#include "support/EngineTest.h"
#include "support/TestFolder.h"

using Engine::KeyValueDatabase;
using Engine::Log;
using Engine::LogLevel;
using Engine::StoredValue;
using Framework::SettingStore;
namespace fs = std::filesystem;

namespace settings_test {

// Lives in a named namespace together with its JSON functions, because the JSON library finds them
// by the namespace of the type. The defaulted comparison covers all four fields, so one EXPECT_EQ
// checks a whole round trip.
struct Profile {
    int level = 0;
    std::string name;
    std::vector<int> stars;
    std::map<std::string, int> items;
    bool operator==(const Profile&) const = default;
};
// Reading requires all four keys and throws when one is absent, so {"level":4} alone does not read
// as a Profile. Keys it does not list are ignored, which the bounds test uses for its extra field
// "x".
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, level, name, stars, items)

// An object that refuses to be written.
struct Unwritable {};
// Throws in the middle of the conversion, to show that SetObject turns this into a false result
// and keeps the old value.
inline void to_json(nlohmann::json&, const Unwritable&) {
    throw std::runtime_error("no");
}

}  // namespace settings_test

namespace {

using settings_test::Profile;

class SettingStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = TestSupport::FreshTestFolder("drelk-settings");
        db = OpenDb();
        sink = Log::AddSink([this](LogLevel level, std::string_view m) {
            // The view is copied into a string, since the text behind it need not outlive the
            // callback.
            if (level >= LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does. The preferences
        // and the database are released before the folder that holds their file is deleted.
        Log::RemoveSink(sink);
        Engine::Preferences::Close();
        db.reset();
        fs::remove_all(dir);
    }
    // Makes a new database object on the same folder, so what it reads comes from the file and not
    // from an earlier object's memory. It uses EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    std::shared_ptr<KeyValueDatabase> OpenDb() {
        auto d = std::make_shared<KeyValueDatabase>();
        EXPECT_TRUE(d->OpenInFolder(dir.string()));
        return d;
    }
    size_t WarningsMentioning(const std::string& text) const {
        size_t n = 0;
        // Adds 0 or 1 per warning, so a text found twice in one message counts once.
        for (const auto& w : warnings) n += w.find(text) != std::string::npos;
        return n;
    }
    fs::path dir;
    std::shared_ptr<KeyValueDatabase> db;
    int sink = 0;
    std::vector<std::string> warnings;
};

// Has a multi-byte UTF-8 character, a repeated star value and an item with count 0, so a round
// trip that damaged text or dropped duplicates or zeros would show.
const Profile kProfile{42, "Ann \xE2\x98\x85", {3, 2, 3}, {{"hammer", 2}, {"shuffle", 0}}};

TEST_F(SettingStoreTest, EveryTypeAndObjectsRoundTripThroughTheFile) {
    {
        SettingStore s;
        ASSERT_TRUE(s.Open(db));
        s.SetBool("sound", true);
        s.SetBool("music", false);
        s.SetInt("coins", std::numeric_limits<int>::min());
        s.SetFloat("volume", 0.3f);
        s.SetString("lang", "");
        EXPECT_TRUE(s.SetObject("profile", kProfile));
        ASSERT_TRUE(s.Save());
    }
    // The right side runs first: the new object opens the file while db still holds the old one,
    // which is released by the assignment.
    db = OpenDb();
    SettingStore s;
    ASSERT_TRUE(s.Open(db));
    // Names come back sorted, not in the order they were set.
    EXPECT_EQ(s.AllSettingNames(),
              (std::vector<std::string>{"coins", "lang", "music", "profile", "sound", "volume"}));
    EXPECT_TRUE(s.GetBool("sound"));
    // The default is the opposite of the stored value, so a lost setting could not pass as a
    // stored false. The empty string below is checked the same way.
    EXPECT_FALSE(s.GetBool("music", true));
    EXPECT_EQ(s.GetInt("coins"), std::numeric_limits<int>::min());
    // Exact equality is right here, because a float widened to double and narrowed again keeps its
    // value.
    EXPECT_EQ(s.GetFloat("volume"), 0.3f);
    EXPECT_EQ(s.GetString("lang", "x"), "");
    EXPECT_TRUE(s.HasSetting("lang"));
    EXPECT_EQ(s.GetObject<Profile>("profile"), kProfile);
    // Missing settings give the defaults.
    EXPECT_TRUE(s.GetBool("missing", true));
    EXPECT_EQ(s.GetInt("missing", 6), 6);
    EXPECT_EQ(s.GetObject<Profile>("missing", kProfile), kProfile);
    // Falling back for a missing setting is normal and logs nothing, unlike falling back for an
    // unreadable one.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingStoreTest, AnUnreadableValueGivesTheDefaultAndTheRestStaysUsable) {
    ASSERT_TRUE(
        db->WriteBatch(SettingStore::kTable,
                       {{"cut", std::string(R"({"level":4,"name":"A)")},
                        {"shape", std::string(R"({"level":"four","name":"A","stars":[],"items":{}})")},
                        {"partial", std::string(R"({"level":4})")},
                        {"number", int64_t(5)},
                        {"real", 0.5},
                        {"good", std::string(nlohmann::json(kProfile).dump())}},
                       {}));
    SettingStore s;
    ASSERT_TRUE(s.Open(db));
    const Profile fallback{1, "fallback", {}, {}};
    // Five ways to be unreadable: text that stops early, a field of the wrong type, missing
    // fields, and two rows that are not text at all. Each key is read twice but must be warned
    // about once, so repeated reads do not flood the log.
    for (const char* key : {"cut", "shape", "partial", "number", "real"}) {
        EXPECT_EQ(s.GetObject<Profile>(key, fallback), fallback) << key;
        EXPECT_EQ(s.GetObject<Profile>(key, fallback), fallback) << key;
        EXPECT_EQ(WarningsMentioning(std::string("'") + key + "'"), 1u) << key;
    }
    // Stored types are not converted into each other: the real 0.5 is not cut to 0, and the
    // integer 5 is not read as 5.0 or "5".
    EXPECT_EQ(s.GetInt("real", 7), 7);
    EXPECT_FALSE(s.GetBool("cut", false));
    EXPECT_EQ(s.GetFloat("number", 1.f), 1.f);
    EXPECT_EQ(s.GetString("number", "d"), "d");

    EXPECT_EQ(s.GetObject<Profile>("good"), kProfile);
    EXPECT_EQ(s.GetInt("number"), 5);
    EXPECT_FALSE(s.SetObject("good", settings_test::Unwritable{}));
    EXPECT_EQ(s.GetObject<Profile>("good"), kProfile);  // unchanged by the failed write
    // Writing over an unreadable value repairs the setting, and the next read gives the new
    // object.
    s.SetObject("cut", kProfile);
    EXPECT_EQ(s.GetObject<Profile>("cut"), kProfile);
    ASSERT_TRUE(s.Save());
}

// A stored object is read only within the object bounds, and an object past them is never written
// over the stored one; reals past float read as the default, in the settings and the preferences.
TEST_F(SettingStoreTest, SavedObjectsAndNumbersKeepTheirBounds) {
    const Engine::JsonBounds& b = SettingStore::kObjectBounds;
    // A whole profile, with `extra` as one more field (not read) or with `stars` zeros.
    auto profile = [](const std::string& extra, size_t stars) {
        // Built by hand so that size and depth can be set exactly; a count of 3 gives [0,0,0].
        std::string list = "[";
        for (size_t i = 0; i < stars; ++i) list += i ? ",0" : "0";
        return "{\"level\":1,\"name\":\"\",\"items\":{},\"x\":" + extra + ",\"stars\":" + list + "]}";
    };
    // Two arrays give [[]], so the argument is the number of levels added.
    auto nested = [](int arrays) { return std::string(arrays, '[') + std::string(arrays, ']'); };
    // The cases sit on both sides of each limit. The object is one level itself, so 31 nested
    // arrays make 32 levels and read, while 32 make 33 and do not. With 999994 stars, the object
    // and its five fields bring the total to exactly 1000000 values; one more star is too many. In
    // the last case the string alone fills the byte limit, and the text around it goes past it.
    struct Case {
        const char* key;
        std::string stored;
        const char* why;  // nullptr reads
    };
    // Values: the object, its five fields and the stars.
    const Case cases[] = {
        {"deep", profile(nested(b.maxDepth - 1), 0), nullptr},
        {"deeper", profile(nested(b.maxDepth), 0), "nests deeper than 32 levels"},
        {"many", profile("0", b.maxValues - 6), nullptr},
        {"more", profile("0", b.maxValues - 5), "holds more than 1000000 values"},
        {"long", profile("\"" + std::string(b.maxBytes, 'n') + "\"", 0), "bytes long, more than 8388608"},
    };
    std::vector<std::pair<std::string, StoredValue>> rows;
    for (const Case& c : cases) rows.emplace_back(c.key, c.stored);
    // This fits a double but not a float, while the next row is the largest float itself and must
    // still read.
    rows.emplace_back("huge", 1e300);
    rows.emplace_back("edge", double(std::numeric_limits<float>::max()));
    ASSERT_TRUE(db->WriteBatch(SettingStore::kTable, rows, {}));
    SettingStore s;
    ASSERT_TRUE(s.Open(db));
    const Profile fallback{-1, "fallback", {}, {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        warnings.clear();
        // The built objects have level 1 and the fallback has -1, so this one field tells which
        // was returned.
        EXPECT_EQ(s.GetObject<Profile>(c.key, fallback).level, c.why ? -1 : 1);
        // A case that reads searches for a bare quote mark, so a warning that quotes any name
        // would fail it.
        EXPECT_EQ(WarningsMentioning(c.why ? c.why : "'"), c.why ? 1u : 0u);
    }
    EXPECT_EQ(s.GetFloat("huge", 2.f), 2.f);
    EXPECT_EQ(WarningsMentioning("out of float range"), 1u);
    EXPECT_EQ(s.GetFloat("edge"), std::numeric_limits<float>::max());

    // Past the bounds on the way out: the stored value that reads stays.
    s.SetObject("good", kProfile);
    Profile big = kProfile;
    // The stars alone use up the whole value limit, so the object and its fields push it over.
    big.stars.assign(b.maxValues, 1);
    warnings.clear();
    EXPECT_FALSE(s.SetObject("good", big));
    EXPECT_EQ(WarningsMentioning("not written (the stored value stays)"), 1u);
    EXPECT_EQ(s.GetObject<Profile>("good"), kProfile);

    Engine::Preferences::Open(dir.string());
    Engine::Preferences::SetFloat("fine", 1.5f);
    EXPECT_EQ(Engine::Preferences::GetFloat("fine"), 1.5f);
    ASSERT_TRUE(db->WriteBatch(Engine::Preferences::kTable, {{"huge", -1e300}}, {}));
    // Opened again after the row went in through the other database object, so the row is there
    // when the preferences read their table.
    Engine::Preferences::Open(dir.string());
    EXPECT_EQ(Engine::Preferences::GetFloat("huge", 3.f), 3.f);
}

TEST_F(SettingStoreTest, SharesTheSaveDatabaseWithThePreferencesInItsOwnTable) {
    ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
    SettingStore s;
    ASSERT_TRUE(s.Open(Engine::Preferences::Database()));
    // Both sides use the name "volume", so a shared table would let one overwrite the other.
    Engine::Preferences::SetString("volume", "prefs");
    s.SetFloat("volume", 0.75f);
    ASSERT_TRUE(s.Save());
    Engine::Preferences::Close();  // the store keeps the database alive
    s.SetInt("after", 1);
    ASSERT_TRUE(s.Save());
    s.Close();

    ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
    EXPECT_EQ(Engine::Preferences::GetString("volume"), "prefs");
    // Clears the preferences' table only; the settings read below must still be there.
    Engine::Preferences::DeleteAll();
    ASSERT_TRUE(Engine::Preferences::Save());
    SettingStore again;
    ASSERT_TRUE(again.Open(Engine::Preferences::Database()));
    EXPECT_EQ(again.GetFloat("volume"), 0.75f);
    EXPECT_EQ(again.GetInt("after"), 1);
    EXPECT_EQ(again.DumpJson(), R"({"after":1,"volume":0.75})");
}

TEST_F(SettingStoreTest, LoadDropsUnsavedChangesAndRemovalsPersistOnSave) {
    SettingStore s;
    ASSERT_TRUE(s.Open(db));
    s.SetInt("kept", 1);
    s.SetInt("removed", 2);
    ASSERT_TRUE(s.Save());

    s.SetInt("unsaved", 3);
    EXPECT_TRUE(s.RemoveSetting("kept"));
    EXPECT_FALSE(s.RemoveSetting("never"));
    EXPECT_TRUE(s.HasUnsavedChanges());
    // Goes back to the last save: "unsaved" disappears and the removed "kept" returns.
    ASSERT_TRUE(s.Load());
    EXPECT_FALSE(s.HasUnsavedChanges());
    EXPECT_EQ(s.AllSettingNames(), (std::vector<std::string>{"kept", "removed"}));

    EXPECT_TRUE(s.RemoveSetting("removed"));
    ASSERT_TRUE(s.Save());
    s.RemoveAllSettings();
    s.SetBool("fresh", true);
    EXPECT_EQ(s.Count(), 1);
    ASSERT_TRUE(s.Save());
    // The removal and the new value reach the file in one save, and the bool is stored as the
    // integer 1.
    EXPECT_EQ(db->LoadAll(SettingStore::kTable), (std::map<std::string, StoredValue>{{"fresh", int64_t(1)}}));
}

TEST_F(SettingStoreTest, WithoutADatabaseItWorksInMemory) {
    SettingStore s;
    // This database was never opened, so the store refuses it and keeps working from memory.
    auto closed = std::make_shared<KeyValueDatabase>();
    EXPECT_FALSE(s.Open(closed));
    EXPECT_FALSE(s.IsOpen());
    s.SetObject("profile", kProfile);
    EXPECT_EQ(s.GetObject<Profile>("profile"), kProfile);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Load());
    EXPECT_EQ(s.GetObject<Profile>("profile"), kProfile);  // a failed load drops nothing
    // Opened later, the early change is written by the next save.
    ASSERT_TRUE(s.Open(db));
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(db->LoadAll(SettingStore::kTable).count("profile"), 1u);
}

// The component the game's framework holds, on whatever database the preferences have open.
class SettingComponentTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = TestSupport::FreshTestFolder("drelk-setting-component");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Preferences::Close();
        fs::remove_all(dir);
    }
    // The settings a start on that folder's file would read.
    static std::map<std::string, StoredValue> Stored(const fs::path& folder) {
        // Reads through a database object of its own, so the result is what was saved and not what
        // the component holds.
        KeyValueDatabase other;
        EXPECT_TRUE(other.OpenInFolder(folder.string()));
        return other.LoadAll(SettingStore::kTable);
    }
    fs::path dir;
};

TEST_F(SettingComponentTest, FollowsThePreferencesWhenTheyAreReopenedOnAnotherDatabase) {
    const fs::path first = dir / "first", second = dir / "second";
    ASSERT_TRUE(Engine::Preferences::Open(first.string()));
    auto* settings = Engine::GameObject::Create("Settings")->AddComponent<Framework::SettingComponent>();
    ASSERT_TRUE(settings->Open());
    settings->SetInt("music", 1);
    ASSERT_TRUE(settings->SaveWithPreferences());

    ASSERT_TRUE(Engine::Preferences::Open(second.string()));
    // Opened again without a close in between; the component has to notice that the preferences
    // now hold another database.
    ASSERT_TRUE(settings->Open());
    EXPECT_FALSE(settings->HasSetting("music")) << "the new database's settings, not the old ones";
    settings->SetInt("sound", 1);
    // Saved by the same call but kept in the preferences' table, so it does not appear among the
    // stored settings below.
    Engine::Preferences::SetInt("next_level", 4);
    ASSERT_TRUE(settings->SaveWithPreferences());
    EXPECT_EQ(Stored(second), (std::map<std::string, StoredValue>{{"sound", int64_t(1)}}));
    // The first file keeps its own setting and gains nothing from the work on the second.
    EXPECT_EQ(Stored(first), (std::map<std::string, StoredValue>{{"music", int64_t(1)}}));
}

}  // namespace
