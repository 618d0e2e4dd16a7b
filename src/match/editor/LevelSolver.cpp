#include "match/editor/LevelSolver.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_set>

namespace DrelkGame {

namespace {

struct Search {
    const LevelInfo& info;
    std::vector<std::vector<int>> covers;  // tile -> tiles it covers
    std::vector<int> coverCount;           // coverers still on the board
    std::vector<int> face;                 // dense face number per tile
    std::vector<int> barCount;             // per dense face
    std::vector<uint64_t> taken;           // bitset of tiles taken
    std::vector<uint64_t> zobrist;
    uint64_t hash = 0;
    int inBar = 0, left = 0;
    long nodes = 0, budget = 0;
    bool exhausted = false;
    std::unordered_set<uint64_t> lost;
    std::vector<int> moves;
    std::vector<int> freeOfFace;  // free tiles on the board per dense face

    explicit Search(const LevelInfo& i) : info(i) {}

    bool IsTaken(int t) const { return (taken[size_t(t) / 64] >> (t % 64)) & 1; }

    void Take(int t) {
        taken[size_t(t) / 64] |= uint64_t(1) << (t % 64);
        hash ^= zobrist[size_t(t)];
        --left;
        --freeOfFace[size_t(face[size_t(t)])];
        for (int c : covers[size_t(t)])
            if (--coverCount[size_t(c)] == 0) ++freeOfFace[size_t(face[size_t(c)])];
        int& b = barCount[size_t(face[size_t(t)])];
        if (++b == 3) {
            b = 0;
            inBar -= 2;
        } else {
            ++inBar;
        }
    }

    void Untake(int t) {
        int& b = barCount[size_t(face[size_t(t)])];
        if (b == 0) {
            b = 2;
            inBar += 2;
        } else {
            --b;
            --inBar;
        }
        for (int c : covers[size_t(t)])
            if (coverCount[size_t(c)]++ == 0) --freeOfFace[size_t(face[size_t(c)])];
        ++freeOfFace[size_t(face[size_t(t)])];
        ++left;
        hash ^= zobrist[size_t(t)];
        taken[size_t(t) / 64] &= ~(uint64_t(1) << (t % 64));
    }

    // Higher is tried first: finishing a triple, then faces that can be finished from what is free,
    // then tiles that free others.
    int Score(int t) const {
        const int f = face[size_t(t)];
        const int b = barCount[size_t(f)];
        if (b == 2) return 1000000;
        int s = 0;
        if (b + freeOfFace[size_t(f)] >= 3)
            s += 10000 * (b + 1);
        else if (b == 1)
            s += 3000;
        int unlocks = 0;
        for (int c : covers[size_t(t)]) unlocks += coverCount[size_t(c)] == 1;
        s += unlocks * 100;
        s += int(covers[size_t(t)].size());
        return s;
    }

    // Per depth, reused: the options of a node and how many tiles of each face were tried.
    std::vector<std::vector<std::pair<int, int>>> optionsAt;
    std::vector<std::vector<uint8_t>> triedAt;

    bool Dfs(size_t depth = 0) {
        if (left == 0) return true;
        if (++nodes > budget) {
            exhausted = true;
            return false;
        }
        if (lost.count(hash)) return false;
        auto& options = optionsAt[depth];
        auto& tried = triedAt[depth];
        options.clear();
        tried.assign(barCount.size(), 0);
        const int n = int(info.map.size());
        for (int t = 0; t < n; ++t)
            if (coverCount[size_t(t)] == 0 && !IsTaken(t)) options.push_back({Score(t), t});
        std::sort(options.begin(), options.end(), [](auto& a, auto& b) { return a.first > b.first; });
        for (size_t o = 0; o < options.size(); ++o) {
            const int t = options[o].second;
            const int f = face[size_t(t)];
            if (barCount[size_t(f)] == 2) {
                // Taking a third tile of a face never hurts: it only empties the bar.
                Take(t);
                moves.push_back(t);
                if (Dfs(depth + 1)) return true;
                moves.pop_back();
                Untake(t);
                break;
            }
            if (inBar + 1 >= LevelSolver::kBarSlots) continue;  // the seventh tile without a triple loses
            // Tiles of one face that look alike to the search need not all be tried.
            if (tried[size_t(f)]++ >= 3) continue;
            Take(t);
            moves.push_back(t);
            if (Dfs(depth + 1)) return true;
            moves.pop_back();
            Untake(t);
            if (exhausted) return false;
        }
        if (!exhausted) lost.insert(hash);
        return false;
    }
};

}  // namespace

std::vector<std::vector<int>> LevelSolver::Coverers(const LevelInfo& info) {
    const int n = int(info.map.size());
    std::vector<std::vector<int>> out(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        for (int u = 0; u < n; ++u)
            if (info.y[size_t(u)] > info.y[size_t(t)] &&
                std::abs(info.x[size_t(u)] - info.x[size_t(t)]) <= 50 &&
                std::abs(info.z[size_t(u)] - info.z[size_t(t)]) <= 50)
                out[size_t(t)].push_back(u);
    return out;
}

LevelSolver::Result LevelSolver::Solve(const LevelInfo& info, long nodeBudget) {
    Result result;
    const int n = int(info.map.size());
    if (n == 0 || info.x.size() != size_t(n) || info.y.size() != size_t(n) || info.z.size() != size_t(n))
        return result;
    std::map<int, int> dense, counts;
    for (int m : info.map) {
        if (m < 0) return result;  // a random slot was never filled
        dense.emplace(m, int(dense.size()));
        ++counts[m];
    }
    for (auto& [m, c] : counts)
        if (c % 3 != 0) return result;

    Search s(info);
    s.budget = nodeBudget;
    s.covers.assign(size_t(n), {});
    s.coverCount.assign(size_t(n), 0);
    auto coverers = Coverers(info);
    for (int t = 0; t < n; ++t) {
        s.coverCount[size_t(t)] = int(coverers[size_t(t)].size());
        for (int u : coverers[size_t(t)]) s.covers[size_t(u)].push_back(t);
    }
    s.face.resize(size_t(n));
    for (int t = 0; t < n; ++t) s.face[size_t(t)] = dense[info.map[size_t(t)]];
    s.barCount.assign(dense.size(), 0);
    s.freeOfFace.assign(dense.size(), 0);
    for (int t = 0; t < n; ++t)
        if (s.coverCount[size_t(t)] == 0) ++s.freeOfFace[size_t(s.face[size_t(t)])];
    s.taken.assign(size_t(n + 63) / 64, 0);
    uint64_t z = 0x9E3779B97F4A7C15ull;
    s.zobrist.resize(size_t(n));
    for (auto& k : s.zobrist) {  // splitmix64: fixed, so runs repeat
        z += 0x9E3779B97F4A7C15ull;
        uint64_t v = z;
        v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
        v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
        k = v ^ (v >> 31);
    }
    s.left = n;
    // One buffer per depth, sized up front: a reference into them must outlive the recursion.
    s.optionsAt.resize(size_t(n) + 1);
    s.triedAt.resize(size_t(n) + 1);
    result.solved = s.Dfs();
    result.budgetExhausted = !result.solved && s.exhausted;
    result.nodes = s.nodes;
    if (result.solved) result.moves = s.moves;
    return result;
}

}  // namespace DrelkGame
