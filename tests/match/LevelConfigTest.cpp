/*
 * Checks how level numbers map to level files, how the level pack and its JSON record are stored
 * and unpacked, and how player progress survives. The mapping is a plain value table; the
 * remaining tests run in a temporary world whose data and persistent folders start out under the
 * test's control. Most of them write input files first, then create the manager or start an
 * unpack, step some frames, and finally look at both the objects and the disk. The hash of a pack
 * ties the steps together: it names the folder the pack unpacks into, and the record may name it
 * as the only pack to accept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <zip.h>

#include "LevelFolderTest.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "foundations/io/FileHashUtil.h"
#include "foundations/io/FileUtility.h"
#include "foundations/zip/ZipUtility.h"
#include "match/MatchComponents.h"
#include "match/PuzzleMatchManager.h"
#include "match/levels/LevelConfigManager.h"
#include "player/proxy/MatchGameProxy.h"

using DrelkGame::LevelConfigManager;
using DrelkGame::PuzzleMatchManager;

namespace {

// One row of the mapping table: the requested level, the highest configured level, and the file
// number that must come back.
struct MapCase {
    int level, max, expected;
};

class LevelMapping : public ::testing::TestWithParam<MapCase> {};

// The streamed text names the inputs, since a failing row is otherwise known only by its index in
// the suite.
TEST_P(LevelMapping, MapsOntoTheConfiguredFiles) {
    const MapCase c = GetParam();
    EXPECT_EQ(LevelConfigManager::GetMapLevel(c.level, c.max), c.expected)
        << c.level << " with max " << c.max;
}

// Past the maximum, levels repeat the stretch from 401 up to the maximum. With 600 that is 200
// levels: 799 is 198 steps after 601, giving 401 + 198 = 599, while 801 starts over at 401. With
// 500 the stretch is 100 levels, so 600 gives 500 and 601 gives 401. With 400 no stretch is left
// and 450 comes back unchanged. Zero and negative rows follow a truncating remainder, where 0
// stands for the maximum: -600 gives 600, -601 gives -1.
INSTANTIATE_TEST_SUITE_P(ShippedAndDebugMaximum, LevelMapping,
                         ::testing::Values(MapCase{0, 600, 600}, MapCase{1, 600, 1}, MapCase{600, 600, 600},
                                           MapCase{601, 600, 401}, MapCase{799, 600, 599},
                                           MapCase{800, 600, 600}, MapCase{801, 600, 401},
                                           MapCase{1000, 600, 600}, MapCase{1001, 600, 401},
                                           MapCase{-1, 600, -1}, MapCase{-600, 600, 600},
                                           MapCase{-601, 600, -1}, MapCase{500, 500, 500},
                                           MapCase{501, 500, 401}, MapCase{600, 500, 500},
                                           MapCase{601, 500, 401},
                                           // Unchecked maxima set by the debug dialog never divide by zero.
                                           MapCase{450, 400, 450}, MapCase{0, 0, 0}, MapCase{-5, 0, -5}));

// A world with the preferences, the setting store and the proxies, in a temporary folder.
class MatchLevelsTest : public LevelFolderTest {
  protected:
    void SetUp() override {
        LevelFolderTest::SetUp();
        DrelkGame::RegisterMatchComponents();
    }
    void TearDown() override {
        // The index is static and outlives the world of a single test, so a value changed by one
        // test would otherwise shift the mapping in the next.
        LevelConfigManager::LevelCircleIndex = LevelConfigManager::DefaultCircleIndex;
        LevelFolderTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when the
    // call returns. A manager sees it only if it starts afterwards or InitLocal is called again.
    void WriteRecord(const std::string& text) {
        std::ofstream(Engine::Application::persistentDataPath() + "/grade_config.json") << text;
    }
    LevelConfigManager* MakeManager(bool testMode = false) {
        Engine::GameObject* host = Engine::GameObject::Create("LevelConfig");
        Engine::GameObject::Create("x");
        // The host stays inactive while the component is added, so that TestMode is already set
        // when activation starts the manager. Setting it after activation would come too late to
        // keep the record from being read.
        host->SetActive(false);
        auto* m = host->AddComponent<LevelConfigManager>();
        m->TestMode = testMode;
        host->SetActive(true);
        // One frame lets the manager finish starting before a test looks at localConfig.
        Frames(1);
        return m;
    }
};

TEST_F(MatchLevelsTest, LevelVersionIsZeroWithoutRecordAndReadsAStoredOne) {
    EXPECT_EQ(LevelConfigManager::LevelVersion(), 0);
    LevelConfigManager* m = MakeManager();
    EXPECT_EQ(LevelConfigManager::Instance(), m);
    EXPECT_EQ(m->localConfig, nullptr);
    // A live manager without a record still reports version 0, the same as no manager at all.
    EXPECT_EQ(LevelConfigManager::LevelVersion(), 0);

    WriteRecord(R"({"config_version": 7, "exp": 3})");
    m->InitLocal();
    ASSERT_NE(m->localConfig, nullptr);
    EXPECT_EQ(LevelConfigManager::LevelVersion(), 7);
    // The record just written has no link, so this value is the default that loading leaves in
    // place.
    EXPECT_EQ(m->localConfig->link, "/game/cash/zorbel/coin/inapp/grade_config");
    m->localConfig->exp = 9;
    // A link planted at the record's temporary name is replaced, never written through.
    const std::string victim = Engine::Application::persistentDataPath() + "/victim.txt";
    std::ofstream(victim) << "keep me";
    std::filesystem::create_symlink(victim,
                                    Engine::Application::persistentDataPath() + "/grade_config.json.tmp");
    ASSERT_TRUE(m->SaveConfig());
    // "keep me" is 7 bytes; another size would mean that the save went through the link into this
    // file.
    EXPECT_EQ(std::filesystem::file_size(victim), 7u);
    // Dropping the copy in memory means the 9 read below can only come from the saved file.
    m->localConfig.reset();
    m->InitLocal();
    EXPECT_EQ(m->localConfig->exp, 9);
}

TEST_F(MatchLevelsTest, AnUnreadableRecordIsLoggedAndLeftOut) {
    WriteRecord("{not json");
    LevelConfigManager* m = MakeManager();
    EXPECT_EQ(m->localConfig, nullptr);
    EXPECT_EQ(LevelConfigManager::LevelVersion(), 0);
    // The log has to name the file, because a null config alone looks the same as having no
    // record.
    EXPECT_GE(CountLogs("grade_config.json"), 1);
}

TEST_F(MatchLevelsTest, TestModeSkipsTheRecordAndASecondInstanceGoes) {
    WriteRecord(R"({"config_version": 4})");
    LevelConfigManager* first = MakeManager(true);
    EXPECT_EQ(first->localConfig, nullptr);
    // This manager is not in test mode and would read version 4 if it took over. Its pointer is
    // ignored because the duplicate does not stay; the next frame gives its removal time to
    // happen.
    MakeManager();
    Frames(1);
    EXPECT_EQ(LevelConfigManager::Instance(), first);
}

TEST_F(MatchLevelsTest, LevelPositionComesFromTheMappedFile) {
    // Level 601 has no file of its own: it maps to 401, so the position 2 written here is what the
    // lookup for 601 must return.
    WriteLevel(401, R"({"position": 2})");
    WriteLevel(5, R"({"position": 1})");
    WriteLevel(6, "{broken");
    EXPECT_EQ(LevelConfigManager::GetLevelPosition(5), 1);
    EXPECT_EQ(LevelConfigManager::GetLevelPosition(601), 2);
    // A file that does not parse and a file that does not exist both give position 0.
    EXPECT_EQ(LevelConfigManager::GetLevelPosition(6), 0);
    EXPECT_EQ(LevelConfigManager::GetLevelPosition(7), 0);
}

TEST_F(MatchLevelsTest, PackToolsTakeTheLevelFoldersOnly) {
    WriteLevel(1, R"({"position": 0})");
    std::ofstream(dataDir / "secret.txt") << "not a level";
    // Packing also writes the record with the hash of the pack. It must run before the manager is
    // made, which then loads that record at start.
    ASSERT_TRUE(LevelConfigManager::ZipLevelConfig());
    auto* m = MakeManager();
    ASSERT_NE(m->localConfig, nullptr);
    // An MD5 written as hexadecimal text is 32 characters long.
    EXPECT_EQ(m->localConfig->md5.size(), 32u);
    ASSERT_TRUE(LevelConfigManager::UnzipLevelConfig());
    // Unpacking goes on after the call returns, so the folder is checked only after some frames.
    Frames(5);
    const auto out = std::filesystem::path(Engine::Application::persistentDataPath()) / m->localConfig->md5;
    EXPECT_TRUE(std::filesystem::exists(out / "TileNewLevel" / "1.json"));
    EXPECT_FALSE(std::filesystem::exists(out / "secret.txt"));
}

// The level pack as a download would leave it: exactly these entries, hostile names included.
void WritePack(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    // ZIP_TRUNCATE discards an archive already at this path, so tests can reuse one file name
    // without entries of the previous pack staying in it.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer owned by the caller, and libzip reads it only in
        // zip_close. The entries must therefore stay alive and unchanged until then, which the
        // caller's vector ensures.
        zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, 0), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Changes with the content of the pack, so it has to be taken again after each WritePack to find
// the matching folder.
std::string Md5Of(const std::string& path) {
    return DrelkGame::FileHashUtil::BuildFileMd5(path).value_or("");
}

TEST_F(MatchLevelsTest, LevelPackReplacesTheOldFolderWholeAndSkipsMetaFiles) {
    namespace fs = std::filesystem;
    const fs::path persistent = Engine::Application::persistentDataPath();
    const std::string zip = (persistent / "DozevLevels.zip").string();
    WritePack(zip, {{"TileNewLevel/1", R"({"position": 1})"},
                    {"TileNewLevel/1.meta", "side"},
                    {"TileNewLevel/x.meta/2", "inside a .meta folder"}});
    const fs::path out = persistent / Md5Of(zip);
    fs::create_directories(out / "TileNewLevel");
    // A stale level that the new pack does not contain: it would survive a merge but not a
    // replacement.
    std::ofstream(out / "TileNewLevel" / "9") << "left from the last pack";

    // No record names a pack: nothing to check against.
    std::shared_ptr<LevelConfigManager::LevelConfigUnzipCallback> run;
    ASSERT_TRUE(LevelConfigManager::UnzipLevelConfig(&run));
    Frames(3);
    // The callback handed out through run tells how the unpack ended, which the return value of
    // the call cannot, as it comes before the work is done.
    EXPECT_TRUE(run->Swapped());
    EXPECT_TRUE(fs::exists(out / "TileNewLevel" / "1"));
    // Only an entry whose own name ends in .meta is skipped; a folder with that ending does not
    // exclude the files in it.
    EXPECT_TRUE(fs::exists(out / "TileNewLevel" / "x.meta" / "2"));
    EXPECT_FALSE(fs::exists(out / "TileNewLevel" / "1.meta"));
    EXPECT_FALSE(fs::exists(out / "TileNewLevel" / "9")) << "the old folder was merged, not replaced";
    EXPECT_FALSE(fs::exists(out.string() + ".unpacking"));
    EXPECT_FALSE(fs::exists(out.string() + ".old"));

    // A pack of nothing but side files still finishes, and leaves an empty folder.
    WritePack(zip, {{"1.meta", "a"}, {"2.meta", "b"}});
    ASSERT_TRUE(LevelConfigManager::UnzipLevelConfig(&run));
    Frames(3);
    EXPECT_TRUE(run->Swapped());
    // The new content has a new hash, so this is a different folder from the one checked above.
    EXPECT_TRUE(fs::is_empty(persistent / Md5Of(zip)));
}

TEST_F(MatchLevelsTest, AHostileOrForeignLevelPackLeavesTheLevelsAsTheyWere) {
    namespace fs = std::filesystem;
    const fs::path persistent = Engine::Application::persistentDataPath();
    const std::string zip = (persistent / "DozevLevels.zip").string();
    WritePack(zip, {{"TileNewLevel/1", "new"},
                    {"../escaped", "outside"},
                    {"TileNewLevel/../../escaped2", "outside"},
                    {"/tmp/drelk-absolute-escape", "outside"},
                    {"..\\escaped3", "outside"},
                    {"TileNewLevel/2", "new"}});
    const std::string md5 = Md5Of(zip);
    // The record names exactly this pack, so it passes the hash check and the entry names alone
    // decide the outcome.
    WriteRecord(R"({"config_version": 2, "md5": ")" + md5 + R"("})");
    const fs::path out = persistent / md5;
    fs::create_directories(out / "TileNewLevel");
    std::ofstream(out / "TileNewLevel" / "1") << "old";

    std::shared_ptr<LevelConfigManager::LevelConfigUnzipCallback> run;
    ASSERT_TRUE(LevelConfigManager::UnzipLevelConfig(&run));
    Frames(3);
    EXPECT_TRUE(run->Hostile());
    EXPECT_FALSE(run->Swapped());
    // Good entries stand before and after the bad ones, yet neither arrives: level 1 keeps its old
    // text and level 2 does not appear. One bad name rejects the whole pack.
    EXPECT_EQ(DrelkGame::FileUtility::ReadAllText((out / "TileNewLevel" / "1").string()), "old");
    EXPECT_FALSE(fs::exists(out / "TileNewLevel" / "2"));
    for (const fs::path& p : {persistent / "escaped", persistent.parent_path() / "escaped2",
                              fs::path("/tmp/drelk-absolute-escape"), persistent / "escaped3",
                              fs::path(out.string() + ".unpacking")})
        EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_GE(CountLogs("../escaped"), 1);

    // A pack that is not the one the record names is not unpacked at all.
    WritePack(zip, {{"TileNewLevel/1", "foreign"}});
    // The hash mismatch is found before unpacking starts, so here the call itself returns false,
    // unlike the packs rejected while being read.
    EXPECT_FALSE(LevelConfigManager::UnzipLevelConfig(&run));
    Frames(3);
    EXPECT_FALSE(fs::exists(persistent / Md5Of(zip)));
    EXPECT_GE(CountLogs(md5), 1);

    // A pack past its bounds (an entry larger than a level file; more entries than an archive may
    // list) is dropped whole too, and the old levels stay.
    fs::remove(LevelConfigManager::ConfigFilePath());
    const std::string huge(LevelConfigManager::LevelConfigUnzipCallback::kMaxEntryBytes + 1, ' ');
    std::vector<std::pair<std::string, std::string>> many;
    // The inclusive bound gives kMaxEntries + 1 entries, just one over the limit; the oversized
    // text above is likewise one byte too long.
    for (int64_t i = 0; i <= DrelkGame::ZipUtility::kMaxEntries; ++i)
        many.emplace_back("TileNewLevel/m" + std::to_string(i), "");
    for (const auto& pack :
         {std::vector<std::pair<std::string, std::string>>{{"TileNewLevel/1", huge}}, many}) {
        WritePack(zip, pack);
        const fs::path into = persistent / Md5Of(zip);
        ASSERT_TRUE(LevelConfigManager::UnzipLevelConfig(&run));
        Frames(3);
        EXPECT_FALSE(run->Swapped());
        EXPECT_FALSE(fs::exists(into));
    }
    EXPECT_GE(CountLogs("an entry larger than a level file"), 1);
    EXPECT_GE(CountLogs("entries, more than"), 1);

    // What counts is where the path leads: "a/../../b" goes down one folder and up two, while the
    // dots in "a..b" are only part of a name. Backslashes and drive prefixes count as well, on
    // every platform.
    for (const char* name : {"a/../../b", "C:/x", "\\x", "/x", ".."})
        EXPECT_TRUE(LevelConfigManager::LevelConfigUnzipCallback::LeavesFolder(name)) << name;
    for (const char* name : {"TileNewLevel/1", "a..b/c", "x.meta/1"})
        EXPECT_FALSE(LevelConfigManager::LevelConfigUnzipCallback::LeavesFolder(name)) << name;
}

TEST_F(MatchLevelsTest, LevelProgressStore) {
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 1);
    EXPECT_EQ(PuzzleMatchManager::MaxCrossLevel(), 0);
    EXPECT_EQ(PuzzleMatchManager::WinStreakCount(), 0);
    PuzzleMatchManager* pm = PuzzleMatchManager::EnsureInstance();
    ASSERT_NE(pm, nullptr);
    EXPECT_NE(LevelConfigManager::Instance(), nullptr);
    // A marker for the next calls: the refused levels 0 and -3 must leave it at 3, while the
    // accepted level 7 clears it.
    pm->levelGoalRestartCnt = 3;
    PuzzleMatchManager::SetCurrentLevel(0);
    PuzzleMatchManager::SetCurrentLevel(-3);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 1);
    EXPECT_EQ(pm->levelGoalRestartCnt, 3);
    PuzzleMatchManager::SetCurrentLevel(7);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 7);
    EXPECT_EQ(pm->levelGoalRestartCnt, 0);
    // Being on level 7 means that 6 levels are passed.
    EXPECT_EQ(PuzzleMatchManager::MaxCrossLevel(), 6);

    PuzzleMatchManager::SetCurrentLevel(5);
    // The argument is added to a stored count for the current level and the new total returned: 2,
    // then 4. The preference key ends in the level number, 5 here.
    EXPECT_EQ(PuzzleMatchManager::GetLevelCurrentFailTimes(2), 2);
    EXPECT_EQ(PuzzleMatchManager::GetLevelCurrentFailTimes(2), 4);
    EXPECT_EQ(Engine::Preferences::GetInt("Level_Current_Fail_Times5"), 4);

    PuzzleMatchManager::RecordFail();
    PuzzleMatchManager::RecordFail();
    // RecordFail keeps its own count, which is 2 here and not 6, so the 4 stored above is not
    // mixed in.
    EXPECT_EQ(PuzzleMatchManager::CurrentLevelFailTime(), 2);
    EXPECT_EQ(PuzzleMatchManager::FailTime(), 2);
    PuzzleMatchManager::RecordWin(5);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 6);
    EXPECT_EQ(pm->lastSelectedLevel, 6);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevelFailTime(), 0);
    EXPECT_EQ(PuzzleMatchManager::WinStreakCount(), 1);

    const std::string first = PuzzleMatchManager::FirstOpenDate();
    EXPECT_EQ(first.size(), 10u);
    PuzzleMatchManager::SetFirstOpenDate("2001-01-01");
    // The first date is written once; a later set is ignored. Its 10 characters fit the
    // year-month-day form.
    EXPECT_EQ(PuzzleMatchManager::FirstOpenDate(), first);
    EXPECT_EQ(Engine::Preferences::GetInt("sound_enabled"), 1);
}

TEST_F(MatchLevelsTest, MatchGameProxyModelAndHardLevelReward) {
    auto proxy = DrelkGame::ProxyManager::threeMatchProxy();
    ASSERT_NE(proxy, nullptr);
    const auto saved = nlohmann::json::parse(Settings().GetString("ThreeMatchProxy", "null"));
    EXPECT_EQ(saved["userPower"], -1);
    EXPECT_EQ(saved["userPowerV3"], -1);
    EXPECT_EQ(saved["bonusLevelId"], -1);
    EXPECT_TRUE(saved["levelList"].empty());

    // Level 0 on a fresh model: zeros, nothing saved.
    const std::string before = Settings().GetString("ThreeMatchProxy");
    auto zero = proxy->UpdateHardLevelDataAndGet(0);
    EXPECT_EQ(zero, DrelkGame::HardLevelReward{});
    // Comparing the whole stored text shows that the request for level 0 wrote nothing.
    EXPECT_EQ(Settings().GetString("ThreeMatchProxy"), before);

    WriteLevel(3, R"({"position": 1})");
    WriteLevel(4, R"({"position": 2})");
    auto hard = proxy->UpdateHardLevelDataAndGet(3);
    EXPECT_EQ(hard.hardLevelCoinReward, 300);
    EXPECT_TRUE(hard.hardLevelDiamondReward == 40 || hard.hardLevelDiamondReward == 45 ||
                hard.hardLevelDiamondReward == 50);
    // The diamond reward may be any of three values, so repeated calls must return the one already
    // kept for this level instead of choosing again.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(proxy->UpdateHardLevelDataAndGet(3), hard);
    EXPECT_EQ(proxy->UpdateHardLevelDataAndGet(4).hardLevelCoinReward, 350);
    // Level 8 has no file and earns no coins, but it still becomes the level held in the model, as
    // the check after the restart shows.
    EXPECT_EQ(proxy->UpdateHardLevelDataAndGet(8).hardLevelCoinReward, 0);

    proxy->SetUserLayer(5);
    proxy->SetUserLayer(3);
    proxy->SetUserLayer(7);
    proxy->SetUserLayer(0);
    // Of 5, 3, 7 and 0 the smallest non-zero value stays: 7 does not raise it and 0 does not
    // replace it, whereas userLayer simply takes the last one.
    EXPECT_EQ(proxy->Model().useMaxrLayer, 3);
    EXPECT_EQ(proxy->Model().userLayer, 0);

    EXPECT_FALSE(proxy->HasGotFreeExtraStep(12));
    proxy->GotFreeExtraStep(12);
    Restart();
    // The proxy is fetched anew after the restart, so the values below come from the saved
    // settings and not from the earlier object.
    auto again = DrelkGame::ProxyManager::threeMatchProxy();
    EXPECT_TRUE(again->HasGotFreeExtraStep(12));
    EXPECT_EQ(again->Model().levelList->size(), 1u);
    EXPECT_EQ(again->Model().hardLevelReward->hardLevel, 8);
}

}  // namespace
