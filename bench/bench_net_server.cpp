// Requests to drelk-server on loopback: guest logins, full-save uploads and server-time posts.
// Each reports requests per second and its 99th percentile answer time (p99_ms); the budget is a
// full-save upload answered in under 20 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// drelk-server in a fresh folder, for the whole run.
class Server {
  public:
    Server() {
        m_Folder = fs::temp_directory_path() / ("drelk-bench-server-" + std::to_string(getpid()));
        fs::create_directories(m_Folder);
        std::string exe = (fs::path(DRELK_DATA).parent_path() / "drelk-server").string();
        std::string db = (m_Folder / "server.db").string();
        int out[2];
        if (pipe(out) != 0) return;
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(out[1], 1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            execl(exe.c_str(), exe.c_str(), "--port", "0", "--db", db.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        m_Out = out[0];
        auto colon = line.rfind(':');
        if (colon != std::string::npos) port = std::atoi(line.c_str() + colon + 1);
    }
    ~Server() {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Out >= 0) close(m_Out);
        fs::remove_all(m_Folder);
    }
    int port = 0;

  private:
    fs::path m_Folder;
    pid_t m_Pid = -1;
    int m_Out = -1;
};

Server& TheServer() {
    static Server server;
    return server;
}

nlohmann::json GuestLogin() {
    return {{"time_zone", "GMT+00:00"},
            {"login_type", "unity"},
            {"account_token", "1"},
            {"user_identifier", "1"},
            {"authorization_code", "1"},
            {"name", "1"},
            {"email", "1"}};
}

// A late-game save: every character dressed, hundreds of finished tasks.
nlohmann::json FullSave() {
    nlohmann::json characters = nlohmann::json::array();
    for (int id = 1; id <= 40; ++id) {
        nlohmann::json c = {{"id", id},
                            {"characName", "Character " + std::to_string(id)},
                            {"ResourcePath", "Characters/Character" + std::to_string(id)}};
        for (const char* slot :
             {"hairSkinPath",      "blushSkinPath",  "lipstickSkinPath", "eyebrowSkinPath",
              "eyeShadowSkinPath", "clothSkinPath",  "pantsSkinPath",    "shoesSkinPath",
              "bagSkin",           "dressSkin",      "earringSkin",      "necklaceSkin",
              "coatSkin",          "faceSkin",       "braceletSkin",     "backgroundName",
              "DinnerScenesSkin",  "DinnerRoseSkin", "DinnerWineSkin",   "DinnerCandleSkin",
              "glassSkin",         "sockSkin"})
            c[slot] = std::string("Skins/") + slot + "_" + std::to_string(id * 7 % 31);
        c["hasShaveLegHair"] = id % 2 == 0;
        c["needRemoveExtraSkinList"] = {"extra_a", "extra_b"};
        c["needRemoveUnderTakeType"] = {1, 2, 3};
        c["needRemoveUnderTakeMakeUpType"] = {4, 5};
        c["RestaurantType"] = id % 3;
        characters.push_back(c);
    }
    std::vector<int> finished;
    for (int i = 1; i <= 600; ++i) finished.push_back(1000 + i);
    return {{"diamond", 5000},
            {"coin", 123456},
            {"ChapterID", 30},
            {"TaskListGroupID", 12},
            {"FinishTaskIDs", finished},
            {"newUserGuideStatus", 99999},
            {"CurrentCharacterID", 3},
            {"status", 0},
            {"IsReachAllStroyEnd", false},
            {"ThreeMatchLevel", 600},
            {"CharactersDic", characters},
            {"StoryLineID", 7}};
}

// Posts `body` as fast as it answers; reports the rate and the 99th percentile.
template <class Body>
void Run(benchmark::State& state, const std::string& path, Body body, const std::string& cookie = "null") {
    httplib::Client http("127.0.0.1", TheServer().port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    std::vector<double> ms;
    for (auto _ : state) {
        std::string text = body();
        auto start = std::chrono::steady_clock::now();
        auto r = http.Post(path.c_str(), {{"cookie", cookie}}, text, "application/json");
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!r || r->status != 200) {
            state.SkipWithError("the server did not answer");
            return;
        }
        benchmark::DoNotOptimize(r->body);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p99_ms"] = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.SetItemsProcessed(state.iterations());
}

void BM_Login(benchmark::State& state) {
    const std::string body = GuestLogin().dump();
    Run(state, "/a/gb/open/user/login", [&] { return body; });
}

void BM_FullSaveUpload(benchmark::State& state) {
    httplib::Client http("127.0.0.1", TheServer().port);
    auto login = http.Post("/a/gb/open/user/login", GuestLogin().dump(), "application/json");
    if (!login) {
        state.SkipWithError("no server");
        return;
    }
    std::string token = nlohmann::json::parse(login->body)["data"]["auth_token"];
    nlohmann::json body = {{"time_zone", "GMT+00:00"}, {"user_info", FullSave()}, {"revision", 0}};
    int64_t revision = 0;
    state.counters["body_kb"] = static_cast<double>(body.dump().size()) / 1024.0;
    // Each upload names the revision the one before it made, as the game does.
    Run(
        state, "/a/gb/open/user/info-update",
        [&] {
            body["revision"] = revision++;
            return body.dump();
        },
        "auth_token=" + token);
}

void BM_ServerTime(benchmark::State& state) {
    Run(state, "/a/fit/game/system/current_time", [] { return std::string(R"({"time_zone":"GMT+00:00"})"); });
}

}  // namespace

BENCHMARK(BM_Login)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FullSaveUpload)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ServerTime)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_MAIN();
