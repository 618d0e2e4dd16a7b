// drelk-server under hostile load on loopback: 200 connections that trickle a byte a second or
// say nothing, and a flood of 2,000 logins from one address, beside 20 players logging in and
// uploading 46 KB saves. The players see no error and quick answers; the server's memory stays
// bounded, the flood hears 429, and nothing stays open once the hostile clients go.
#include <dirent.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DrelkServerProcess.h"
#include "support/HostileClients.h"
#include "support/RawHttp.h"
#include "support/TestFolder.h"

namespace {

using Json = nlohmann::json;
using namespace TestSupport;
using Clock = std::chrono::steady_clock;

const std::string kGuest = R"({"login_type":"unity","account_token":"x"})";

long StatusKib(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string k;
    long value = 0;
    while (status >> k)
        if (k == key + ":" && (status >> value)) return value;
    return -1;
}

int OpenFds(pid_t pid) {
    int n = 0;
    if (DIR* d = opendir(("/proc/" + std::to_string(pid) + "/fd").c_str())) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n - 2;
}

TEST(HostileLoadTest, SlowSilentAndFloodingClientsLeaveThePlayersTheirServer) {
    auto folder = FreshTestFolder("drelk-hostile");
    // The sanitized build's allocator holds freed memory back for 256 MB by default; its peak would
    // measure that, not the server.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanBefore = asan ? asan : "";
    setenv("ASAN_OPTIONS", (asanBefore + (asanBefore.empty() ? "" : ":") + "quarantine_size_mb=8").c_str(),
           1);
    DrelkServerProcess server(folder);
    // The default rates, which the other tests lift.
    ASSERT_TRUE(server.Start({"--rate-per-address", "50", "--guests-per-address-minute", "10"}))
        << server.Log();
    if (asan)
        setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    const int port = server.port;
    // Counted once the server has settled (its store opens a second connection of its own).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int fdsBefore = OpenFds(server.Pid());
    const long rssBefore = StatusKib(server.Pid(), "VmRSS");

    const auto hostileStart = Clock::now();
    auto hostile = std::make_unique<HostileClients>(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The flood: 2,000 guest logins from one address, four at a time, each on a new connection.
    std::atomic<int> flooded{0}, limited{0};
    std::vector<std::thread> flood;
    for (int w = 0; w < 4; ++w)
        flood.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                RawAnswer a = RawOnce(port, RawRequest("POST", "/a/gb/open/user/login", kGuest), "127.0.0.2");
                ++flooded;
                if (a.status == 429) ++limited;
            }
        });

    // The players: each from an address of its own on one kept-alive connection, two logins and
    // then a 46 KB save every 200 ms, as a phone that saves often would.
    const std::string blob(46 * 1024, 'p');
    std::mutex lock;
    std::vector<double> ms;
    std::vector<std::string> errors;
    std::vector<std::thread> players;
    for (int p = 0; p < 20; ++p)
        players.emplace_back([&, p] {
            const std::string from = "127.0.0." + std::to_string(10 + p);
            int fd = RawConnect(port, from);
            std::string cookie;
            int64_t revision = 0;
            auto ask = [&](const std::string& path, const std::string& body) {
                const auto start = Clock::now();
                RawAnswer a;
                if (fd >= 0 && RawSend(fd, RawRequest("POST", path, body, cookie))) a = RawRead(fd);
                const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                Json j = Json::parse(a.body, nullptr, false);
                std::lock_guard<std::mutex> g(lock);
                ms.push_back(took);
                if (a.status != 200 || !j.is_object() || j["error_code"] != 0) {
                    errors.push_back(from + " " + path + " -> " + std::to_string(a.status) + " " +
                                     a.body.substr(0, 200));
                    return Json();
                }
                return j["data"];
            };
            for (int i = 0; i < 2; ++i) {
                Json data = ask("/a/gb/open/user/login", kGuest);
                if (data.is_object())
                    cookie = "Cookie: auth_token=" + data["auth_token"].get<std::string>() + "\r\n";
            }
            for (int i = 0; i < 25; ++i) {
                Json body = {
                    {"user_info", {{"blob", blob}, {"n", i}}}, {"revision", revision}, {"device", from}};
                Json data = ask("/a/gb/open/user/info-update", body.dump());
                if (data.is_object()) revision = data["revision"].get<int64_t>();
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            if (fd >= 0) close(fd);
        });
    for (auto& t : players) t.join();
    for (auto& t : flood) t.join();
    // Long enough for the deadline and the idle time (5 s each) to have closed every one once.
    std::this_thread::sleep_until(hostileStart + std::chrono::seconds(7));

    const long rssPeak = StatusKib(server.Pid(), "VmHWM");
    RawAnswer metrics = RawOnce(port, RawRequest("GET", "/metrics"));
    hostile->Stop();
    const int reopened = hostile->reopened;
    hostile.reset();

    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    ASSERT_FALSE(ms.empty());
    std::sort(ms.begin(), ms.end());
    const double p99 = ms[ms.size() * 99 / 100];
    EXPECT_LT(p99, 200) << "p99 of the players' answers, ms";
    EXPECT_GT(limited, 1500) << "of " << flooded << " flooding logins";
    EXPECT_LT(rssPeak - rssBefore, 96 * 1024) << "KiB grown, from " << rssBefore;
    EXPECT_GT(reopened, 100) << "the deadline and the idle time closed the hostile connections";
    EXPECT_NE(metrics.body.find("drelk_requests_timed_out_total"), std::string::npos);
    // Once they go, so do their sockets.
    int fds = 0;
    for (int i = 0; i < 40 && (fds = OpenFds(server.Pid())) > fdsBefore; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(fds, fdsBefore) << "descriptors left open";
    std::printf(
        "players: %zu answers, p50 %.1f p99 %.1f ms; flood: %d of %d refused 429; hostile reopened %d; "
        "memory %ld -> peak %ld KiB\n",
        ms.size(), ms[ms.size() / 2], p99, limited.load(), flooded.load(), reopened, rssBefore, rssPeak);
    server.Stop();
    std::filesystem::remove_all(folder);
}

}  // namespace
