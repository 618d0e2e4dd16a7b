// The boot as a whole process, as a player starts the game: the headless executable run from its
// start to the first scene the player meets and its exit. A new player (an empty save folder) meets
// the first story line; a returning one (the save the demo script leaves, which has read the first
// chapter) meets the home scene. Budget: under 0.5 s of wall time each. Resident memory there
// (budget: under 150 MB) is read from the running process once it reports the scene.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kData = DRELK_DATA;
const std::string kBinary = (fs::path(kData).parent_path() / "drelk").string();
const char* kToHome = "until-text \"Tasks\" 120\nscene\n";

// The demo script's first wait: the first story line a new player sees.
std::string FirstStoryWait() {
    std::ifstream demo(kData + "/scripts/demo.txt");
    std::string line;
    while (std::getline(demo, line))
        if (line.rfind("until-text ", 0) == 0) return line + "\nscene\n";
    return {};
}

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

// Sends the wait, reads the scene report; false when the game did not get to `procedure`.
bool Reach(Child& c, const std::string& wait, const char* procedure) {
    std::fputs(wait.c_str(), c.in);
    std::fflush(c.in);
    char line[8192];
    if (!std::fgets(line, sizeof line, c.out)) return false;
    return std::string(line).find(procedure) != std::string::npos;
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

// One whole run to the scene a player meets first and out; returns its wall seconds, or -1.
double BootOnce(const std::string& save, bool newPlayer, long* residentKb = nullptr) {
    auto start = std::chrono::steady_clock::now();
    Child c = Spawn(save);
    if (c.pid <= 0) return -1;
    bool home =
        newPlayer ? Reach(c, FirstStoryWait(), "ProcedureStory") : Reach(c, kToHome, "ProcedureDressUpScene");
    if (home && residentKb) *residentKb = ResidentKb(c.pid);
    int code = Finish(c);
    auto end = std::chrono::steady_clock::now();
    return home && code == 0 ? std::chrono::duration<double>(end - start).count() : -1;
}

void BM_BootNewPlayer(benchmark::State& state) {
    long kb = 0;
    for (auto _ : state) {
        std::string save = FreshSave();
        double s = BootOnce(save, true, &kb);
        fs::remove_all(save);
        if (s < 0) {
            state.SkipWithError(
                "the game did not reach the first story line (run it by hand with --script -)");
            return;
        }
        state.SetIterationTime(s);
    }
    state.counters["resident_MB"] = double(kb) / 1024.0;
}
BENCHMARK(BM_BootNewPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BootReturningPlayer(benchmark::State& state) {
    std::string save = FreshSave();
    // The demo reads the first chapter and ends at home, as a player's first run does.
    const std::string first = kBinary + " --headless --data '" + kData + "' --save '" + save +
                              "' --script '" + kData + "/scripts/demo.txt' >/dev/null 2>&1";
    if (std::system(first.c_str()) != 0) {
        state.SkipWithError("the first run (the demo script) did not end well");
        return;
    }
    long kb = 0;
    for (auto _ : state) {
        double s = BootOnce(save, false, &kb);
        if (s < 0) {
            state.SkipWithError("a returning run did not reach the home scene");
            break;
        }
        state.SetIterationTime(s);
    }
    fs::remove_all(save);
    state.counters["resident_MB"] = double(kb) / 1024.0;
}
BENCHMARK(BM_BootReturningPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
