// One frame of the home page as a returning player sees it (the café, Mia, the top bar, the task
// button and the play button) drawn at 450 x 975, through the game executable's "frame-time"
// command. Budget: under 4 ms on 8 threads. The idle cost in a window is scripts/bench-idle's.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kData = DRELK_DATA;
const std::string kBinary = (fs::path(kData).parent_path() / "drelk").string();

struct Child {
    pid_t pid = -1;
    FILE* in = nullptr;
    FILE* out = nullptr;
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
        execl(kBinary.c_str(), kBinary.c_str(), "--headless", "--window", "450x975", "--data", kData.c_str(),
              "--save", save.c_str(), "--script", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    c.in = fdopen(toChild[1], "w");
    c.out = fdopen(fromChild[0], "r");
    return c;
}

std::string Ask(Child& c, const std::string& line) {
    std::fputs((line + "\n").c_str(), c.in);
    std::fflush(c.in);
    char buffer[8192];
    return std::fgets(buffer, sizeof buffer, c.out) ? std::string(buffer) : std::string();
}

void BM_HomeFrame(benchmark::State& state) {
    const fs::path save = fs::temp_directory_path() / ("drelk-bench-home-" + std::to_string(getpid()));
    fs::remove_all(save);
    const std::string first = kBinary + " --headless --data '" + kData + "' --save '" + save.string() +
                              "' --script '" + kData + "/scripts/demo.txt' >/dev/null 2>&1";
    if (std::system(first.c_str()) != 0) {
        state.SkipWithError("the first run (the demo script) did not end well");
        return;
    }
    Child c = Spawn(save.string());
    // Waits report nothing; the scene line ends them.
    const bool home = Ask(c, "until-text \"Tasks\" 120\nseconds 2\nscene").find("ProcedureDressUpScene") !=
                      std::string::npos;
    if (!home) state.SkipWithError("the returning run did not reach the home page");
    const std::string ask = "debug \"frame-time 20 " + std::to_string(state.range(0)) + "\"";
    for (auto _ : state) {
        if (!home) break;
        const std::string reply = Ask(c, ask);
        const auto at = reply.find("\"reply\":\"");
        if (at == std::string::npos) {
            state.SkipWithError("no frame time in the reply");
            break;
        }
        state.SetIterationTime(std::atof(reply.c_str() + at + 9) / 1000.0);
    }
    std::fclose(c.in);
    char sink[4096];
    while (std::fgets(sink, sizeof sink, c.out)) {
    }
    std::fclose(c.out);
    int status = 0;
    waitpid(c.pid, &status, 0);
    fs::remove_all(save);
}
// Arg: threads (8 is the budget's).
BENCHMARK(BM_HomeFrame)->Arg(8)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
