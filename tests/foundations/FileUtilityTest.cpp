/*
 * Checks the file and folder helpers on real files in the fixture's folder. They share one style
 * of reporting: a delete that finds nothing returns false, while work that cannot be done throws
 * filesystem_error. The last test covers turning absolute paths into ones that begin at the data
 * folder, and it changes a process-wide setting to do so.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Application.h"
#include "foundations/io/DirectoryUtility.h"
#include "foundations/io/FileHelper.h"
#include "foundations/io/FileUtility.h"
#include "foundations/io/ProjectFileRef.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;
namespace fs = std::filesystem;

class FileUtilityTest : public FoundationsTest {};

TEST_F(FileUtilityTest, FilesAreWrittenWholeAndErrorsReachTheCaller) {
    std::string file = Path("a.bin");
    EXPECT_FALSE(FileUtility::Delete(file));
    FileUtility::WriteAllBytes(file, std::vector<uint8_t>{1, 2, 3});
    FileUtility::WriteAllBytes(file, std::vector<uint8_t>{9, 8});  // replaces
    EXPECT_EQ(FileUtility::ReadAllBytes(file), (std::vector<uint8_t>{9, 8}));
    // Data goes through a side file with this suffix, which must be gone once the write has
    // finished.
    EXPECT_FALSE(fs::exists(file + ".writing"));
    EXPECT_TRUE(FileUtility::Exists(file));
    EXPECT_FALSE(FileUtility::Exists(folder));  // a folder is not a file

    EXPECT_THROW(FileUtility::Copy(file, file), fs::filesystem_error);
    FileUtility::Copy(file, Path("b.bin"));
    EXPECT_THROW(FileUtility::Copy(file, Path("b.bin")), fs::filesystem_error);  // existing target
    EXPECT_EQ(FileUtility::ReadAllText(Path("b.bin")), std::string("\x09\x08"));

    struct timespec times[2];
    // Both the access time and the write time are set; utimensat takes them in that order. 10:00
    // UTC reads as 12:00 because the test zone is two hours ahead in July.
    times[0].tv_sec = times[1].tv_sec = Engine::WallClock::FromUtcParts(2026, 7, 1, 10, 0, 0);
    times[0].tv_nsec = times[1].tv_nsec = 250'000'000;
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    DateTime written = FileUtility::GetLastWriteTime(file);
    EXPECT_EQ(written.ToString(), "2026-07-01 12:00:00.250");  // local summer time
    EXPECT_EQ(written.Kind(), DateTimeKind::Local);

    // Writing does not create the parent folder; EnsureDirectory has to come first.
    EXPECT_THROW(FileUtility::WriteAllBytes(Path("missing/x.bin"), std::vector<uint8_t>{1}),
                 fs::filesystem_error);
    EXPECT_THROW(FileUtility::ReadAllBytes(Path("missing.bin")), fs::filesystem_error);
    EXPECT_THROW(FileUtility::GetLastWriteTime(Path("missing.bin")), fs::filesystem_error);

    EXPECT_TRUE(FileUtility::Delete(file));
    EXPECT_FALSE(FileUtility::Delete(file));
}

TEST_F(FileUtilityTest, DirectoriesAndEnsureDirectory) {
    std::string deep = Path("top/mid/leaf.txt");
    FileHelper::EnsureDirectory("");
    FileHelper::EnsureDirectory("leaf.txt");  // no folder part
    // The last part is taken as a file name, so top/mid is made and leaf.txt is not.
    FileHelper::EnsureDirectory(deep);
    EXPECT_TRUE(DirectoryUtility::Exists(Path("top/mid")));
    FileHelper::EnsureDirectory(deep);  // exists: nothing to do
    FileHelper::WriteAllBytes(deep, {'h', 'i'});
    EXPECT_TRUE(FileHelper::Exists(deep));
    EXPECT_THROW(FileHelper::WriteAllBytes(Path("nope/x"), {1}), fs::filesystem_error);  // no folders made

    DirectoryUtility::Create(Path("top"));  // existing: no error
    // A folder cannot be made below a path that is a regular file.
    EXPECT_THROW(DirectoryUtility::Create(deep + "/under-a-file"), fs::filesystem_error);
    // Without the recursive flag a folder with content is refused and left in place.
    EXPECT_THROW(DirectoryUtility::Delete(Path("top"), false), fs::filesystem_error);  // not empty
    EXPECT_TRUE(DirectoryUtility::Delete(Path("top"), true));
    EXPECT_FALSE(DirectoryUtility::Delete(Path("top"), true));
    EXPECT_FALSE(fs::exists(Path("top")));
}

TEST_F(FileUtilityTest, ProjectFileRefKeepsPathsFromTheDataFolderOn) {
    // The data path is taken once per run, so this is the only test that sets it.
    std::string oldDataPath = Engine::Application::dataPath();
    // Backslashes and the trailing separator must not matter, as the cases below mix both styles.
    Engine::Application::SetDataPath("C:\\game\\data\\");
    struct Case {
        const char* in;
        const char* out;
    };
    // The match must end at a folder boundary: "data2" starts with "data" but is a different
    // folder. Inside paths keep the data folder's own name and use forward slashes.
    const Case cases[] = {
        {"C:\\game\\data\\tables\\Scene.txt", "data/tables/Scene.txt"},
        {"C:/game/data", "data"},
        {"C:/game/data2/x.txt", "C:/game/data2/x.txt"},  // not inside: kept whole
        {"/elsewhere/file.txt", "/elsewhere/file.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProjectFileRef(c.in).RelativePath, c.out) << c.in;
    EXPECT_EQ(ProjectFileRef("/elsewhere/file.txt").File.path(), fs::path("/elsewhere/file.txt"));
    // EXPECT checks do not leave the test on failure, so the old path is put back even then.
    Engine::Application::SetDataPath(oldDataPath);
}
