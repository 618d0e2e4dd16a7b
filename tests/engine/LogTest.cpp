/*
 * Drives the log and the file helpers beneath it against real files in a fresh folder, then reads
 * the results back from disk. A message passes the level check and the filter, gets a stamp from a
 * hand-moved clock and lands in the current file, which turns into the previous one at a new run
 * or when the size cap is reached. The log's file, level and filter and the current clock are
 * shared by the whole process, so the fixture sets them before each test and puts them back
 * afterwards. The later tests plant symbolic links where the writers work, and the last one writes
 * from several threads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"
#include "support/TestFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, the same as an empty file. Reading while the
// log is still open works only because written lines have already reached the file.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line runs. Existing content is replaced.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Sub-folders count too, so a leftover temporary would push the sum towards the limit the tests
// check.
uintmax_t FolderBytes(const fs::path& dir) {
    uintmax_t total = 0;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = TestSupport::FreshTestFolder("drelk-log");
        fs::create_directories(dir);
        // 2026-12-30T05:33:00.123Z
        clock = std::make_shared<ManualClock>(WallClock::FromUtcParts(2026, 12, 30, 5, 33, 0) * 1000000LL +
                                              123000);
        // The clock counts microseconds: whole seconds times 1000000, plus 123000 for the .123 in
        // the expected stamps. It stands still unless a test advances it, which is why hundreds of
        // lines can share one stamp.
        SetCurrentClock(clock);
        // The level has to be read before it is overwritten, since TearDown restores it for
        // whatever runs next.
        previousLevel = Log::MinLevel();
        Log::SetMinLevel(LogLevel::Debug);
    }
    void TearDown() override {
        // Closing comes first so the log no longer holds a file in the folder that is removed at
        // the end.
        Log::CloseFile();
        Log::SetFilter(nullptr);
        Log::SetMinLevel(previousLevel);
        SetCurrentClock(nullptr);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::shared_ptr<ManualClock> clock;
    LogLevel previousLevel = LogLevel::Debug;
};

TEST_F(LogTest, LinesCarryTheWallClockLevelAndFilteredText) {
    ASSERT_TRUE(Log::OpenFile(dir.string()));
    EXPECT_EQ(Log::FilePath(), (dir / "drelk.log").string());
    Log::Info("hello");
    // Advance takes seconds: 00.123 plus 1.5 gives the 01.623 on the next two lines.
    clock->Advance(1.5);
    Log::Warning("careful");
    Log::SetFilter(
        [](std::string_view m) { return std::regex_replace(std::string(m), std::regex("secret"), "***"); });
    Log::Error("token secret");
    // The level is checked per call, so raising it while the file is open drops the Debug line
    // that follows.
    Log::SetMinLevel(LogLevel::Info);
    Log::Debug("hidden");
    EXPECT_EQ(ReadLines(dir / "drelk.log"), (std::vector<std::string>{
                                                "2026-12-30T05:33:00.123Z [INFO] hello",
                                                "2026-12-30T05:33:01.623Z [WARN] careful",
                                                "2026-12-30T05:33:01.623Z [ERROR] token ***",
                                            }));
    Log::CloseFile();
    EXPECT_EQ(Log::FilePath(), "");
    Log::Info("after close");
    EXPECT_EQ(ReadLines(dir / "drelk.log").size(), 3u);
}

TEST_F(LogTest, KeepsExactlyOnePreviousRun) {
    // Both names are occupied beforehand, so opening has to drop the older run as well as move the
    // last one.
    WriteText(dir / "drelk.prev.log", "two runs ago\n");
    WriteText(dir / "drelk.log", "last run\n");
    ASSERT_TRUE(Log::OpenFile(dir.string()));
    Log::Info("this run");
    EXPECT_EQ(ReadLines(dir / "drelk.prev.log"), std::vector<std::string>{"last run"});
    EXPECT_EQ(ReadLines(dir / "drelk.log"),
              std::vector<std::string>{"2026-12-30T05:33:00.123Z [INFO] this run"});

    // Opening again without closing still counts as a new run: the current file moves to the
    // previous name and a fresh one starts empty.
    ASSERT_TRUE(Log::OpenFile(dir.string()));  // the next run
    EXPECT_EQ(ReadLines(dir / "drelk.prev.log"),
              std::vector<std::string>{"2026-12-30T05:33:00.123Z [INFO] this run"});
    EXPECT_TRUE(ReadLines(dir / "drelk.log").empty());
}

TEST_F(LogTest, RotationKeepsTheFolderUnderTwiceTheCap) {
    const size_t cap = 1024;
    // A previous run with a larger cap left a big file: only its tail is kept.
    WriteText(dir / "drelk.log", std::string(10000, 'a') + "\nlast words\n");
    // The old file is 10012 bytes, almost ten times the cap, so it has to be cut from the front
    // for its last line to survive.
    ASSERT_TRUE(Log::OpenFile(dir.string(), cap));
    EXPECT_LE(fs::file_size(dir / "drelk.prev.log"), cap);
    EXPECT_EQ(ReadLines(dir / "drelk.prev.log").back(), "last words");

    // The 500 lines come to about 20 KB, so the file turns over many times. Checking after each
    // message catches a size that is over the cap only briefly.
    for (int i = 0; i < 500; ++i) {
        Log::Info("line " + std::to_string(i));
        ASSERT_LE(fs::file_size(dir / "drelk.log"), cap) << i;
        ASSERT_LE(FolderBytes(dir), 2 * cap) << i;
    }
    // Nothing is lost at a rotation boundary: the previous file ends where the current one starts.
    auto number = [](const std::string& line) { return std::stoi(line.substr(line.rfind(' ') + 1)); };
    auto prev = ReadLines(dir / "drelk.prev.log");
    auto cur = ReadLines(dir / "drelk.log");
    ASSERT_FALSE(prev.empty());
    ASSERT_FALSE(cur.empty());
    // Each line ends in its own number, so neighbouring numbers across the two files show that no
    // line fell between them.
    EXPECT_EQ(number(prev.back()) + 1, number(cur.front()));
    EXPECT_EQ(cur.back(), "2026-12-30T05:33:00.123Z [INFO] line 499");

    Log::Info(std::string(5000, 'b'));  // longer than the cap on its own
    EXPECT_LE(fs::file_size(dir / "drelk.log"), cap);
    EXPECT_LE(FolderBytes(dir), 2 * cap);
    // Exactly two entries may remain: the current and the previous file, with no temporary left
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(LogTest, OpenFileAtWritesThatPathAndRotatesBesideIt) {
    // The runs folder does not exist yet, so opening has to create it.
    fs::path path = dir / "runs" / "driver.txt";
    ASSERT_TRUE(Log::OpenFileAt(path.string(), 512));
    EXPECT_EQ(Log::FilePath(), path.string());
    // A hundred lines of about 41 bytes make some 4 KB against a cap of 512, which forces
    // rotation. Here the previous file's name is the full path with .prev added.
    for (int i = 0; i < 100; ++i) Log::Info("entry " + std::to_string(i));
    ASSERT_TRUE(fs::exists(path.string() + ".prev"));
    EXPECT_LE(fs::file_size(path), 512u);
    EXPECT_LE(fs::file_size(path.string() + ".prev"), 512u);
    EXPECT_EQ(ReadLines(path).back(), "2026-12-30T05:33:00.123Z [INFO] entry 99");
}

// Links planted at the rotation's names (the kept tail's temporary, the previous file) and at the
// hero picture's temporary are replaced, never written through; new folders are the owner's only.
TEST_F(LogTest, LinksPlantedAtTheWritersNamesAreNeverWrittenThrough) {
    const fs::path victim = dir / "victim.txt";
    WriteText(victim, "keep me");
    // Being longer than the 1024 cap makes opening keep just a tail, the route that uses the
    // temporary name linked below. The short run further down needs no cutting and so tests the
    // previous file's name instead.
    WriteText(dir / "drelk.log", std::string(4000, 'a') + "\nlast words\n");
    fs::create_symlink(victim, dir / "drelk.prev.log.tmp");
    ASSERT_TRUE(Log::OpenFile(dir.string(), 1024));
    EXPECT_EQ(ReadLines(dir / "drelk.prev.log").back(), "last words");
    Log::CloseFile();
    // The real previous file must go first, because a link cannot be created over an existing
    // name.
    fs::remove(dir / "drelk.prev.log");
    fs::create_symlink(victim, dir / "drelk.prev.log");
    WriteText(dir / "drelk.log", "a short run\n");
    ASSERT_TRUE(Log::OpenFile(dir.string(), 1024));
    EXPECT_FALSE(fs::is_symlink(dir / "drelk.prev.log"));

    const fs::path picture = dir / "pictures" / "hero.png";
    Engine::SafeFile::MakeFolders(picture.parent_path().string());
    fs::create_symlink(victim, picture.string() + ".tmp");
    std::string error;
    EXPECT_TRUE(Engine::WriteFileAtomically(picture.string(), {1, 2, 3}, &error)) << error;
    EXPECT_EQ(fs::file_size(picture), 3u);
    // One look at the victim at the end covers all three planted links.
    EXPECT_EQ(ReadLines(victim), std::vector<std::string>{"keep me"});

    // With the mask cleared, the folder permissions checked below come from MakeFolders alone. The
    // mask belongs to the whole process, so it is put back before those checks.
    const mode_t old = ::umask(0);
    const fs::path saves = dir / "a" / "b" / "save";
    EXPECT_TRUE(Engine::SafeFile::MakeFolders(saves.string()));
    ::umask(old);
    for (const fs::path& p : {dir / "a", dir / "a" / "b", saves})
        EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_all) << p;
}

// Sub-folders of the save planted as links (the log's, the services', the story videos'): nothing
// is made or written through them; the save folder itself may be a link of the player's own.
TEST_F(LogTest, LinkedSubFoldersOfTheSaveAreNeverWrittenThrough) {
    // The save folder is itself a link to real, while its sub-folders point to elsewhere; the
    // first must be followed and the others refused.
    const fs::path real = dir / "real", save = dir / "save", elsewhere = dir / "elsewhere";
    fs::create_directories(real);
    fs::create_directories(elsewhere);
    fs::create_symlink(real, save);
    // The data path is global and is put back at the end. The checks after it is set are EXPECTs,
    // so a failed one still reaches that restore.
    const std::string before = Application::persistentDataPath();
    ASSERT_TRUE(Application::SetPersistentDataPath(save.string()));
    for (const char* sub : {"services", "logs", "StoryVideo"}) fs::create_symlink(elsewhere, save / sub);
    EXPECT_FALSE(Log::OpenFile((save / "logs").string(), 8192));
    EXPECT_FALSE(SafeFile::WriteReplacing((save / "services" / "state.json").string(), std::string("{}")));
    // errno describes the write just above, so no other call that could change it may come
    // between. ELOOP is how the system reports a link where none is to be followed.
    EXPECT_EQ(errno, ELOOP);
    // The result is a file descriptor, negative when the open is refused.
    EXPECT_LT(SafeFile::OpenAppend((save / "StoryVideo" / "c1.mp4").string()), 0);
    EXPECT_FALSE(SafeFile::MakeFolders((save / "StoryVideo" / "c1").string()));
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_TRUE(SafeFile::WriteReplacing((save / "state.json").string(), std::string("{}")));
    EXPECT_TRUE(fs::exists(real / "state.json"));
    if (!before.empty()) Application::SetPersistentDataPath(before);
}

// Four threads write 1600 lines into a capped log, so they meet rotations as well as each other.
TEST_F(LogTest, ConcurrentWritersNeverInterleaveLines) {
    ASSERT_TRUE(Log::OpenFile(dir.string(), 8192));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int n = 0; n < 400; ++n)
                Log::Info("thread " + std::to_string(t) + " message " + std::to_string(n));
        });
    for (auto& th : threads) th.join();
    Log::CloseFile();

    // The whole line has to match, so a line cut short or two run together would fail.
    std::regex shape(R"(2026-12-30T05:33:00\.123Z \[INFO\] thread [0-3] message \d+)");
    size_t count = 0;
    for (const char* name : {"drelk.prev.log", "drelk.log"})
        for (const auto& line : ReadLines(dir / name)) {
            ++count;
            EXPECT_TRUE(std::regex_match(line, shape)) << line;
        }
    // Rotation discards most of the lines, so the total cannot be checked exactly. A full file of
    // 8192 bytes holds about 154 lines of 53 bytes, which makes 100 a comfortable lower bound.
    EXPECT_GT(count, 100u);
    EXPECT_LE(FolderBytes(dir), 2u * 8192u);
}

}  // namespace
