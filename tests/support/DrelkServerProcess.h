#pragma once
// Runs the game server (build/<preset>/bin/drelk-server) on 127.0.0.1 (or where --listen says) and a port it
// picks, with a fresh database and the test credential keys, for the tests that talk to it; stops it (or
// kills it) on the way out. The database survives Restart. `db` names another database (a PostgreSQL URI,
// which several processes may share).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace TestSupport {

// The keys of the sign-in stand-ins in the tests; the server reads them from its config file.
inline constexpr const char* kTestPlatformKey = "test-platform-key-6b1f0e3c";
inline constexpr const char* kTestSocialKey = "test-social-key-94d2a7e5";

class DrelkServerProcess {
  public:
    explicit DrelkServerProcess(std::filesystem::path folder, std::string db = {})
        : m_Folder(std::move(folder)), m_Db(db.empty() ? (m_Folder / "server.db").string() : std::move(db)) {
        std::filesystem::create_directories(m_Folder / "files");
        std::ofstream(m_Folder / "config.json")
            << "{\"signIn\":{\"tokenKey\":\"" << kTestPlatformKey << "\"},\"social\":{\"tokenKey\":\""
            << kTestSocialKey << "\"}}";
    }
    ~DrelkServerProcess() { Stop(); }
    DrelkServerProcess(const DrelkServerProcess&) = delete;
    DrelkServerProcess& operator=(const DrelkServerProcess&) = delete;

    // Starts the server; false when it did not report its port. `extra` are more arguments.
    bool Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {std::string(DRELK_BIN) + "/drelk-server", "--port", "0", "--db",
                                         m_Db, "--config", (m_Folder / "config.json").string(), "--files",
                                         (m_Folder / "files").string(),
                                         // Every test client comes from 127.0.0.1: the rates
                                         // are lifted unless `extra` sets them again.
                                         "--rate-per-address", "0", "--guests-per-address-minute", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        int out[2];
        if (pipe(out) != 0) return false;
        const std::string log = (m_Folder / "server.log").string();
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(out[1], 1);
            int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (err >= 0) dup2(err, 2);
            close(out[0]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        if (m_Pid < 0) {
            close(out[0]);
            return false;
        }
        // The first line names the port.
        std::string line;
        char c = 0;
        while (line.size() < 200 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
        m_Out = out[0];
        const std::string prefix = "listening on ";
        const size_t colon = line.rfind(':');
        if (line.rfind(prefix, 0) != 0 || colon == std::string::npos) return false;
        listening = line.substr(prefix.size());
        port = std::atoi(line.c_str() + colon + 1);
        return port > 0;
    }
    // SIGTERM and wait; safe to call twice.
    void Stop() { Signal(SIGTERM); }
    // The way a crash ends it: no chance to answer what is under way.
    void Kill() { Signal(SIGKILL); }
    pid_t Pid() const { return m_Pid; }
    // Stops the process (it answers nothing until killed or continued); returns once it stands.
    void Pause() {
        if (m_Pid <= 0) return;
        kill(m_Pid, SIGSTOP);
        for (int i = 0; i < 200; ++i) {
            std::ifstream stat("/proc/" + std::to_string(m_Pid) + "/stat");
            std::string pid, name, state;
            stat >> pid >> name >> state;
            if (state == "T" || state == "t") return;
            usleep(5000);
        }
    }
    bool Restart(std::vector<std::string> extra = {}) {
        Stop();
        return Start(std::move(extra));
    }
    // The server's time when it runs with --clock-file ClockFile(): seconds since 1970, replaced
    // whole so that it never reads a half-written number.
    std::filesystem::path ClockFile() const { return m_Folder / "clock"; }
    void SetClock(int64_t seconds) {
        const std::filesystem::path next = m_Folder / "clock.next";
        std::ofstream(next) << seconds << "\n";
        std::filesystem::rename(next, ClockFile());
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::filesystem::path Folder() const { return m_Folder; }
    std::string Log() const {
        std::ifstream in(m_Folder / "server.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    int port = 0;
    std::string listening;  // HOST:PORT of the first line
    int lastStatus = 0;     // waitpid's status of the process stopped last

  private:
    void Signal(int sig) {
        if (m_Pid > 0) {
            // A stopped process dies of SIGKILL as it stands; continuing it first would let it
            // finish the request a kill is meant to cut off. SIGTERM waits for the continue.
            kill(m_Pid, sig);
            if (sig != SIGKILL) kill(m_Pid, SIGCONT);
            int status = 0;
            waitpid(m_Pid, &status, 0);
            lastStatus = status;
        }
        m_Pid = 0;
        if (m_Out >= 0) close(m_Out);
        m_Out = -1;
    }
    std::filesystem::path m_Folder;
    std::string m_Db;
    int m_Out = -1;
    pid_t m_Pid = 0;
};

}  // namespace TestSupport
