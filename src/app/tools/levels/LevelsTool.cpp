// drelk-levels: makes and checks the shipped tile levels.
//   drelk-levels generate FIRST LAST DIR   writes DIR/<n>.json for levels FIRST..LAST, each grown
//                                          to the difficulty curve and proved solvable
//   drelk-levels check DIR [FIRST LAST]    proves every level file of DIR (or of the range)
//                                          solvable without boosters for the proof seeds
//   drelk-levels solve FILE [SEED]         prints the moves that clear one level
// Exit codes: 0 done, 1 a level failed, 2 bad arguments.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "match/board/TileTypeAssignment.h"
#include "match/editor/LevelForge.h"
#include "match/editor/LevelSolver.h"

namespace fs = std::filesystem;
using namespace DrelkGame;

namespace {

constexpr int ExitOk = 0, ExitFailed = 1, ExitBadArguments = 2;

int Usage() {
    std::cerr << "usage: drelk-levels generate FIRST LAST DIR | check DIR [FIRST LAST] | solve FILE [SEED]\n";
    return ExitBadArguments;
}

// Succeeds when the whole string is one int: stoi reports in used how many characters it consumed,
// and any left over make the result false. "12" gives used 2 of 2 and passes; "12x" gives 2 of 3
// and fails, though out already holds 12. An empty, non-numeric or out-of-range string throws,
// which becomes false with out unchanged.
bool ToInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// On nullopt the reason is passed back through why, set here when the file won't open and
// otherwise left to FromJson, which gets the same string.
std::optional<LevelInfo> ReadLevel(const fs::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LevelInfo::FromJson(ss.str(), &why);
}

bool WriteLevel(const fs::path& path, const LevelInfo& info) {
    fs::path tmp = path;
    // += extends the file name itself, "7.json" to "7.json.tmp", where / would add a path
    // component. The temporary file thus lies beside its target, and the rename stays within one
    // directory.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << info.ToJson() << "\n";
        // Leaving here skips the rename, so a level file already at path keeps its old content.
        // The enclosing block also closes the stream before the rename runs.
        if (!out) return false;
    }
    std::error_code ec;
    // The error_code overload reports a failed rename through ec instead of throwing, so the
    // caller can count it and go on with the next level.
    fs::rename(tmp, path, ec);
    return !ec;
}

// A level that can't be forged or written is reported and counted, and the loop goes on, so one
// run shows all the failing numbers. A single failure is enough for exit code 1.
int Generate(int first, int last, const fs::path& dir) {
    fs::create_directories(dir);
    int failed = 0;
    for (int n = first; n <= last; ++n) {
        std::string why;
        // The seed depends on the level number alone: level 1 gives 7936, level 2 gives 15855. The
        // cast to uint32_t makes a large product wrap around instead of overflowing a signed int.
        auto level = LevelForge::Forge(n, uint32_t(n) * 7919u + 17u, 300, &why);
        if (!level) {
            std::cerr << "level " << n << ": " << why << "\n";
            ++failed;
            continue;
        }
        if (!WriteLevel(dir / (std::to_string(n) + ".json"), *level)) {
            std::cerr << "level " << n << ": cannot write\n";
            ++failed;
            continue;
        }
        std::cerr << "level " << n << ": " << level->map.size() << " tiles, " << level->randomType.size()
                  << " faces, position " << level->position << "\n";
    }
    return failed ? ExitFailed : ExitOk;
}

// INT32_MAX as last means "no upper end": the walk then stops quietly at the first missing number.
// With a real range a missing file is a failure and the walk goes on. For files 1, 2 and 4, the
// open walk checks two levels, while the range 1 to 4 checks three and counts one failure.
int Check(const fs::path& dir, int first, int last) {
    int failed = 0, checked = 0;
    auto start = std::chrono::steady_clock::now();
    for (int n = first; n <= last; ++n) {
        fs::path file = dir / (std::to_string(n) + ".json");
        if (!fs::exists(file)) {
            if (last != INT32_MAX) std::cerr << "level " << n << ": no file\n", ++failed;
            if (last == INT32_MAX) break;
            continue;
        }
        std::string why;
        auto level = ReadLevel(file, why);
        // The proof is skipped when the level did not load, so the pointer is never dereferenced
        // empty and why still holds the reading error.
        if (!level || !LevelForge::ProveSolvable(*level, n, LevelForge::ProofSeeds(), &why)) {
            std::cerr << "level " << n << ": " << why << "\n";
            ++failed;
        }
        ++checked;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "{\"checked\": " << checked << ", \"failed\": " << failed << ", \"seconds\": " << seconds
              << "}\n";
    // The whole "failed or nothing checked" test is the condition of the ?:, so a directory
    // without 1.json ends an open walk with exit code 1 rather than passing.
    return failed || checked == 0 ? ExitFailed : ExitOk;
}

int SolveOne(const fs::path& file, uint32_t seed) {
    std::string why;
    auto level = ReadLevel(file, why);
    if (!level) return std::cerr << why << "\n", ExitFailed;
    std::vector<int> randomList = level->randomType;
    TileTypeAssignment assignment;
    TileTypeAssignment::Context ctx;
    ctx.position = level->position;
    Engine::RandomGenerator rng(seed);
    // The seed enters here, through rng, before the solver is given the level; another seed can
    // therefore lead to another set of moves for the same file.
    assignment.AssignTileTypes(*level, randomList, ctx, rng);
    auto result = LevelSolver::Solve(*level);
    std::cout << "{\"solved\": " << (result.solved ? "true" : "false") << ", \"nodes\": " << result.nodes
              << ", \"moves\": [";
    for (size_t i = 0; i < result.moves.size(); ++i) std::cout << (i ? ", " : "") << result.moves[i];
    std::cout << "]}\n";
    return result.solved ? ExitOk : ExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetStderr(false);
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.empty()) return Usage();
    int first = 0, last = 0;
    // The argument count is tested before the elements are read, and ToInt fills first and last as
    // part of the condition. A reversed range or a malformed number falls through to the usage
    // text.
    if (a[0] == "generate" && a.size() == 4 && ToInt(a[1], first) && ToInt(a[2], last) && first <= last)
        return Generate(first, last, a[3]);
    if (a[0] == "check" && a.size() == 2) return Check(a[1], 1, INT32_MAX);
    if (a[0] == "check" && a.size() == 4 && ToInt(a[2], first) && ToInt(a[3], last))
        return Check(a[1], first, last);
    int seed = 1;
    // Without a third argument the seed stays 1. A negative one is accepted and wraps in the cast,
    // so -1 becomes 4294967295.
    if (a[0] == "solve" && (a.size() == 2 || (a.size() == 3 && ToInt(a[2], seed))))
        return SolveOne(a[1], uint32_t(seed));
    return Usage();
}
