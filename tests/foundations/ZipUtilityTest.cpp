/*
 * Checks packing and unpacking of zip archives by running ZipUtility on real files and then
 * inspecting the results with libzip and the file system. Packing finishes within its call, while
 * unpacking starts in the call and goes on over later runtime frames, so most unpacking tests pump
 * frames until the recorder has a result. Recorder callbacks log the entry names and the final
 * result, and also turn down ".meta" entries. The tests cover round trips with and without a
 * password, failure reports, frame pacing, and names or links that point outside the target
 * folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/io/FileUtility.h"
#include "foundations/zip/ZipUtility.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;
namespace fs = std::filesystem;

namespace {

// Records each packing callback in order. OnPreZip decides whether an entry is packed: names
// listed in refuse and names ending in ".meta" are turned down, yet still appear in pre. As
// finished is a list, a missing or repeated final notice shows up as a wrong length.
class ZipRecorder : public ZipCallback {
  public:
    bool OnPreZip(const ZipEntry& entry) override {
        pre.push_back(entry.name);
        return refuse.count(entry.name) == 0 && !entry.name.ends_with(".meta");
    }
    void OnPostZip(const ZipEntry& entry) override { post.push_back(entry.name); }
    void OnFinished(bool result) override { finished.push_back(result); }
    std::set<std::string> refuse;
    std::vector<std::string> pre, post;
    std::vector<bool> finished;
};

// The unpacking counterpart. It is handed over as a shared_ptr because the run goes on after
// UnzipFile returns, and tests read it between frames.
class UnzipRecorder : public UnzipCallback {
  public:
    bool OnPreUnzip(const ZipEntry& entry) override { return !entry.name.ends_with(".meta"); }
    void OnPostUnzip(const ZipEntry& entry) override { written.push_back(entry.name); }
    void OnFinished(bool result) override { finished.push_back(result); }
    std::vector<std::string> written;
    std::vector<bool> finished;
};

struct RawEntry {
    std::string name;
    std::string content;  // a name ending in "/" is a folder entry
};

}  // namespace

class ZipUtilityTest : public FoundationsTest {
  protected:
    // Creates the parent folders first, so tests can name nested files directly.
    void Write(const std::string& rel, const std::string& content) {
        fs::create_directories(fs::path(Path(rel)).parent_path());
        FileUtility::WriteAllBytes(Path(rel), content.data(), content.size());
    }
    std::string ReadText(const std::string& path) { return FileUtility::ReadAllText(path); }

    // An archive with exactly these entry names, whatever they are (hostile ones included).
    std::vector<uint8_t> RawArchive(const std::vector<RawEntry>& entries) {
        std::string path = Path("raw.zip");
        int error = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(z, nullptr);
        for (const RawEntry& e : entries) {
            if (e.name.ends_with("/")) {
                EXPECT_GE(zip_dir_add(z, e.name.c_str(), 0), 0) << e.name;
                continue;
            }
            // The last argument 0 leaves the buffer owned by the caller. libzip reads it only in
            // zip_close, so entries must stay alive and unchanged until then.
            zip_source_t* s = zip_source_buffer(z, e.content.data(), e.content.size(), 0);
            EXPECT_GE(zip_file_add(z, e.name.c_str(), s, 0), 0) << e.name;
        }
        EXPECT_EQ(zip_close(z), 0);
        auto bytes = FileUtility::ReadAllBytes(path);
        fs::remove(path);
        return bytes;
    }

    // The facts about an entry that the tests compare, copied out of libzip's own record.
    struct Listed {
        std::string name;
        uint16_t encryption;
        int32_t compression;
    };
    std::vector<Listed> List(const std::string& archive) {
        std::vector<Listed> out;
        int error = 0;
        zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &error);
        // An archive that cannot be opened gives an empty list, which the callers' comparisons
        // then report.
        if (!z) return out;
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
            // st.name points into the open archive, so it is copied into a std::string before
            // zip_discard frees it.
            out.push_back({st.name, st.encryption_method, st.comp_method});
        }
        zip_discard(z);
        return out;
    }

    // Runs frames until the run reports, at most `limit`; returns the frames it took.
    int RunUntilFinished(const UnzipRecorder& rec, int limit = 20) {
        int frames = 0;
        while (rec.finished.empty() && frames < limit) {
            Engine::Runtime::Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ZipUtilityTest, PacksAndUnpacksFoldersWithAndWithoutPassword) {
    std::string binary(100000, '\0');
    // Fills 100000 bytes with a pattern that repeats every 251 and takes each value from 0 to 250,
    // so zero bytes and bytes above 127 must survive the round trip too.
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 7919) % 251);
    Write("src/level/1", "one");
    Write("src/level/1.meta", "side file");
    Write("src/level/pack/3", "three");
    Write("src/level/pack/deep/4", binary);
    Write("src/top.txt", "top");

    // Both rounds write the same archive path, so the second one also packs over an existing file.
    for (const std::string password : {"", "s3cret"}) {
        std::string archive = Path("levels.zip");
        ZipRecorder zrec;
        ASSERT_TRUE(ZipUtility::Zip({Path("src/level/"), Path("src/top.txt")}, archive, password, &zrec))
            << password;
        EXPECT_EQ(zrec.finished, std::vector<bool>{true});
        // A folder is reported after everything inside it, so "level/pack/deep/" follows its file
        // and "level/" comes after all its contents. "level/1.meta" was refused and is missing.
        EXPECT_EQ(zrec.post,
                  (std::vector<std::string>{"level/1", "level/pack/3", "level/pack/deep/4",
                                            "level/pack/deep/", "level/pack/", "level/", "top.txt"}));
        std::vector<std::string> names;
        for (const Listed& e : List(archive)) {
            names.push_back(e.name);
            if (e.name.ends_with("/")) continue;
            EXPECT_EQ(e.compression, ZIP_CM_DEFLATE) << e.name;
            EXPECT_EQ(e.encryption, password.empty() ? ZIP_EM_NONE : ZIP_EM_TRAD_PKWARE) << e.name;
        }
        // In the archive the order is the other way round: each folder entry stands before its
        // contents. Names start at the last part of the given path, so "src" does not appear.
        EXPECT_EQ(names, (std::vector<std::string>{"level/", "level/1", "level/pack/", "level/pack/3",
                                                   "level/pack/deep/", "level/pack/deep/4", "top.txt"}));

        // Each password gets its own target folder, so files from the first round cannot make the
        // second one pass.
        std::string out = Path("out" + password);
        auto rec = std::make_shared<UnzipRecorder>();
        ASSERT_TRUE(ZipUtility::UnzipFile(FileUtility::ReadAllBytes(archive), out, password, rec));
        RunUntilFinished(*rec);
        EXPECT_EQ(rec->finished, std::vector<bool>{true}) << password;
        EXPECT_EQ(ReadText(out + "/level/1"), "one");
        EXPECT_EQ(ReadText(out + "/level/pack/deep/4"), binary);
        EXPECT_EQ(ReadText(out + "/top.txt"), "top");

        if (!password.empty()) {
            // An empty and a wrong password must both end in a failure notice, with neither the
            // file nor its ".unzipping" temporary left behind.
            for (const std::string wrong : {"", "guess"}) {
                auto bad = std::make_shared<UnzipRecorder>();
                ZipUtility::UnzipFile(FileUtility::ReadAllBytes(archive), Path("wrong"), wrong, bad);
                RunUntilFinished(*bad);
                EXPECT_EQ(bad->finished, std::vector<bool>{false}) << "password '" << wrong << "'";
                EXPECT_FALSE(fs::exists(Path("wrong/top.txt")));
                EXPECT_FALSE(fs::exists(Path("wrong/top.txt.unzipping")));
            }
        }
    }
    // Unpacking also stores a message about how long it took in the preferences, and only its
    // fixed part can be compared.
    std::string log = Engine::Preferences::GetString("commondMsg");
    EXPECT_NE(log.find("]:解压文件时长为"), std::string::npos) << log;
}

TEST_F(ZipUtilityTest, RefusedFoldersAndEmptyListsStillSucceed) {
    Write("src/a/keep.txt", "k");
    Write("src/a/skip/x.txt", "x");
    ZipRecorder rec;
    // Folder names carry a trailing slash in callbacks, so the entry here needs one as well.
    // Refusing the folder also leaves out "a/skip/x.txt", and the run still counts as a success.
    rec.refuse = {"a/skip/"};
    ASSERT_TRUE(ZipUtility::Zip({Path("src/a")}, Path("a.zip"), "", &rec));
    std::vector<std::string> names;
    for (const Listed& e : List(Path("a.zip"))) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a/", "a/keep.txt"}));

    // A link back up the tree is packed once, not followed forever.
    fs::create_directory_symlink(Path("src/a"), Path("src/a/loop"));
    ZipRecorder looped;
    ASSERT_TRUE(ZipUtility::Zip({Path("src/a")}, Path("loop.zip"), "", &looped));
    EXPECT_EQ(List(Path("loop.zip")).size(), 4u);  // a/, a/keep.txt, a/skip/, a/skip/x.txt

    ZipRecorder empty;
    ASSERT_TRUE(ZipUtility::Zip(std::vector<std::string>{}, Path("empty.zip"), "", &empty));
    EXPECT_EQ(empty.finished, std::vector<bool>{true});
    int error = 0;
    // libzip normally removes an archive that has no entries when closing it, so a successful
    // return alone would not show that a file was written.
    zip_t* z = zip_open(Path("empty.zip").c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(z, nullptr) << "an empty archive is still an archive";
    EXPECT_EQ(zip_get_num_entries(z, 0), 0);
    zip_discard(z);
}

TEST_F(ZipUtilityTest, AFailedPackingRunReportsFailureAndLeavesNoArchive) {
    Write("src/good/a.txt", "a");
    Write("src/bad/a.txt", "a");
    // The link's target does not exist: the folder listing shows the name, but opening it fails.
    fs::create_symlink(Path("src/nowhere"), Path("src/bad/dangling"));  // a file that cannot be read
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors list, so it has to be removed before the test
    // returns. Only error lines are kept.
    int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view m) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(m);
    });
    struct Case {
        std::vector<std::string> paths;
        const char* log;  // expected start of an error line
    };
    // The three ways to fail are a missing path after a good one, an unreadable file inside a
    // folder, and an unreadable file named directly. The first shows that entries already packed
    // do not save the run.
    const Case cases[] = {
        {{Path("src/good"), Path("src/missing")}, "ZipUtility.Zip no such file"},
        {{Path("src/bad")}, "ZipUtility.ZipFile "},
        {{Path("src/bad/dangling")}, "ZipUtility.Zip"},
    };
    for (const Case& c : cases) {
        errors.clear();
        // An archive from an earlier run is in place each time, so the check below shows that a
        // failure removes it rather than leaving old contents that look like a result.
        Write("out.zip", "an older archive");
        ZipRecorder rec;
        EXPECT_FALSE(ZipUtility::Zip(c.paths, Path("out.zip"), "", &rec)) << c.log;
        EXPECT_EQ(rec.finished, std::vector<bool>{false}) << c.log;
        EXPECT_FALSE(fs::exists(Path("out.zip"))) << c.log;
        ASSERT_FALSE(errors.empty()) << c.log;
        EXPECT_EQ(errors[0].rfind(c.log, 0), 0u) << errors[0];
    }
    Engine::Log::RemoveSink(sink);

    ZipRecorder none;
    // A null list and an empty archive path are refused at once, but each still sends its failure
    // notice, hence two entries in one recorder. An empty list, in contrast, is a success.
    EXPECT_FALSE(ZipUtility::Zip(nullptr, Path("x.zip"), "", &none));
    EXPECT_FALSE(ZipUtility::Zip({Path("src/good")}, "", "", &none));
    EXPECT_EQ(none.finished, (std::vector<bool>{false, false}));
}

TEST_F(ZipUtilityTest, UnpackingPausesAFrameAfterEveryFourthFile) {
    // The folder, the "__MACOSX" file and the ".meta" file come first to show that they do not
    // count toward the four; only the nine files after them do.
    std::vector<RawEntry> entries = {{"dir/", ""}, {"__MACOSX/._x", "fork"}, {"skip.meta", "m"}};
    for (int i = 1; i <= 9; ++i) entries.push_back({"f" + std::to_string(i), "x"});
    auto rec = std::make_shared<UnzipRecorder>();
    ASSERT_TRUE(ZipUtility::UnzipFile(RawArchive(entries), Path("out"), "", rec));
    EXPECT_EQ(rec->written.size(), 4u);  // the start call runs up to the first pause
    // The nine files are spread as 4 in the start call, 4 in this frame and 1 in the next, which
    // also sends the final notice.
    Engine::Runtime::Frame();
    EXPECT_EQ(rec->written.size(), 8u);
    EXPECT_TRUE(rec->finished.empty());
    Engine::Runtime::Frame();
    EXPECT_EQ(rec->written.size(), 9u);
    EXPECT_EQ(rec->finished, std::vector<bool>{true});  // in the third frame of the run
    // More frames must not bring a second notice or restart the run.
    Engine::Runtime::RunFrames(3);
    EXPECT_EQ(rec->finished.size(), 1u);
}

TEST_F(ZipUtilityTest, EntriesNeverLandOutsideTheTargetFolder) {
    // An absolute path outside the test's own folder, with the process id in it so that parallel
    // runs do not look at each other's file.
    std::string escape = "/tmp/drelk-zip-escape-" + std::to_string(getpid()) + ".txt";
    fs::create_directories(Path("outside"));
    fs::create_directories(Path("out"));
    // A link inside the target that leads out of it. The name "link/evil.txt" looks harmless as
    // text, so only a look at the real folders can tell where it would land.
    fs::create_directory_symlink(Path("outside"), Path("out/link"));
    // The names mix ones that leave the target (absolute, "..", through the link) with ones that
    // stay in it. "a/../inside.txt" contains ".." but resolves to "inside.txt", so it must still
    // be written.
    auto bytes = RawArchive({
        {escape, "abs"},
        {"../up.txt", "up"},
        {"a/../../up2.txt", "up"},
        {"./", ""},
        {"..", "dots"},
        {"link/evil.txt", "through a planted link"},
        {"a/../inside.txt", "in"},
        {"__MACOSX/", ""},
        {"__MACOSX/._inside.txt", "fork"},
        {"nofolder/sub/file.txt", "made its folder"},
        {"ok.txt", "ok"},
    });
    auto rec = std::make_shared<UnzipRecorder>();
    ASSERT_TRUE(ZipUtility::UnzipFile(bytes, Path("out"), "", rec));
    RunUntilFinished(*rec);
    EXPECT_FALSE(fs::exists(escape));
    EXPECT_FALSE(fs::exists(Path("up.txt")));
    EXPECT_FALSE(fs::exists(Path("up2.txt")));
    EXPECT_FALSE(fs::exists(Path("outside/evil.txt")));
    EXPECT_EQ(ReadText(Path("out/inside.txt")), "in");
    EXPECT_EQ(ReadText(Path("out/nofolder/sub/file.txt")), "made its folder");
    EXPECT_EQ(ReadText(Path("out/ok.txt")), "ok");
    // The "__MACOSX" folder entry itself is created, and only the files below it are skipped.
    EXPECT_TRUE(fs::is_directory(Path("out/__MACOSX")));
    EXPECT_FALSE(fs::exists(Path("out/__MACOSX/._inside.txt")));
    // Callbacks receive the name as stored in the archive, so "a/../inside.txt" is not shortened
    // here.
    EXPECT_EQ(rec->written, (std::vector<std::string>{"a/../inside.txt", "nofolder/sub/file.txt", "ok.txt"}));
    EXPECT_EQ(rec->finished, std::vector<bool>{false});  // the write through the link was refused
}

TEST_F(ZipUtilityTest, ALinkPlantedAtTheTemporaryNameIsReplacedNotWrittenThrough) {
    Write("victim.txt", "keep me");
    fs::create_directories(Path("out"));
    // Files are first written under their name plus ".unzipping". If that name were simply opened
    // for writing, the link would send "fresh" into victim.txt.
    fs::create_symlink(Path("victim.txt"), Path("out/ok.txt.unzipping"));
    auto rec = std::make_shared<UnzipRecorder>();
    ASSERT_TRUE(ZipUtility::UnzipFile(RawArchive({{"ok.txt", "fresh"}}), Path("out"), "", rec));
    RunUntilFinished(*rec);
    EXPECT_EQ(rec->finished, std::vector<bool>{true});
    EXPECT_EQ(ReadText(Path("victim.txt")), "keep me");
    EXPECT_EQ(ReadText(Path("out/ok.txt")), "fresh");
    // The finished file must be a regular one; renaming the link into place would also read back
    // as "fresh".
    EXPECT_FALSE(fs::is_symlink(Path("out/ok.txt")));
    // symlink_status looks at the name itself and not at a link's target, so even a link to
    // nothing would be noticed here.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("out/ok.txt.unzipping"))));
}

TEST_F(ZipUtilityTest, UnreadableInputAndFailedWritesEndWithAFailureNotice) {
    auto good = RawArchive({{"blocked", "b"}, {"fine.txt", "f"}});
    // A zip keeps its table of contents at the end, so the first half alone cannot be opened as an
    // archive.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"not an archive", std::vector<uint8_t>{'n', 'o', 'p', 'e'}},
        {"empty bytes", std::vector<uint8_t>{}},
        {"cut in half", truncated},
    };
    for (const Case& c : cases) {
        auto rec = std::make_shared<UnzipRecorder>();
        // Bad bytes do not change the return value: true only says that the run was started, and
        // the failure arrives through OnFinished.
        EXPECT_TRUE(ZipUtility::UnzipFile(c.bytes, Path("bad"), "", rec)) << c.what;
        RunUntilFinished(*rec);
        EXPECT_EQ(rec->finished, std::vector<bool>{false}) << c.what;
    }

    // A file that cannot be written fails the run; the other files are still written.
    fs::create_directories(Path("busy/blocked"));
    auto rec = std::make_shared<UnzipRecorder>();
    ZipUtility::UnzipFile(good, Path("busy"), "", rec);
    RunUntilFinished(*rec);
    EXPECT_EQ(rec->finished, std::vector<bool>{false});
    EXPECT_EQ(ReadText(Path("busy/fine.txt")), "f");
    // The temporary file of the failed entry has to be gone as well.
    EXPECT_FALSE(fs::exists(Path("busy/blocked.unzipping")));

    auto none = std::make_shared<UnzipRecorder>();
    // Null data or an empty target makes the call return false, and the notice comes within the
    // call itself: no frame is run before the check.
    EXPECT_FALSE(ZipUtility::UnzipFile(nullptr, Path("x"), "", none));
    EXPECT_FALSE(ZipUtility::UnzipFile(good, "", "", none));
    EXPECT_EQ(none->finished, (std::vector<bool>{false, false}));
}
