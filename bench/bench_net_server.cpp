// Requests to drelk-server on loopback, in three groups of rows.
// - Stores: guest logins, full-save uploads and server-time posts by four clients at once on a
//   SQLite file and one process, a PostgreSQL database and one process, and the same database and
//   two processes, the clients spread over them.
// - Scaling: guest logins and uploads by 64 client connections on one PostgreSQL database served
//   by 1, 2 and 4 processes, straight to the processes and through nginx (deploy/nginx's settings),
//   with the ratio to one process, and the CPU each part used (the processes, PostgreSQL, nginx,
//   the bench's own clients) in cores, to show what stops it.
// - Hostile: uploads by 16 clients to one process with no other connection, then beside 200
//   hostile ones (half trickle a byte a second, half say nothing), and the ratio.
// Each row reports requests per second and its 99th percentile answer time (p99_ms) and the
// machine's load then; tables of the rows close the run. The budgets: an upload answered in under
// 20 ms at the 99th percentile where one process holds the load, two processes at least 1.6 times
// one where the CPU is the limit, and the hostile connections costing at most a few percent.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HostileClients.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::HostileClients;

// Forks `args` (stdout to `out`, or with stderr to /dev/null) and returns the child, or -1. The
// child asks for SIGTERM when the thread that forked it ends (PR_SET_PDEATHSIG): a bench that is
// killed takes its servers and balancer along.
pid_t ForkExec(const std::vector<std::string>& args, int out) {
    std::vector<char*> argv;  // built before the fork: the child of a threaded process may not allocate
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the bench ended before the request took hold
    const int null = open("/dev/null", O_WRONLY);
    dup2(out >= 0 ? out : null, 1);
    dup2(null, 2);
    execv(argv[0], argv.data());
    _exit(127);
}

// ForkExec on one thread that lasts as long as the bench: the benchmark's client threads end after
// every row, and their end would signal what they forked.
pid_t Spawn(const std::vector<std::string>& args, int out) {
    struct Forker {
        std::mutex lock;
        std::condition_variable changed;
        std::function<void()> job;
        Forker() {
            std::thread([this] {
                std::unique_lock<std::mutex> hold(lock);
                for (;;) {
                    changed.wait(hold, [this] { return bool(job); });
                    job();
                    job = nullptr;
                    changed.notify_all();
                }
            }).detach();
        }
    };
    static Forker* forker = new Forker;  // never destroyed: its thread must outlive every child
    static std::mutex oneAtATime;
    std::lock_guard<std::mutex> turn(oneAtATime);
    pid_t pid = -1;
    std::unique_lock<std::mutex> hold(forker->lock);
    forker->job = [&] { pid = ForkExec(args, out); };
    forker->changed.notify_all();
    forker->changed.wait(hold, [] { return !forker->job; });
    return pid;
}

// One drelk-server process on `db`, for the whole run; `extra` are more arguments.
class Server {
  public:
    Server(const std::string& db, std::vector<std::string> extra) {
        std::vector<std::string> args = {
            (fs::path(DRELK_DATA).parent_path() / "drelk-server").string(), "--port", "0", "--db", db,
            // All clients come from one address here: its rates are lifted.
            "--rate-per-address", "0", "--guests-per-address-minute", "0", "--guests-per-minute", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        pid = Spawn(args, out[1]);
        close(out[1]);
        std::string line;
        char c = 0;
        while (pid > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
        m_Out = out[0];
        auto colon = line.rfind(':');
        if (colon != std::string::npos) port = std::atoi(line.c_str() + colon + 1);
    }
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (m_Out >= 0) close(m_Out);
    }
    int port = 0;
    pid_t pid = -1;

  private:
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

int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

// A file of /proc whole; "" when it cannot be read (its process may end while it is read, which
// a stream reports by throwing).
std::string ProcText(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fd);
    return n < 0 ? std::string() : text;
}

// CPU seconds a process has used, all its threads; its children's not.
double CpuSeconds(pid_t pid) {
    const std::string text = ProcText("/proc/" + std::to_string(pid) + "/stat");
    const size_t paren = text.rfind(')');
    if (paren == std::string::npos) return 0;
    std::istringstream fields(text.substr(paren + 2));
    std::string f;
    double ticks = 0;
    for (int i = 0; i < 13 && fields >> f; ++i)
        if (i >= 11) ticks += std::atof(f.c_str());  // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> out;
    // Processes come and go while it reads: no step of it may throw.
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string text = ProcText((e.path() / "stat").string());
        const size_t paren = text.rfind(')');
        if (paren == std::string::npos) continue;
        std::istringstream fields(text.substr(paren + 2));
        std::string state;
        pid_t ppid = 0;
        if (fields >> state >> ppid && ppid == parent) out.push_back(std::atoi(name.c_str()));
    }
    return out;
}

pid_t PidInFile(const fs::path& file) {
    std::ifstream in(file);
    pid_t pid = 0;
    in >> pid;
    return pid;
}

// Seconds a process's threads have waited for a CPU while ready to run (the scheduler's count).
double RunQueueSeconds(pid_t pid) {
    double sum = 0;
    std::error_code ec;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/task", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::istringstream in(ProcText((it->path() / "schedstat").string()));
        double onCpu = 0, waiting = 0;
        if (in >> onCpu >> waiting) sum += waiting / 1e9;
    }
    return sum;
}

// CPU seconds and run-queue seconds of processes.
struct Use {
    double cpu = 0, waiting = 0;
};
Use UseOf(const std::vector<pid_t>& pids) {
    Use u;
    for (pid_t p : pids) {
        u.cpu += CpuSeconds(p);
        u.waiting += RunQueueSeconds(p);
    }
    return u;
}
std::vector<pid_t> Tree(pid_t root) {
    if (root <= 0) return {};
    std::vector<pid_t> all = ChildrenOf(root);
    all.push_back(root);
    return all;
}

double LoadNow() {
    std::ifstream in("/proc/loadavg");
    double load = 0;
    in >> load;
    return load;
}

enum class Group { Stores, Scaling, Hostile };
struct Setup {
    const char* name;
    Group group;
    bool postgres;
    int processes;
    int clients;
    bool balancer = false;
    int hostile = 0;     // hostile connections beside the clients
    bool paced = false;  // each client at its share of half the rate one process held unpaced
};
constexpr Setup kSetups[] = {
    {"sqlite_1process", Group::Stores, false, 1, 4},
    {"postgresql_1process", Group::Stores, true, 1, 4},
    {"postgresql_2processes", Group::Stores, true, 2, 4},
    {"direct_1process", Group::Scaling, true, 1, 64},
    {"direct_2processes", Group::Scaling, true, 2, 64},
    {"direct_4processes", Group::Scaling, true, 4, 64},
    {"direct_1process_half_load", Group::Scaling, true, 1, 64, false, 0, true},
    {"nginx_1process", Group::Scaling, true, 1, 64, true},
    {"nginx_2processes", Group::Scaling, true, 2, 64, true},
    {"nginx_4processes", Group::Scaling, true, 4, 64, true},
    {"hostile_0", Group::Hostile, false, 1, 16, false, 0},
    {"hostile_200", Group::Hostile, false, 1, 16, false, 200},
};
constexpr int kScaleMax = 4;

// Every server, database and balancer of the run, made on first use and ended at exit.
class Servers {
  public:
    ~Servers() {
        if (m_Nginx > 0) {
            kill(m_Nginx, SIGTERM);
            waitpid(m_Nginx, nullptr, 0);
        }
        m_Servers.clear();
        if (!m_PgUri.empty()) ScratchPostgres("stop " + m_PgDir.string());
        fs::remove_all(m_Folder);
    }
    // Where a set-up's clients go (one port each process, or the balancer's) and the processes
    // that serve it; no ports when it cannot run here.
    struct Target {
        std::vector<int> ports;
        std::vector<pid_t> pids;
    };
    const Target& For(const Setup& s) {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto it = m_Targets.find(s.name);
        if (it != m_Targets.end()) return it->second;
        Target& t = m_Targets[s.name];
        fs::create_directories(m_Folder);
        if (s.group == Group::Scaling) {
            // One database and four processes for every scaling row; a row uses the first N.
            if (m_Scale.empty()) {
                const std::string db = Database("scale");
                for (int i = 0; i < kScaleMax && !db.empty(); ++i) {
                    // A small pool: the server's four event loops use one connection each.
                    auto& server = Add(db, {"--db-connections", "4", "--max-per-address", "1000"});
                    if (server.port <= 0) break;
                    m_Scale.push_back(&server);
                }
                if (m_Scale.size() != kScaleMax) m_Scale.clear();
                if (!m_Scale.empty()) StartBalancer();
            }
            if (m_Scale.empty()) return t;
            for (int i = 0; i < s.processes; ++i) t.pids.push_back(m_Scale[i]->pid);
            if (!s.balancer)
                for (int i = 0; i < s.processes; ++i) t.ports.push_back(m_Scale[i]->port);
            else if (auto b = m_BalancerPorts.find(s.processes); b != m_BalancerPorts.end())
                t.ports.push_back(b->second);
            return t;
        }
        if (s.group == Group::Hostile) {
            // Both rows on one process, its limits as shipped.
            if (!m_HostileServer) m_HostileServer = &Add((m_Folder / "hostile.db").string(), {});
            if (m_HostileServer->port > 0) {
                t.ports.push_back(m_HostileServer->port);
                t.pids.push_back(m_HostileServer->pid);
            }
            return t;
        }
        const std::string db =
            s.postgres ? Database(s.name) : (m_Folder / (std::string(s.name) + ".db")).string();
        if (db.empty()) return t;
        for (int i = 0; i < s.processes; ++i) {
            Server& server = Add(db, {});
            if (server.port <= 0) return t = Target{};
            t.ports.push_back(server.port);
            t.pids.push_back(server.pid);
        }
        return t;
    }
    pid_t Postmaster() { return m_PgUri.empty() ? 0 : PidInFile(m_PgDir / "data" / "postmaster.pid"); }
    pid_t Nginx() { return m_BalancerPorts.empty() ? 0 : m_Nginx; }

  private:
    Server& Add(const std::string& db, std::vector<std::string> extra) {
        m_Servers.push_back(std::make_unique<Server>(db, std::move(extra)));
        return *m_Servers.back();
    }
    std::string Database(const std::string& name) {
        if (m_PgUri.empty() && !m_PgTried) {
            m_PgTried = true;
            m_PgUri = ScratchPostgres("start " + m_PgDir.string() + " " + std::to_string(getpid()));
        }
        return m_PgUri.empty() ? "" : ScratchPostgres("createdb " + m_PgDir.string() + " " + name);
    }
    // nginx in front of the first 1, 2 and 4 scaling processes, on a port each, with the
    // proxying settings of deploy/nginx/drelk.conf.
    void StartBalancer() {
        const char* nginx = "/usr/sbin/nginx";
        if (access(nginx, X_OK) != 0) return;
        std::ofstream conf(m_Folder / "nginx.conf");
        const std::string dir = m_Folder.string();
        // In the foreground, a child of the bench that goes with it.
        conf << "daemon off;\nuser root;\nworker_processes 4;\npid " << dir << "/nginx.pid;\nerror_log "
             << dir
             << "/nginx-error.log warn;\nevents { worker_connections 1024; }\nhttp {\n  access_log off;\n";
        for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
            conf << "  " << temp << "_temp_path " << dir << "/nginx-" << temp << ";\n";
        std::map<int, int> ports;
        for (int n : {1, 2, 4}) {
            conf << "  upstream drelk" << n << " {\n";
            for (int i = 0; i < n; ++i)
                conf << "    server 127.0.0.1:" << m_Scale[i]->port << " max_fails=1 fail_timeout=3s;\n";
            ports[n] = FreePort();
            conf << "    keepalive 32;\n    keepalive_timeout 4s;\n  }\n"
                 << "  server {\n    listen 127.0.0.1:" << ports[n] << ";\n"
                 << "    client_max_body_size 2m;\n    client_body_buffer_size 1m;\n"
                 << "    location / {\n      proxy_pass http://drelk" << n << ";\n"
                 << "      proxy_http_version 1.1;\n      proxy_set_header Connection \"\";\n"
                 << "      proxy_set_header X-Forwarded-For $remote_addr;\n"
                 << "      proxy_next_upstream error timeout http_502 http_503 http_504;\n    }\n  }\n";
        }
        conf << "}\n";
        conf.close();
        m_Nginx = Spawn({nginx, "-e", dir + "/nginx-error.log", "-c", dir + "/nginx.conf", "-p", dir}, -1);
        // Ready once it has written its pid; gone at once when its settings are refused.
        bool ready = false;
        for (int i = 0; i < 100 && m_Nginx > 0 && !ready; ++i) {
            if (waitpid(m_Nginx, nullptr, WNOHANG) == m_Nginx)
                m_Nginx = -1;
            else if (!(ready = PidInFile(m_Folder / "nginx.pid") == m_Nginx))
                usleep(20000);
        }
        if (!ready) return;
        m_BalancerPorts = ports;
    }

    fs::path m_Folder = fs::temp_directory_path() / ("drelk-bench-server-" + std::to_string(getpid()));
    fs::path m_PgDir = "/tmp/drelk-bench-pg-" + std::to_string(getpid());
    std::string m_PgUri;
    bool m_PgTried = false;
    std::vector<std::unique_ptr<Server>> m_Servers;
    std::vector<Server*> m_Scale;
    std::map<int, int> m_BalancerPorts;
    pid_t m_Nginx = -1;
    Server* m_HostileServer = nullptr;
    std::map<std::string, Target> m_Targets;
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

// The answer times and the wall time of a benchmark's last run, over all its clients, the cores
// each part used meanwhile and the machine's load at its end.
struct Record {
    std::vector<double> ms;
    double seconds = 0;
    // Cores busy, and cores' worth of time spent ready but waiting for a CPU.
    double serverCores = 0, serverWaiting = 0, postgresCores = 0, postgresWaiting = 0, nginxCores = 0,
           benchCores = 0;
    double load = 0;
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

// What the parts have used so far: the set-up's processes, PostgreSQL, nginx, this bench.
struct UseSplit {
    Use servers, postgres, nginx, bench;
};
UseSplit UseNow(const std::vector<pid_t>& servers) {
    return {UseOf(servers), UseOf(Tree(TheServers().Postmaster())), UseOf(Tree(TheServers().Nginx())),
            UseOf({getpid()})};
}

const Record* Find(const char* setup, const char* kind) {
    auto it = g_Records.find(std::string(setup) + "/" + kind);
    if (it == g_Records.end() || it->second.ms.empty() || it->second.seconds <= 0) return nullptr;
    return &it->second;
}
double Rate(const Record& r) {
    return static_cast<double>(r.ms.size()) / r.seconds;
}

// The rounds of a row as one: their answers, their time, the cores each part used on average
// over that time, and the highest load.
std::optional<Record> Merged(const std::string& name, const char* kind, int rounds) {
    Record m;
    for (int round = 1; round <= rounds; ++round) {
        const Record* r = Find((name + "#" + std::to_string(round)).c_str(), kind);
        if (!r) return std::nullopt;
        m.ms.insert(m.ms.end(), r->ms.begin(), r->ms.end());
        m.seconds += r->seconds;
        m.serverCores += r->serverCores * r->seconds;
        m.serverWaiting += r->serverWaiting * r->seconds;
        m.postgresCores += r->postgresCores * r->seconds;
        m.postgresWaiting += r->postgresWaiting * r->seconds;
        m.nginxCores += r->nginxCores * r->seconds;
        m.benchCores += r->benchCores * r->seconds;
        m.load = std::max(m.load, r->load);
    }
    for (double* v : {&m.serverCores, &m.serverWaiting, &m.postgresCores, &m.postgresWaiting, &m.nginxCores,
                      &m.benchCores})
        *v /= m.seconds;
    return m;
}

std::unique_ptr<HostileClients> g_Hostile;
int g_HostileReopened = 0;
// The hostile rows alternate, so that a change in the machine's load falls on both alike.
constexpr int kHostileRounds = 3;
// So do the scaling rows, in two rounds of 1, 2 and 4 processes.
constexpr int kScaleRounds = 2;

std::string KeyOf(const Setup& setup, int round, Kind kind) {
    return std::string(setup.name) + (round > 0 ? "#" + std::to_string(round) : "") + "/" +
           kKindNames[static_cast<int>(kind)];
}

// One client posting as fast as it is answered, to the process its number falls on.
void Run(benchmark::State& state, const Setup& setup, int round, Kind kind) {
    const std::string key = KeyOf(setup, round, kind);
    const Servers::Target& target = TheServers().For(setup);
    if (state.thread_index() == 0) {
        std::lock_guard<std::mutex> lock(g_RecordsLock);
        g_Records[key] = Record{};
        if (setup.hostile > 0 && !target.ports.empty() && !g_Hostile) {
            g_Hostile = std::make_unique<HostileClients>(target.ports[0]);
            // They stand before the clients begin.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        } else if (setup.hostile == 0 && g_Hostile) {
            g_Hostile->Stop();
            g_HostileReopened += g_Hostile->reopened;
            g_Hostile.reset();
            // The server has closed their sockets before the clients begin.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }
    if (target.ports.empty()) {
        state.SkipWithError("this set-up does not run here (no PostgreSQL? no nginx?)");
        return;
    }
    httplib::Client http("127.0.0.1",
                         target.ports[static_cast<size_t>(state.thread_index()) % target.ports.size()]);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    std::string path, cookie = "null";
    nlohmann::json body;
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
            if (!login || login->status != 200) {
                state.SkipWithError("no server");
                return;
            }
            cookie =
                "auth_token=" + nlohmann::json::parse(login->body)["data"]["auth_token"].get<std::string>();
            path = "/a/gb/open/user/info-update";
            body = {{"time_zone", "GMT+00:00"}, {"user_info", FullSave()}, {"revision", -987654321}};
            state.counters["body_kb"] = benchmark::Counter(static_cast<double>(body.dump().size()) / 1024.0,
                                                           benchmark::Counter::kAvgThreads);
            break;
        }
    }
    // The revision spliced into the text, so that the clients spend no time on JSON.
    const std::string fixed = body.dump();
    const size_t mark = fixed.find("-987654321");
    int64_t revision = 0;
    std::vector<double> ms;
    // A paced client sends at its times, however quick the answers.
    std::chrono::duration<double> interval{0};
    if (setup.paced) {
        std::lock_guard<std::mutex> lock(g_RecordsLock);
        const Record* one =
            Find(("direct_1process#" + std::to_string(round)).c_str(), kKindNames[static_cast<int>(kind)]);
        if (!one) {
            state.SkipWithError("runs after the unpaced row of one process");
            return;
        }
        interval = std::chrono::duration<double>(setup.clients / (0.5 * Rate(*one)));
    }
    UseSplit before;
    auto began = std::chrono::steady_clock::now();
    auto next = began;
    bool first = true;
    for (auto _ : state) {
        // Timed from here: every client has made its account by now (the loop's start waits).
        if (first) {
            first = false;
            if (state.thread_index() == 0) before = UseNow(target.pids);
            began = std::chrono::steady_clock::now();
            next = began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               interval * state.thread_index() / setup.clients);
        }
        if (setup.paced) {
            std::this_thread::sleep_until(next);
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval);
        }
        std::string text = fixed;
        if (mark != std::string::npos) text.replace(mark, 10, std::to_string(revision++));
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
    if (state.thread_index() == 0) {
        // Every client has finished here: the loop's end waits for all of them.
        const UseSplit after = UseNow(target.pids);
        record.serverCores = (after.servers.cpu - before.servers.cpu) / seconds;
        record.serverWaiting = (after.servers.waiting - before.servers.waiting) / seconds;
        record.postgresCores = (after.postgres.cpu - before.postgres.cpu) / seconds;
        record.postgresWaiting = (after.postgres.waiting - before.postgres.waiting) / seconds;
        record.nginxCores = (after.nginx.cpu - before.nginx.cpu) / seconds;
        record.benchCores = (after.bench.cpu - before.bench.cpu) / seconds;
        record.load = LoadNow();
        state.counters["load"] = record.load;
    }
}

void PrintStores() {
    std::printf("\n%-24s %12s %8s %12s %8s %14s %8s %6s\n", "server (4 clients)", "logins/s", "p99 ms",
                "uploads/s", "p99 ms", "server-time/s", "p99 ms", "load");
    for (const Setup& s : kSetups) {
        if (s.group != Group::Stores) continue;
        std::printf("%-24s", s.name);
        double load = 0;
        for (const char* kind : kKindNames) {
            const Record* r = Find(s.name, kind);
            if (!r) {
                std::printf(" %12s %8s", "-", "-");
                continue;
            }
            std::printf(" %12.0f %8.2f", Rate(*r), P99(r->ms));
            load = r->load;
        }
        std::printf(" %6.1f\n", load);
    }
}

// Rates, their ratio to one process by the same way in, and the cores each part used.
void PrintScaling() {
    // Cores: busy (and waiting for a CPU) during the uploads.
    std::printf("\n%-26s %9s %7s %6s %9s %7s %6s  %-43s %5s\n", "PostgreSQL, 64 conn.", "logins/s", "p99 ms",
                "x1", "uploads/s", "p99 ms", "x1", "cores: servers(wait) pg(wait) nginx bench", "load");
    for (const Setup& s : kSetups) {
        if (s.group != Group::Scaling) continue;
        const std::string one = s.balancer ? "nginx_1process" : "direct_1process";
        std::printf("%-26s", s.name);
        for (const char* kind : {"login", "upload"}) {
            auto r = Merged(s.name, kind, kScaleRounds);
            auto base = Merged(one, kind, kScaleRounds);
            if (!r) {
                std::printf(" %9s %7s %6s", "-", "-", "-");
                continue;
            }
            std::printf(" %9.0f %7.2f", Rate(*r), P99(r->ms));
            if (base)
                std::printf(" %5.2fx", Rate(*r) / Rate(*base));
            else
                std::printf(" %6s", "-");
        }
        if (auto u = Merged(s.name, "upload", kScaleRounds))
            std::printf("  %14.1f(%4.1f) %5.1f(%4.1f) %5.1f %5.1f %5.1f", u->serverCores, u->serverWaiting,
                        u->postgresCores, u->postgresWaiting, u->nginxCores, u->benchCores, u->load);
        std::printf("\n");
    }
}

void PrintHostile() {
    std::printf("\n%-28s %10s %8s %10s %8s %7s %5s\n", "one process (SQLite), 16 cl.", "alone/s", "p99 ms",
                "hostile/s", "p99 ms", "ratio", "load");
    double quietSum = 0, loudSum = 0;
    for (int round = 1; round <= kHostileRounds; ++round) {
        const Record* quiet = Find(("hostile_0#" + std::to_string(round)).c_str(), "upload");
        const Record* loud = Find(("hostile_200#" + std::to_string(round)).c_str(), "upload");
        if (!quiet || !loud) continue;
        quietSum += Rate(*quiet);
        loudSum += Rate(*loud);
        std::printf("%-28s %10.0f %8.2f %10.0f %8.2f %7.3f %5.1f\n",
                    ("round " + std::to_string(round)).c_str(), Rate(*quiet), P99(quiet->ms), Rate(*loud),
                    P99(loud->ms), Rate(*loud) / Rate(*quiet), loud->load);
    }
    if (quietSum > 0)
        std::printf("uploads beside 200 hostile connections / alone: %.3f\n", loudSum / quietSum);
    if (g_Hostile) g_HostileReopened += g_Hostile->reopened;
    std::printf("hostile connections reopened after the server closed them: %d\n", g_HostileReopened);
}

}  // namespace

int main(int argc, char** argv) {
    auto add = [](const Setup& s, int round, Kind kind) {
        std::string name = std::string("BM_") + kKindNames[static_cast<int>(kind)] + "/" + s.name;
        if (round > 0) name += "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(
            name.c_str(), [&s, round, kind](benchmark::State& state) { Run(state, s, round, kind); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0)
            ->Threads(s.clients)
            ->UseRealTime();
    };
    for (const Setup& s : kSetups) {
        if (s.group != Group::Stores) continue;
        add(s, 0, Kind::Login);
        add(s, 0, Kind::Upload);
        add(s, 0, Kind::ServerTime);
    }
    for (int round = 1; round <= kScaleRounds; ++round)
        for (const Setup& s : kSetups)
            if (s.group == Group::Scaling) {
                add(s, round, Kind::Login);
                add(s, round, Kind::Upload);
            }
    for (int round = 1; round <= kHostileRounds; ++round)
        for (const Setup& s : kSetups)
            if (s.group == Group::Hostile) add(s, round, Kind::Upload);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (g_Hostile) g_Hostile->Stop();
    PrintStores();
    PrintScaling();
    PrintHostile();
    std::fflush(stdout);
    g_Hostile.reset();
    benchmark::Shutdown();
    return 0;
}
