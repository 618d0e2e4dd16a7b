/*
 * Runs real HTTP downloads against a server inside the test process and checks what ends up on
 * disk, in the event notices and in the completion callbacks. The base fixture sets up the
 * server's routes and subscribes recorders, so a test queues a request, pumps frames until its
 * callback has stored a result, then compares files and notices. The derived fixture points the
 * resource updater at the same server: a test fills the served map, calls Check and then Update,
 * and loads assets to see which copy wins.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/download/DownloadComponent.h"
#include "framework/download/FileHash.h"
#include "framework/event/DownloadEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"
#include "support/TestFolder.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    // Binary mode keeps the bytes as they are, so a comparison with the payload is exact. A file
    // that cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& content) {
    // An output stream creates the file but not its folder, so the folder comes first. The
    // temporary stream closes at the end of its statement, before a caller can start a download
    // over the file.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// The route handlers capture this and run on the server's threads, so payload must not change once
// the server has started.
class DownloadTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = TestSupport::FreshTestFolder("drelk-download");
        fs::create_directories(dir);
        payload.clear();
        // Builds 20000 bytes of repeating a to z: index 25 is 'z', index 26 is 'a' again, and the
        // last one is 'f', since 19999 % 26 = 5. A cut or shifted file therefore differs from it.
        for (int i = 0; i < 20000; ++i) payload += static_cast<char>('a' + i % 26);

        auto* go = Engine::GameObject::Create("Framework");
        events = go->AddComponent<EventComponent>();
        downloads = go->AddComponent<DownloadComponent>();
        events->Subscribe<DownloadStartEventArgs>([this](const void*, const DownloadStartEventArgs& e) {
            notices.push_back("start " + std::to_string(e.SerialId));
        });
        // Progress goes to a list of its own because the number of updates depends on how the data
        // arrives. In notices it would upset the exact comparisons and the indexes the tests use.
        events->Subscribe<DownloadUpdateEventArgs>(
            [this](const void*, const DownloadUpdateEventArgs& e) { progress.push_back(e.CurrentLength); });
        events->Subscribe<DownloadSuccessEventArgs>([this](const void*, const DownloadSuccessEventArgs& e) {
            notices.push_back("success " + std::to_string(e.SerialId) + " " +
                              std::to_string(e.CurrentLength));
            // The pointer form of any_cast gives null instead of throwing when the user data holds
            // no int, and -1 then records that case.
            auto* d = std::any_cast<int>(&e.UserData);
            lastUserData = d ? *d : -1;
        });
        events->Subscribe<DownloadFailureEventArgs>([this](const void*, const DownloadFailureEventArgs& e) {
            notices.push_back("failure " + std::to_string(e.SerialId));
            lastError = e.ErrorMessage;
            auto* d = std::any_cast<int>(&e.UserData);
            lastUserData = d ? *d : -1;
        });

        http.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(payload, "application/octet-stream");
        });
        http.Get("/cut", [this](const httplib::Request&, httplib::Response& res) {
            // Announces the whole payload, sends a tenth of it, then closes.
            res.set_content_provider(payload.size(), "application/octet-stream",
                                     [this](size_t, size_t, httplib::DataSink& sink) {
                                         // That is 2000 of the 20000 announced bytes. Returning
                                         // false makes the library give up on the response, so the
                                         // client is left with a short body.
                                         sink.write(payload.data(), payload.size() / 10);
                                         return false;
                                     });
        });
        http.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // The handler holds its answer back until release is set, looking every 5 ms, and
            // gives up after 3 seconds so that a failed test cannot block the server for good.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!release && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        // Routes are in place before Start, so no request can arrive ahead of them. The updater
        // tests add to served after this point and rely on later requests seeing the new entries.
        server.ServeFiles("/res/", served);
        server.Start();
    }
    void TearDown() override {
        // Release comes first so that a handler still waiting in /slow returns soon instead of
        // holding up the stop for the rest of its 3 seconds. The folder goes last, when neither
        // client nor server is at work.
        server.release = true;
        EngineTest::TearDown();  // closes the client's kept-alive connections, so the server stops at once
        server.Stop();
        fs::remove_all(dir);
    }
    std::string Url(const std::string& path) const { return server.Url(path); }
    bool Pump(const std::function<bool()>& done, double seconds = 5.0) {
        return TestSupport::PumpUntil(done, seconds);
    }
    // Sets only the target below the scratch folder and the full address; a test adds the length,
    // hash or priority it is about.
    DownloadRequest Request(const std::string& path, const std::string& url) {
        DownloadRequest r;
        r.downloadPath = (dir / path).string();
        r.uri = Url(url);
        return r;
    }

    fs::path dir;
    std::string payload;
    std::map<std::string, std::string> served;
    // Members are initialised in declaration order, so server has to stand before the two
    // references bound to its members. Destruction runs the other way, so the server is gone
    // before payload and served, which its handlers read.
    TestSupport::LocalHttpServer server;
    httplib::Server& http = server.http;
    std::atomic<bool>& release = server.release;
    EventComponent* events = nullptr;
    DownloadComponent* downloads = nullptr;
    std::vector<std::string> notices;
    std::vector<int64_t> progress;
    std::string lastError;
    int lastUserData = 0;
};

TEST_F(DownloadTest, ACheckedDownloadIsRenamedIntoPlaceAndReportsProgress) {
    DownloadRequest r = Request("sub/file.bin", "/file");
    r.expectedLength = static_cast<int64_t>(payload.size());
    r.expectedHash = HashBytes(payload, HashAlgorithm::Sha256);
    DownloadResult result;
    // The number 5 travels as user data and must come back in the success notice, which the
    // fixture copies to lastUserData.
    int serial = downloads->AddDownload(r, 5, [&](const DownloadResult& d) { result = d; });
    // Queuing a download sends no notice by itself; the start notice comes while frames are
    // pumped.
    EXPECT_TRUE(notices.empty());
    // The callback overwrites result, so a non-zero serial id is the sign that it has run. The
    // success flag would not do, as a failed download would then wait for the timeout.
    ASSERT_TRUE(Pump([&] { return result.serialId != 0; }));
    EXPECT_TRUE(result.success) << result.error;
    EXPECT_EQ(ReadAll(r.downloadPath), payload);
    // The data is collected under the target name plus the suffix and renamed at the end, so
    // nothing with the suffix may remain.
    EXPECT_FALSE(fs::exists(r.downloadPath + DownloadComponent::kTempSuffix));
    // The comparison covers the whole list, so a second start or a stray failure notice would show
    // up too. The last number in the success entry is the length, here 20000.
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "start " + std::to_string(serial),
                           "success " + std::to_string(serial) + " " + std::to_string(payload.size())}));
    EXPECT_EQ(lastUserData, 5);
    ASSERT_FALSE(progress.empty());
    // Equal neighbours are allowed; what must not happen is a length that goes down.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), static_cast<int64_t>(payload.size()));

    // The short form, MD5 checked, into an existing file.
    DownloadRequest md5 = Request("sub/file.bin", "/file");
    md5.expectedHash = HashBytes(payload, HashAlgorithm::Md5);
    md5.hashAlgorithm = HashAlgorithm::Md5;
    // Without the reset the old serial id would end the next wait at once, and the checks would
    // look at the first download again.
    result = {};
    downloads->AddDownload(md5, {}, [&](const DownloadResult& d) { result = d; });
    ASSERT_TRUE(Pump([&] { return result.serialId != 0; }));
    EXPECT_TRUE(result.success) << result.error;
}

TEST_F(DownloadTest, BadDownloadsFailAndLeaveTheOldFileAlone) {
    // One row is one way to fail. A length of 5 cannot match the 20000 bytes of /file, and that
    // row sets no hash, so the length alone has to reject it.
    struct Case {
        const char* name;
        const char* url;
        int64_t length;
        bool wrongHash;
    };
    const Case cases[] = {
        {"wrong digest", "/file", -1, true},
        {"wrong length", "/file", 5, false},
        {"cut off", "/cut", -1, false},
        {"not found", "/missing", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadRequest r = Request("keep.bin", c.url);
        // The old file is written anew in each round, so a case that damaged it cannot disturb the
        // next one.
        WriteAll(r.downloadPath, "old content");
        r.expectedLength = c.length;
        if (c.wrongHash) r.expectedHash = HashBytes("something else", HashAlgorithm::Sha256);
        DownloadResult result;
        downloads->AddDownload(r, 9, [&](const DownloadResult& d) { result = d; });
        ASSERT_TRUE(Pump([&] { return result.serialId != 0; }));
        EXPECT_FALSE(result.success);
        EXPECT_FALSE(result.error.empty());
        // Notices pile up over the cases, so only the newest entry belongs to this round.
        EXPECT_EQ(notices.back(), "failure " + std::to_string(result.serialId));
        EXPECT_EQ(lastUserData, 9);
        EXPECT_EQ(ReadAll(r.downloadPath), "old content");
        EXPECT_FALSE(fs::exists(r.downloadPath + DownloadComponent::kTempSuffix));
    }
    // A cut-off download into a new path leaves no file at all.
    DownloadRequest cut = Request("fresh.bin", "/cut");
    // There was no old file under this name, so one found here could only be the partial download.
    DownloadResult result;
    downloads->AddDownload(cut, {}, [&](const DownloadResult& d) { result = d; });
    ASSERT_TRUE(Pump([&] { return result.serialId != 0; }));
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(fs::exists(cut.downloadPath));
    EXPECT_FALSE(fs::exists(cut.downloadPath + DownloadComponent::kTempSuffix));
}

TEST_F(DownloadTest, QueueRunsByPriorityAndCancelledDownloadsLeaveNothing) {
    // With a single agent the downloads run one after the other, which makes the order of the
    // notices predictable.
    downloads->SetAgentCount(1);
    int done = 0;
    auto count = [&](const DownloadResult&) { ++done; };
    DownloadRequest low = Request("low.bin", "/file");
    DownloadRequest high = Request("high.bin", "/file");
    high.priority = 3;
    int lowId = downloads->AddDownload(low, {}, count);
    int highId = downloads->AddDownload(high, {}, count);
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    // Two downloads give start and success in turn: high at 0 and 1, low at 2 and 3. Low was added
    // first, so high at index 0 shows that priority beats the order of adding.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[0], "start " + std::to_string(highId));
    EXPECT_EQ(notices[2], "start " + std::to_string(lowId));

    DownloadRequest slow = Request("slow.bin", "/slow");
    int running = downloads->AddDownload(slow, {}, count);
    // A few frames get the download under way while the server still holds its answer back, so the
    // temporary file is there before any content has come.
    Frames(3);
    EXPECT_TRUE(fs::exists(slow.downloadPath + DownloadComponent::kTempSuffix));
    // Removal drops a running download and deletes its temporary file within the call, as the
    // check below runs before another frame.
    EXPECT_TRUE(downloads->RemoveDownload(running));
    EXPECT_FALSE(fs::exists(slow.downloadPath + DownloadComponent::kTempSuffix));
    // These frames give a late callback or notice the chance to appear. The counter stays at 2,
    // and the four earlier notices plus one start make 5.
    Frames(3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(notices.size(), 5u) << "only its start notice";
}

// The resource updater end to end: remote list, downloads checked before use, local list, init.
class ResourceUpdateTest : public DownloadTest {
  protected:
    void SetUp() override {
        DownloadTest::SetUp();
        // The base SetUp created this object; the updater's components join the event and download
        // components already on it.
        auto* go = Engine::GameObject::Find("Framework");
        ASSERT_NE(go, nullptr);
        go->AddComponent<WebRequestComponent>();
        resources = go->AddComponent<ResourceComponent>();
        // The fixtures act as the shipped, read-only copy. Downloads go to rw below the scratch
        // folder, so TearDown removes them and the fixtures stay unchanged.
        resources->Manager().SetReadOnlyPath(std::string(DRELK_FIXTURES) + "/framework/res");
        resources->Manager().SetReadWritePath((dir / "rw").string());
        resources->SetResourceMode(ResourceMode::Updatable);
    }
    // Builds one entry of the remote list. With digestOf given, the hash is taken from that text
    // while the length still fits content, so such a file passes a length check and fails on its
    // digest alone.
    static std::string Entry(const std::string& name, const std::string& content,
                             const std::string& digestOf = {}) {
        return "{\"name\": \"" + name + "\", \"length\": " + std::to_string(content.size()) +
               ", \"sha256\": \"" + HashBytes(digestOf.empty() ? content : digestOf, HashAlgorithm::Sha256) +
               "\", \"version\": 2}";
    }
    VersionCheckResult Check() {
        VersionCheckResult out;
        bool done = false;
        // EXPECT is used because the fatal ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(resources->CheckVersionList(Url("/res/version.json"), [&](const VersionCheckResult& r) {
            out = r;
            done = true;
        }));
        EXPECT_TRUE(Pump([&] { return done; }));
        return out;
    }
    std::pair<bool, std::string> Update() {
        // The start value reads as a failure with its own text, so a callback that never comes
        // cannot pass for a finished update.
        std::pair<bool, std::string> out{false, "not done"};
        bool done = false;
        EXPECT_TRUE(resources->UpdateResources(Url("/res"), [&](bool ok, const std::string& e) {
            out = {ok, e};
            done = true;
        }));
        EXPECT_TRUE(Pump([&] { return done; }));
        return out;
    }
    ResourceComponent* resources = nullptr;
};

TEST_F(ResourceUpdateTest, ChangedFilesAreDownloadedCheckedAndServedAfterInit) {
    const std::string shipped = ReadAll(std::string(DRELK_FIXTURES) + "/framework/res/ui/plain.txt");
    served["ui/hello.txt"] = "new hello\n";
    served["tables/New.txt"] = "|1|x\n";
    // Four entries go out: two new or changed files, one whose digest equals the shipped copy, and
    // one whose name climbs out of the folder. Only the first two may be asked for.
    served["version.json"] = "{\"version\": 7, \"files\": [" + Entry("ui/hello.txt", served["ui/hello.txt"]) +
                             ", " + Entry("tables/New.txt", served["tables/New.txt"]) + ", " +
                             Entry("ui/plain.txt", shipped) + ", " + Entry("../outside.txt", "x") + "]}";
    VersionCheckResult check = Check();
    ASSERT_TRUE(check.success) << check.error;
    EXPECT_EQ(check.remoteVersion, 7);
    ASSERT_EQ(check.files.size(), 2u)
        << "the shipped copy of ui/plain.txt is current; ../outside.txt is refused";
    // "new hello\n" has 10 bytes and "|1|x\n" has 5, so the total is 15; the two entries left out
    // add nothing.
    EXPECT_EQ(check.totalLength,
              static_cast<int64_t>(served["ui/hello.txt"].size() + served["tables/New.txt"].size()));

    auto [ok, error] = Update();
    ASSERT_TRUE(ok) << error;
    // From rw, "../outside.txt" would land exactly here.
    EXPECT_FALSE(fs::exists(dir / "outside.txt"));
    auto local = VersionList::LoadFile((dir / "rw" / ResourceManager::kDefaultVersionListName).string());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Version(), 7);
    // The local list names the two downloaded files and not ui/plain.txt, which is still read from
    // the shipped copy.
    EXPECT_EQ(local->Files().size(), 2u);

    bool initialised = false;
    resources->InitResources("", {}, [&] { initialised = true; });
    Frames(1);
    ASSERT_TRUE(initialised);
    EXPECT_EQ(resources->LoadAssetSync("ui/hello.txt")->Text(), "new hello\n");
    EXPECT_EQ(resources->LoadAssetSync("tables/New.txt")->Text(), "|1|x\n");
    EXPECT_EQ(resources->HasAsset("ui/plain.txt"), HasAssetResult::BinaryOnDisk);

    // Nothing changed since: a second check finds nothing to do.
    EXPECT_TRUE(Check().files.empty());
}

TEST_F(ResourceUpdateTest, AFileThatFailsItsCheckIsNeverPutInPlace) {
    served["ui/hello.txt"] = "good\n";
    served["ui/plain.txt"] = "evil!\n";
    // The second entry carries the digest of "other!", so the served content can never match it.
    served["version.json"] = "{\"version\": 3, \"files\": [" + Entry("ui/hello.txt", served["ui/hello.txt"]) +
                             ", " + Entry("ui/plain.txt", served["ui/plain.txt"], "other!") + "]}";
    // Updating while playing: the files that came through are served without a new init.
    resources->SetResourceMode(ResourceMode::UpdatableWhilePlaying);
    resources->InitResources("", {}, {});
    EXPECT_EQ(resources->LoadAssetSync("ui/hello.txt")->Text(), "base hello\n");
    ASSERT_EQ(Check().files.size(), 2u);
    auto [ok, error] = Update();
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("ui/plain.txt"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "rw" / "ui" / "plain.txt"));
    EXPECT_FALSE(fs::exists(dir / "rw" / "ui" / "plain.txt.download"));
    // No new init has run since the update, yet the downloaded copy is already served in place of
    // "base hello".
    EXPECT_EQ(resources->LoadAssetSync("ui/hello.txt", AssetKind::Bytes)->Text(), "good\n");

    resources->InitResources("", {}, {});
    EXPECT_EQ(resources->LoadAssetSync("ui/hello.txt")->Text(), "good\n");
    // After a new init the rejected file still comes from its shipped copy, so the failed update
    // cost nothing that worked before.
    EXPECT_EQ(resources->LoadAssetSync("ui/plain.txt")->Text(), "base only\n");
    auto local = VersionList::LoadFile((dir / "rw" / ResourceManager::kDefaultVersionListName).string());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Version(), 0) << "the old version stays so a later check tries again";
    // The next check asks only for the file still missing.
    auto again = Check();
    // ui/hello.txt is not asked for again although the version stayed at 0, so files that passed
    // are remembered one by one.
    ASSERT_EQ(again.files.size(), 1u);
    EXPECT_EQ(again.files[0].name, "ui/plain.txt");
}

}  // namespace
