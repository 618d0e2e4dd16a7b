// drelk-server as a process: the body limit whatever the transfer encoding, and several processes
// on one PostgreSQL database serving one account.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/signin/SignedToken.h"
#include "support/DrelkServerProcess.h"
#include "support/ScratchPostgres.h"
#include "support/TestFolder.h"

namespace {

using Json = nlohmann::json;
using TestSupport::DrelkServerProcess;

// Each call opens its own connection. No answer at all gives a null Json, and a body that is not
// JSON gives a discarded value instead of an exception. A null value indexed by "error_code"
// yields null, which does not equal 0, so a dead server shows up as a failed expectation.
Json Post(int port, const std::string& path, const Json& body, const std::string& cookie = "null") {
    httplib::Client http("127.0.0.1", port);
    http.set_read_timeout(30, 0);
    auto r = http.Post(path.c_str(), {{"cookie", cookie}}, body.dump(), "application/json");
    return r ? Json::parse(r->body, nullptr, false) : Json();
}

// Makes the credential itself by signing the claims with the test platform key, good for 600
// seconds from now. The subject decides the account and the nonce marks the credential, so a login
// meant to succeed needs a nonce not used before.
Json AppleLogin(int port, const std::string& subject, const std::string& nonce) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Services::TokenClaims claims{subject, nonce, now, now + 600};
    return Post(port, "/a/gb/open/user/login",
                {{"login_type", "apple"},
                 {"account_token", Services::SignedToken::Sign(claims, TestSupport::kTestPlatformKey)},
                 {"user_identifier", subject}});
}

// Peak resident memory of a process, in KiB.
long PeakKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    // The file is read word by word: in a line such as "VmHWM:  5120 kB" the key matches and the
    // next word, 5120, is the value.
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
    }
    // Reached when the file could not be opened or holds no such key, as when the process has
    // ended.
    return -1;
}

// Sends the chunked request by hand over a plain socket, so the test sees how many bytes go out
// before the connection ends. The server must stop reading, keep little in memory, log the 413 and
// still answer the next client.
TEST(GameServerTest, AChunkedBodyIsReadOnlyToItsLimit) {
    auto folder = TestSupport::FreshTestFolder("drelk-server");
    DrelkServerProcess server(folder);
    ASSERT_TRUE(server.Start()) << server.Log();
    // VmHWM is a high-water mark that does not sink when memory is freed, so the difference from
    // this reading shows even a body held only briefly.
    const long before = PeakKib(server.Pid());

    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(server.port));
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    std::string head =
        "POST /a/gb/open/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Transfer-Encoding: chunked\r\n\r\n";
    // MSG_NOSIGNAL turns a write to a closed connection into an error return. Without it SIGPIPE
    // would end the whole test process.
    ASSERT_EQ(send(fd, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
    // 100 MB offered in 64 KiB chunks; the server stops taking them soon after 1 MiB.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    // Counts the bytes the kernel took, chunk framing included: 7 + 65536 + 2 = 65545 for each
    // whole chunk.
    size_t sent = 0;
    while (sent < 100u << 20) {
        ssize_t n = send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        // The expected way out: once the server has closed its end, send fails.
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    close(fd);
    // The bound lies far above the 1 MiB limit because the socket buffers at both ends swallow
    // data the server has not read.
    EXPECT_LT(sent, 20u << 20) << "the server went on reading";
    const long grown = PeakKib(server.Pid()) - before;
    // Both sides are in KiB, so the limit is 32 MiB; a server that kept the 100 MiB offered would
    // pass it.
    EXPECT_LT(grown, 32 * 1024) << "the server kept the body: " << grown << " KiB more";
    // It still answers, and said why it stopped.
    EXPECT_EQ(Post(server.port, "/a/fit/game/system/current_time", Json::object())["error_code"], 0);
    server.Stop();
    EXPECT_NE(server.Log().find("/a/gb/open/user/login -> 413"), std::string::npos) << server.Log();
    std::filesystem::remove_all(folder);
}

// Two drelk-server processes on one PostgreSQL database.
class PostgresServersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& pg = TestSupport::ScratchPostgres::Shared();
        // A skip or a failed ASSERT here keeps the test body from running, but TearDown still runs
        // and must cope with a half-made fixture.
        if (pg.Uri().empty()) GTEST_SKIP() << pg.Missing();
        // A new database for each test, so that its accounts start with no snapshot and revisions
        // count from 1.
        const std::string db = pg.NewDatabase();
        ASSERT_FALSE(db.empty());
        folder = TestSupport::FreshTestFolder("drelk-servers");
        for (const char* name : {"a", "b"}) {
            // The processes share the database and nothing else: each has a folder of its own.
            servers.push_back(std::make_unique<DrelkServerProcess>(folder / name, db));
            ASSERT_TRUE(servers.back()->Start({"--db-connections", "4"})) << servers.back()->Log();
        }
    }
    void TearDown() override {
        servers.clear();
        // The path is still empty when SetUp skipped before making the folder.
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    int Port(int i) const { return servers[i]->port; }

    std::filesystem::path folder;
    std::vector<std::unique_ptr<DrelkServerProcess>> servers;
};

// The steps change process on purpose: login at the first, upload at the second, login again at
// the first, replay and logout at the second. Each answer is right only if sessions, snapshots and
// used nonces are kept where both processes see them.
TEST_F(PostgresServersTest, EitherProcessServesTheAccountAndRefusesAReplay) {
    Json first = AppleLogin(Port(0), "player.7", "nonce-1");
    ASSERT_EQ(first["error_code"], 0) << first.dump();
    const std::string cookie = "auth_token=" + first["data"]["auth_token"].get<std::string>();
    Json saved = Post(Port(1), "/a/gb/open/user/info-update",
                      {{"user_info", {{"coin", 31}}}, {"revision", 0}, {"device", "phone-a"}}, cookie);
    ASSERT_EQ(saved["error_code"], 0) << "the session made by one process holds at the other";
    EXPECT_EQ(saved["data"]["revision"], 1);
    Json again = AppleLogin(Port(0), "player.7", "nonce-2");
    ASSERT_EQ(again["error_code"], 0);
    EXPECT_EQ(again["data"]["user_id"], first["data"]["user_id"]);
    EXPECT_EQ(again["data"]["revision"], 1);
    EXPECT_EQ(again["data"]["user_info"]["coin"], 31);
    // The same credential through the other process: seen already.
    Json replay = AppleLogin(Port(1), "player.7", "nonce-2");
    EXPECT_EQ(replay["error_code"], 1103) << replay.dump();
    Json out = Post(Port(1), "/a/gb/open/user/logout", Json::object(), cookie);
    EXPECT_EQ(out["error_code"], 0);
    EXPECT_EQ(
        Post(Port(0), "/a/gb/open/user/info-update", {{"user_info", Json::object()}}, cookie)["error_code"],
        1201)
        << "a logout through one process ends the session at the other";
}

// One upload answered as saved. Sorting by revision puts revision i + 1 at index i when none is
// skipped or repeated.
struct Saved {
    int64_t revision;
    int64_t base;  // the revision the upload named
    std::string device, mark;
    bool operator<(const Saved& o) const { return revision < o.revision; }
};
// What the devices heard: the uploads answered as saved.
struct Heard {
    std::mutex lock;
    // Guarded by `lock` while upload threads run; `unanswered` is atomic and is read without it.
    std::vector<Saved> saved;
    std::atomic<int> unanswered{0};
};

// Uploads `count` snapshots as one device, each on the revision it saw last, alternating between
// the ports given; stops early when `stop` is set or a server stops answering (after `count` tries).
void Uploads(const std::vector<int>& ports, const std::string& cookie, const std::string& device, int count,
             Heard& heard, const std::atomic<bool>* stop = nullptr) {
    // Zero is the revision of an account that has no snapshot yet.
    int64_t seen = 0;
    for (int i = 0; i < count && !(stop && *stop); ++i) {
        // Unique to one upload, such as "phone-a-17", so the stored snapshot can be traced back to
        // the upload that made it.
        const std::string mark = device + "-" + std::to_string(i);
        Json body = {{"user_info", {{"mark", mark}}}, {"revision", seen}, {"device", device}};
        Json answer = Post(ports[i % ports.size()], "/a/gb/open/user/info-update", body, cookie);
        // No answer leaves `seen` as it was, so the next upload names the same base again.
        if (!answer.is_object()) {
            ++heard.unanswered;
            continue;
        }
        if (answer["error_code"] == 0) {
            std::lock_guard<std::mutex> g(heard.lock);
            heard.saved.push_back({answer["data"]["revision"].get<int64_t>(), seen, device, mark});
        }
        // Taken from refusals too: a refused device learns the current revision here, and its next
        // upload can be saved.
        if (answer["data"].is_object() && answer["data"].contains("revision"))
            seen = answer["data"]["revision"].get<int64_t>();
    }
}

TEST_F(PostgresServersTest, TwoDevicesUploadingThroughTwoProcessesAtOnceLoseNoSavedUpload) {
    Json login = AppleLogin(Port(0), "player.8", "nonce-race");
    ASSERT_EQ(login["error_code"], 0);
    const std::string cookie = "auth_token=" + login["data"]["auth_token"].get<std::string>();
    Heard heard;
    std::thread phoneA([&] { Uploads({Port(0), Port(1)}, cookie, "phone-a", 200, heard); });
    std::thread phoneB([&] { Uploads({Port(1), Port(0)}, cookie, "phone-b", 200, heard); });
    // After both joins no thread writes to `heard`, so the checks below read it without the lock.
    phoneA.join();
    phoneB.join();
    EXPECT_EQ(heard.unanswered, 0);
    ASSERT_FALSE(heard.saved.empty());
    // The threads append in the order they hear answers, which need not be the order of the
    // revisions.
    std::sort(heard.saved.begin(), heard.saved.end());
    for (size_t i = 0; i < heard.saved.size(); ++i) {
        const Saved& s = heard.saved[i];
        // Catches both faults: 1, 2, 4 fails at index 2, which expects 3, and so does 1, 2, 2.
        ASSERT_EQ(s.revision, static_cast<int64_t>(i + 1)) << "a gap, or a revision saved twice";
        // Saved over the revision before it, or over the device's own (whose answer it lost).
        if (i > 0 && s.base != s.revision - 1) {
            // For example, revision 7 sent on base 5 passes only if revision 6 came from the same
            // device.
            EXPECT_EQ(heard.saved[i - 1].device, s.device)
                << "revision " << s.revision << " overwrote one it never saw";
        }
    }
    Json back = AppleLogin(Port(1), "player.8", "nonce-read");
    ASSERT_EQ(back["error_code"], 0);
    EXPECT_EQ(back["data"]["revision"], static_cast<int64_t>(heard.saved.size()));
    EXPECT_EQ(back["data"]["user_info"]["mark"], heard.saved.back().mark)
        << "the stored snapshot is the last one answered as saved";
}

TEST_F(PostgresServersTest, AProcessKilledMidUploadLosesNoUploadItAnsweredAsSaved) {
    Json login = AppleLogin(Port(0), "player.9", "nonce-kill");
    ASSERT_EQ(login["error_code"], 0);
    const std::string cookie = "auth_token=" + login["data"]["auth_token"].get<std::string>();
    Heard heard;
    std::atomic<bool> stop{false};
    // The count is only a ceiling; `stop` ends the thread. It uses the second process alone, so
    // the kill is sure to cut it off.
    std::thread phone([&] { Uploads({Port(1)}, cookie, "phone-k", 100000, heard, &stop); });
    // Killed while uploads pour in, after some were answered.
    for (int i = 0; i < 3000; ++i) {
        {
            std::lock_guard<std::mutex> g(heard.lock);
            if (heard.saved.size() >= 40) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The loop above waits up to 3000 times 5 ms, about 15 seconds, for 40 saved uploads; the size
    // is checked again after the join.
    servers[1]->Kill();
    while (heard.unanswered == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Set only after one upload went unanswered, which proves the phone met the dead server.
    stop = true;
    phone.join();
    ASSERT_GE(heard.saved.size(), 40u);
    // A single device waits for each answer before its next upload, so the last entry is the
    // newest without sorting.
    const int64_t lastSaved = heard.saved.back().revision;
    const std::string lastMark = heard.saved.back().mark;
    Json back = AppleLogin(Port(0), "player.9", "nonce-after");
    ASSERT_EQ(back["error_code"], 0);
    const int64_t stored = back["data"]["revision"];
    // The upload under way at the kill may have been stored without its answer; none answered is lost.
    EXPECT_GE(stored, lastSaved);
    // At most one more, since the phone has only one upload under way at a time.
    EXPECT_LE(stored, lastSaved + 1);
    // When the revision is one higher, the snapshot belongs to the unanswered upload, whose mark
    // was not recorded.
    if (stored == lastSaved) {
        EXPECT_EQ(back["data"]["user_info"]["mark"], lastMark);
    }
}

}  // namespace
