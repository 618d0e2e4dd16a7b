// Requests to drelk-server on loopback: guest logins, full-save uploads and server-time posts, by
// four clients at once, on three set-ups: a SQLite file and one process; a PostgreSQL database and
// one process; the same database and two processes, the clients spread over them. Each reports
// requests per second and its 99th percentile answer time (p99_ms); a table of the three rows
// closes the run. The budget is a full-save upload answered in under 20 ms on every row, and two
// processes no slower than one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int kClients = 4;

// One drelk-server process on `db`, for the whole run.
class Server {
  public:
    explicit Server(const std::string& db) {
        std::string exe = (fs::path(DRELK_DATA).parent_path() / "drelk-server").string();
        int out[2];
        if (pipe(out) != 0) return;
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(out[1], 1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            // All clients come from one address here: its rates are lifted.
            execl(exe.c_str(), exe.c_str(), "--port", "0", "--db", db.c_str(), "--rate-per-address", "0",
                  "--guests-per-address-minute", "0", "--guests-per-minute", "0",
                  static_cast<char*>(nullptr));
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
    }
    int port = 0;

  private:
    pid_t m_Pid = -1;
    int m_Out = -1;
};

// The first line the scratch PostgreSQL script prints for `args`; "" when it fails.
std::string ScratchPostgres(const std::string& args) {
    FILE* p = popen(("bash " DRELK_SCRATCH_POSTGRES " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    if (pclose(p) != 0) return {};
    if (auto nl = out.find('\n'); nl != std::string::npos) out.resize(nl);
    return out;
}

struct Setup {
    const char* name;
    bool postgres;
    int processes;
};
constexpr Setup kSetups[] = {
    {"sqlite_1process", false, 1},
    {"postgresql_1process", true, 1},
    {"postgresql_2processes", true, 2},
};

// Every server and database of the run, made on first use and ended at exit.
class Servers {
  public:
    ~Servers() {
        m_Servers.clear();
        if (!m_PgUri.empty()) ScratchPostgres("stop " + m_PgDir.string());
        fs::remove_all(m_Folder);
    }
    // The ports of a set-up's processes; empty when it cannot run here.
    const std::vector<int>& Ports(const Setup& s) {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto it = m_Ports.find(s.name);
        if (it != m_Ports.end()) return it->second;
        std::vector<int>& ports = m_Ports[s.name];
        fs::create_directories(m_Folder);
        std::string db = (m_Folder / (std::string(s.name) + ".db")).string();
        if (s.postgres) {
            if (m_PgUri.empty() && !m_PgTried) {
                m_PgTried = true;
                m_PgUri = ScratchPostgres("start " + m_PgDir.string() + " " + std::to_string(getpid()));
            }
            db = m_PgUri.empty() ? "" : ScratchPostgres("createdb " + m_PgDir.string() + " " + s.name);
            if (db.empty()) return ports;
        }
        for (int i = 0; i < s.processes; ++i) {
            m_Servers.push_back(std::make_unique<Server>(db));
            if (m_Servers.back()->port <= 0) {
                ports.clear();
                return ports;
            }
            ports.push_back(m_Servers.back()->port);
        }
        return ports;
    }

  private:
    fs::path m_Folder = fs::temp_directory_path() / ("drelk-bench-server-" + std::to_string(getpid()));
    fs::path m_PgDir = "/tmp/drelk-bench-pg-" + std::to_string(getpid());
    std::string m_PgUri;
    bool m_PgTried = false;
    std::vector<std::unique_ptr<Server>> m_Servers;
    std::map<std::string, std::vector<int>> m_Ports;
    std::mutex m_Lock;
};

Servers& TheServers() {
    static Servers servers;
    return servers;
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

// The answer times and the wall time of a benchmark's last run, over all its clients.
struct Record {
    std::vector<double> ms;
    double seconds = 0;
};
std::mutex g_RecordsLock;
std::map<std::string, Record> g_Records;  // "set-up/kind"

double P99(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

enum class Kind { Login, Upload, ServerTime };
constexpr const char* kKindNames[] = {"login", "upload", "server_time"};

// One client posting as fast as it is answered, to the process its number falls on.
void Run(benchmark::State& state, const Setup& setup, Kind kind) {
    const std::string key = std::string(setup.name) + "/" + kKindNames[static_cast<int>(kind)];
    if (state.thread_index() == 0) {
        std::lock_guard<std::mutex> lock(g_RecordsLock);
        g_Records[key] = Record{};
    }
    const std::vector<int>& ports = TheServers().Ports(setup);
    if (ports.empty()) {
        state.SkipWithError("this set-up does not run here (no PostgreSQL?)");
        return;
    }
    httplib::Client http("127.0.0.1", ports[static_cast<size_t>(state.thread_index()) % ports.size()]);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    std::string path, cookie = "null";
    nlohmann::json body;
    int64_t revision = 0;
    switch (kind) {
        case Kind::Login:
            path = "/a/gb/open/user/login";
            body = GuestLogin();
            break;
        case Kind::ServerTime:
            path = "/a/fit/game/system/current_time";
            body = {{"time_zone", "GMT+00:00"}};
            break;
        case Kind::Upload: {
            // Each client its own account; each upload names the revision the one before it made.
            auto login = http.Post("/a/gb/open/user/login", GuestLogin().dump(), "application/json");
            if (!login) {
                state.SkipWithError("no server");
                return;
            }
            cookie =
                "auth_token=" + nlohmann::json::parse(login->body)["data"]["auth_token"].get<std::string>();
            path = "/a/gb/open/user/info-update";
            body = {{"time_zone", "GMT+00:00"}, {"user_info", FullSave()}, {"revision", 0}};
            state.counters["body_kb"] = benchmark::Counter(static_cast<double>(body.dump().size()) / 1024.0,
                                                           benchmark::Counter::kAvgThreads);
            break;
        }
    }
    const std::string fixed = body.dump();
    std::vector<double> ms;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string text = fixed;
        if (kind == Kind::Upload) {
            body["revision"] = revision++;
            text = body.dump();
        }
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
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["p99_ms"] = benchmark::Counter(P99(ms), benchmark::Counter::kAvgThreads);
    state.SetItemsProcessed(state.iterations());
    std::lock_guard<std::mutex> lock(g_RecordsLock);
    Record& record = g_Records[key];
    record.ms.insert(record.ms.end(), ms.begin(), ms.end());
    record.seconds = std::max(record.seconds, seconds);
}

// The three rows: requests per second and p99 of each kind.
void PrintRows() {
    std::printf("\n%-24s %12s %8s %12s %8s %14s %8s\n", "server", "logins/s", "p99 ms", "uploads/s", "p99 ms",
                "server-time/s", "p99 ms");
    for (const Setup& s : kSetups) {
        std::printf("%-24s", s.name);
        for (const char* kind : kKindNames) {
            auto it = g_Records.find(std::string(s.name) + "/" + kind);
            if (it == g_Records.end() || it->second.ms.empty() || it->second.seconds <= 0) {
                std::printf(" %12s %8s", "-", "-");
                continue;
            }
            const Record& r = it->second;
            std::printf(" %12.0f %8.2f", static_cast<double>(r.ms.size()) / r.seconds, P99(r.ms));
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Setup& s : kSetups)
        for (int k = 0; k < 3; ++k)
            benchmark::RegisterBenchmark(
                (std::string("BM_") + kKindNames[k] + "/" + s.name).c_str(),
                [&s, k](benchmark::State& state) { Run(state, s, static_cast<Kind>(k)); })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(2.0)
                ->Threads(kClients)
                ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintRows();
    benchmark::Shutdown();
    return 0;
}
