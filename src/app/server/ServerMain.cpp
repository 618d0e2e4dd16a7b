// drelk-server: the game server. Its first line on standard output is "listening on HOST:PORT";
// everything else goes to standard error.
#include <pthread.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/server/GameServer.h"

namespace {

const char* kUsage =
    "usage: drelk-server --db FILE|URI [--listen HOST:PORT | --port N] [OPTIONS]\n"
    "  --db FILE|URI               a SQLite file, or a PostgreSQL database by its connection URI\n"
    "                              (postgresql://...); without it DRELK_DB names one\n"
    "  --db-connections N          PostgreSQL connections in the pool (8)\n"
    "  --listen HOST:PORT          the address to listen on, IPv4 or [IPv6] (port 0 picks one);\n"
    "                              without it DRELK_LISTEN, else 127.0.0.1 and --port\n"
    "  --port N                    the port on 127.0.0.1 (0, the default, picks a free one)\n"
    "  --config FILE               the services settings whose \"signIn\" and \"social\" sections hold\n"
    "                              the credential keys (\"tokenKey\")\n"
    "  --files DIR                 served under /files/; its bundles.json answers the bundle list\n"
    "  --session-seconds S         a session's life (2592000)\n"
    "  --clock-file FILE           the server's time is the seconds since 1970 in FILE (tests)\n"
    "Limits against slow clients and floods:\n"
    "  --threads N                 event loops serving the connections (4)\n"
    "  --request-seconds S         a request's line, headers and body must arrive within S (5)\n"
    "  --idle-seconds S            a kept-alive connection without a request is closed after S (5)\n"
    "  --max-connections N         open connections in all; past it a new one is closed (2000)\n"
    "  --max-per-address N         open connections from one client address (64)\n"
    "  --rate-per-address R        requests a second from one client address, twice that in a\n"
    "                              burst; past it 429 with Retry-After (50; 0: no limit)\n"
    "  --guests-per-address-minute N  new guest accounts a minute from one address (10; 0: no limit)\n"
    "  --guests-per-minute N       new guest accounts a minute in all, per process (600; 0: no limit)\n"
    "  --guest-days D              a guest account that never uploaded is removed after D days (30)\n"
    "  --trusted-proxy ADDR        a balancer whose X-Forwarded-For names the client (repeatable);\n"
    "                              its own connections count under no per-address cap\n"
    "  --drain-seconds S           on SIGTERM, requests in flight get S to finish while new ones\n"
    "                              are answered 503; then the server exits 0 (10)\n"
    "GET /healthz answers 200 \"ok\" while the store answers, else 503 and the reason; GET /metrics\n"
    "answers the counts in the Prometheus text format.\n";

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

// A whole number in [low, high], or false.
bool Number(const std::string& text, long long low, long long high, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
    DrelkServer::ServerSettings settings;
    DrelkServer::FrontLimits& limits = settings.http;
    long long port = 0;
    std::string listen, config, clockFile;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        long long n = 0;
        // The numeric settings: name, bounds, where it goes.
        auto number = [&](const char* name, long long low, long long high, auto& target) {
            if (a != name || !hasValue) return 0;
            if (!Number(value, low, high, n)) return -1;
            target = static_cast<std::remove_reference_t<decltype(target)>>(n);
            ++i;
            return 1;
        };
        int r = 0;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--listen" && hasValue) {
            listen = args[++i];
        } else if (a == "--db" && hasValue) {
            settings.db = args[++i];
        } else if (a == "--config" && hasValue) {
            config = args[++i];
        } else if (a == "--files" && hasValue) {
            settings.filesDir = args[++i];
        } else if (a == "--clock-file" && hasValue) {
            clockFile = args[++i];
        } else if (a == "--trusted-proxy" && hasValue) {
            limits.trustedProxies.insert(args[++i]);
        } else if ((r = number("--port", 0, 65535, port)) ||
                   (r = number("--db-connections", 1, 1000, settings.dbConnections)) ||
                   (r = number("--session-seconds", 1, 1LL << 40, settings.sessionSeconds)) ||
                   (r = number("--threads", 1, 256, limits.threads)) ||
                   (r = number("--request-seconds", 1, 3600, limits.requestSeconds)) ||
                   (r = number("--idle-seconds", 1, 3600, limits.idleSeconds)) ||
                   (r = number("--max-connections", 1, 1000000, limits.maxConnections)) ||
                   (r = number("--max-per-address", 1, 1000000, limits.maxPerAddress)) ||
                   (r = number("--rate-per-address", 0, 1000000, limits.ratePerAddress)) ||
                   (r = number("--guests-per-address-minute", 0, 1000000, settings.guestsPerAddressMinute)) ||
                   (r = number("--guests-per-minute", 0, 100000000, settings.guestsPerMinute)) ||
                   (r = number("--guest-days", 1, 100000, settings.guestDays)) ||
                   (r = number("--drain-seconds", 0, 3600, limits.drainSeconds))) {
            if (r < 0) {
                std::fprintf(stderr, "drelk-server: bad value %s for %s\n%s", value.c_str(), a.c_str(),
                             kUsage);
                return 2;
            }
        } else {
            std::fprintf(stderr, "drelk-server: bad argument %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    limits.burstPerAddress = 2 * limits.ratePerAddress;
    if (const char* env = std::getenv("DRELK_DB"); settings.db.empty() && env) settings.db = env;
    if (const char* env = std::getenv("DRELK_LISTEN"); listen.empty() && env && *env) listen = env;
    if (listen.empty()) listen = "127.0.0.1:" + std::to_string(port);
    if (settings.db.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!config.empty() && !ReadKeys(config, settings))
        std::fprintf(stderr, "drelk-server: %s does not read; only guests can sign in\n", config.c_str());
    if (settings.platformKey.empty() || settings.socialKey.empty())
        std::fprintf(stderr, "drelk-server: a credential key is missing; those logins are refused\n");
    // Each open connection is a descriptor: the soft limit goes up to what the system allows.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // SIGINT and SIGTERM wait for this thread's sigwait (every thread started later blocks them
    // too): one that comes before the server listens is taken once it does.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    DrelkServer::GameServer server(settings);
    if (!clockFile.empty()) server.now = [clockFile] { return FileClock(clockFile); };
    std::string error, bound;
    if (!server.Open(error)) {
        std::fprintf(stderr, "drelk-server: cannot start on %s: %s\n",
                     DrelkServer::RedactedLocation(settings.db).c_str(), error.c_str());
        return 1;
    }
    std::fprintf(stderr, "drelk-server: the store is %s\n",
                 DrelkServer::RedactedLocation(settings.db).c_str());
    if (!server.Bind(listen, bound, error) || !server.Start(error)) {
        std::fprintf(stderr, "drelk-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s\n", bound.c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::fprintf(stderr, "drelk-server: draining\n");
    const bool whole = server.Drain();
    if (!whole)
        std::fprintf(stderr, "drelk-server: requests still in flight after the drain bound are cut off\n");
    server.Stop();
    std::fprintf(stderr, "drelk-server: stopped\n");
    return 0;
}
