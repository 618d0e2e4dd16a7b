// The boot as a whole process, as a player starts the game: the headless executable run from its
// start to the home scene and its exit, for a new player (an empty save folder) and a returning
// one (the save a first run left). Budget: under 0.5 s of wall time each. Resident memory at the
// home scene (budget: under 150 MB) is read from the running process once it reports home.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kData = DRELK_DATA;
const std::string kBinary = (fs::path(kData).parent_path() / "drelk").string();
const char* kToHome = "until-text \"Main Page\" 120\nscene\n";

struct Child {
    pid_t pid = -1;
    FILE* in = nullptr;   // its standard input
    FILE* out = nullptr;  // its standard output
};

Child Spawn(const std::string& save) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return {};
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        close(toChild[1]);
        close(fromChild[0]);
        execl(kBinary.c_str(), kBinary.c_str(), "--headless", "--data", kData.c_str(), "--save", save.c_str(),
              "--script", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    c.in = fdopen(toChild[1], "w");
    c.out = fdopen(fromChild[0], "r");
    return c;
}

// Sends the script, reads the home report; false when the game did not get home.
bool ReachHome(Child& c) {
    std::fputs(kToHome, c.in);
    std::fflush(c.in);
    char line[8192];
    if (!std::fgets(line, sizeof line, c.out)) return false;
    return std::string(line).find("ProcedureDressUpScene") != std::string::npos;
}

int Finish(Child& c) {
    std::fclose(c.in);  // the end of input quits
    char sink[4096];
    while (std::fgets(sink, sizeof sink, c.out)) {
    }
    std::fclose(c.out);
    int status = 0;
    waitpid(c.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long kb = -1;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return kb;
}

std::string FreshSave() {
    static int n = 0;
    fs::path dir = fs::temp_directory_path() /
                   ("drelk-bench-boot-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir);
    return dir.string();
}

// One whole run to the home scene and out; returns its wall seconds, or -1.
double BootOnce(const std::string& save, long* residentKb = nullptr) {
    auto start = std::chrono::steady_clock::now();
    Child c = Spawn(save);
    if (c.pid <= 0) return -1;
    bool home = ReachHome(c);
    if (home && residentKb) *residentKb = ResidentKb(c.pid);
    int code = Finish(c);
    auto end = std::chrono::steady_clock::now();
    return home && code == 0 ? std::chrono::duration<double>(end - start).count() : -1;
}

void BM_BootNewPlayer(benchmark::State& state) {
    long kb = 0;
    for (auto _ : state) {
        std::string save = FreshSave();
        double s = BootOnce(save, &kb);
        fs::remove_all(save);
        if (s < 0) {
            state.SkipWithError("the game did not reach the home scene (run it by hand with --script -)");
            return;
        }
        state.SetIterationTime(s);
    }
    state.counters["resident_MB_at_home"] = double(kb) / 1024.0;
}
BENCHMARK(BM_BootNewPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BootReturningPlayer(benchmark::State& state) {
    std::string save = FreshSave();
    if (BootOnce(save) < 0) {
        state.SkipWithError("the first run did not reach the home scene");
        return;
    }
    long kb = 0;
    for (auto _ : state) {
        double s = BootOnce(save, &kb);
        if (s < 0) {
            state.SkipWithError("a returning run did not reach the home scene");
            break;
        }
        state.SetIterationTime(s);
    }
    fs::remove_all(save);
    state.counters["resident_MB_at_home"] = double(kb) / 1024.0;
}
BENCHMARK(BM_BootReturningPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
