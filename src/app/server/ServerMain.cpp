// drelk-server: the game server on 127.0.0.1. Its first line on standard output is
// "listening on 127.0.0.1:PORT"; everything else goes to standard error.
#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/server/GameServer.h"

namespace {

const char* kUsage =
    "usage: drelk-server --db FILE|URI [--db-connections N] [--port N] [--config FILE] [--files DIR]\n"
    "                    [--session-seconds S] [--clock-file FILE]\n"
    "--db names a SQLite file, or a PostgreSQL database by its connection URI (postgresql://...);\n"
    "without it the environment variable DRELK_DB names one. --db-connections (default 8) sizes\n"
    "the pool of PostgreSQL connections. --port 0 (the default) picks a free port; --config is\n"
    "the services settings file whose \"signIn\" and \"social\" sections hold the credential keys "
    "(\"tokenKey\"); --files is served\n"
    "under /files/, and its bundles.json answers the bundle list. --clock-file makes the server's\n"
    "time the seconds since 1970 written in FILE, read at each request (for tests).\n";

// The credential keys of the sign-in stand-ins, from the settings file the game reads too.
bool ReadKeys(const std::string& path, DrelkServer::ServerSettings& s) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object()) return false;
    auto key = [&j](const char* section) {
        auto it = j.find(section);
        if (it == j.end() || !it->is_object()) return std::string();
        auto k = it->find("tokenKey");
        return k != it->end() && k->is_string() ? k->get<std::string>() : std::string();
    };
    s.platformKey = key("signIn");
    s.socialKey = key("social");
    return true;
}

// The time written in `path`; the system's when the file does not read.
int64_t FileClock(const std::string& path) {
    std::ifstream in(path);
    long long seconds = 0;
    if (in >> seconds) return seconds;
    std::fprintf(stderr, "drelk-server: the clock file %s does not read; the system time goes\n",
                 path.c_str());
    using namespace std::chrono;
    return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    DrelkServer::ServerSettings settings;
    int port = 0;
    std::string config, clockFile;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--port" && hasValue) {
            port = std::atoi(args[++i].c_str());
        } else if (a == "--db" && hasValue) {
            settings.db = args[++i];
        } else if (a == "--db-connections" && hasValue) {
            settings.dbConnections = std::atoi(args[++i].c_str());
        } else if (a == "--config" && hasValue) {
            config = args[++i];
        } else if (a == "--files" && hasValue) {
            settings.filesDir = args[++i];
        } else if (a == "--clock-file" && hasValue) {
            clockFile = args[++i];
        } else if (a == "--session-seconds" && hasValue) {
            settings.sessionSeconds = std::atoll(args[++i].c_str());
        } else {
            std::fprintf(stderr, "drelk-server: bad argument %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (const char* env = std::getenv("DRELK_DB"); settings.db.empty() && env) settings.db = env;
    if (settings.db.empty() || settings.dbConnections < 1 || settings.dbConnections > 1000 || port < 0 ||
        port > 65535 || settings.sessionSeconds < 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!config.empty() && !ReadKeys(config, settings))
        std::fprintf(stderr, "drelk-server: %s does not read; only guests can sign in\n", config.c_str());
    if (settings.platformKey.empty() || settings.socialKey.empty())
        std::fprintf(stderr, "drelk-server: a credential key is missing; those logins are refused\n");

    // SIGINT and SIGTERM are taken by a thread of their own (every thread started later blocks
    // them too), which stops the server once it listens: a signal that comes between the first
    // line and the listening would otherwise be lost and the server never end.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DrelkServer::GameServer server(settings);
    if (!clockFile.empty()) server.now = [clockFile] { return FileClock(clockFile); };
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "drelk-server: cannot start on %s: %s\n",
                     DrelkServer::RedactedLocation(settings.db).c_str(), error.c_str());
        return 1;
    }
    std::fprintf(stderr, "drelk-server: the store is %s\n",
                 DrelkServer::RedactedLocation(settings.db).c_str());
    int bound = server.Bind(port);
    if (bound <= 0) {
        std::fprintf(stderr, "drelk-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::thread([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        while (!server.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.Stop();
    }).detach();
    std::printf("listening on 127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    server.Listen();
    return 0;
}
