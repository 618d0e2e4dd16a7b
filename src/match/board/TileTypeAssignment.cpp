/*
 * Deals faces to a level's random slots in one run of AssignTileTypes. It counts the fixed faces,
 * lets the difficulty rules work on the faces that are not fixed, and picks the gold face from the
 * result. The rules record their changes in addedTypes and removedTypes, which reach the pool and
 * randomList only after the fixed faces have been completed. The order of the random draws is part
 * of the result, so moving a step changes the level that a given generator state produces.
 */
#include "match/board/TileTypeAssignment.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace DrelkGame {

namespace {

// Takes out one occurrence only, so a face listed twice keeps its other entry.
bool RemoveFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Takes one of the empty slots uniformly at random and gives it the face index.
bool FillOne(LevelInfo& info, std::vector<int>& empty, int faceIndex, Engine::RandomGenerator& rng) {
    if (empty.empty()) return false;
    const int pick = rng.Range(0, static_cast<int>(empty.size()));
    info.map[static_cast<size_t>(empty[static_cast<size_t>(pick)])] = faceIndex;
    // The slot leaves the list, so a later draw cannot overwrite it.
    empty.erase(empty.begin() + pick);
    return true;
}

}  // namespace

int TileTypeAssignment::NextFreeType(const std::vector<int>& list) {
    for (int f = 1; f <= 24; ++f)
        if (!Contains(list, f)) return f;
    return 24;
}

void TileTypeAssignment::AddRandomness(std::vector<int>& extra, const std::vector<int>& fixed,
                                       const Context& ctx) {
    addedTypes.clear();
    std::vector<int> all = extra;
    all.insert(all.end(), fixed.begin(), fixed.end());
    // Each added face also joins `all`, so a second call picks another id and the size checks
    // below see the new total.
    auto add = [&] {
        const int f = NextFreeType(all);
        extra.push_back(f);
        all.push_back(f);
        addedTypes.push_back(f);
    };
    if (ctx.english && ctx.playLevel >= 40 && ctx.winStreak >= 6 && ctx.position == 0 && all.size() < 16)
        add();
    // Position 0 gets cap 0, so the two rules below add nothing there. With 19 faces at position
    // 2, the first pass adds one and the second finds the cap of 20 reached.
    const size_t cap = ctx.position == 2 ? 20 : ctx.position == 1 ? 17 : 0;
    if (ctx.winStreak >= 15 && ctx.playLevel >= 800) {
        for (int i = 0; i < 2; ++i)
            if (all.size() < cap) add();
    } else if (ctx.winStreak >= 15 && ctx.playLevel >= 55) {
        if (all.size() < cap) add();
    }
}

void TileTypeAssignment::ReduceRandomness(std::vector<int>& extra, int count, const Context& ctx,
                                          Engine::RandomGenerator& rng) {
    if (ctx.diamonds > 900) return;
    if (count < 12 || ctx.gameCount < 16) return;
    // Loads 16 to 25 without a win remove one face, from 26 on two.
    const int times = ctx.gameCount < 26 ? 1 : 2;
    for (int i = 0; i < times && !extra.empty(); ++i) {
        const int f = extra[static_cast<size_t>(rng.Range(0, static_cast<int>(extra.size())))];
        RemoveFirst(extra, f);
        removedTypes.push_back(f);
    }
}

int TileTypeAssignment::AssignTileTypes(LevelInfo& info, std::vector<int>& randomList, const Context& ctx,
                                        Engine::RandomGenerator& rng) {
    int goldType = kNoGold;
    // The cap counts tiles, not triples; without any caps it is 0.
    const int goldCap =
        goldTileCaps.empty()
            ? 0
            : goldTileCaps[static_cast<size_t>(rng.Range(0, static_cast<int>(goldTileCaps.size())))];

    std::vector<int> empty;
    std::vector<int> fixedOrder, fixedCount;
    for (size_t i = 0; i < info.map.size(); ++i) {
        const int m = info.map[i];
        if (m == LevelInfo::kRandomSlot) {
            empty.push_back(static_cast<int>(i));
            continue;
        }
        // fixedOrder and fixedCount run in parallel, in order of first appearance on the map.
        auto it = std::find(fixedOrder.begin(), fixedOrder.end(), m);
        if (it == fixedOrder.end()) {
            fixedOrder.push_back(m);
            fixedCount.push_back(1);
        } else {
            ++fixedCount[static_cast<size_t>(it - fixedOrder.begin())];
        }
    }

    std::vector<int> extra, fixed;
    // The map holds indexes and randomList ids, hence the - 1 here and the + 1 below.
    for (int f : randomList)
        if (!Contains(fixedOrder, f - 1)) extra.push_back(f);
    for (int k : fixedOrder) fixed.push_back(k + 1);

    AddRandomness(extra, fixed, ctx);
    ReduceRandomness(extra, static_cast<int>(fixed.size() + extra.size()), ctx, rng);
    // `extra` holds no fixed face, so the gold face has no tiles on the map yet and goldPlaced can
    // start at 0.
    if (!extra.empty() && ctx.collectRunning)
        goldType = extra[static_cast<size_t>(rng.Range(0, static_cast<int>(extra.size())))] - 1;

    std::vector<int> pool = randomList;
    for (size_t i = 0; i < fixedOrder.size(); ++i) {
        const int k = fixedOrder[i], c = fixedCount[i];
        // Tiles missing to the next multiple of three: 4 tiles need 2 and 5 need 1, both giving 6.
        const int need = c % 3 == 2 ? 1 : c % 3 == 1 ? 2 : 0;
        if (need == 0) continue;
        for (int n = 0; n < need; ++n)
            if (!FillOne(info, empty, k, rng))
                Engine::Log::Error(
                    Engine::Str("AssignTileTypes: no random slot left to complete face ", k + 1));
        // A face completed here gives up one pool entry, but stays in randomList and can return
        // once the pool has run out.
        RemoveFirst(pool, k + 1);
    }

    // Faces removed in earlier attempts come out again, but never all of them: a pool left
    // without faces could not fill a single triple.
    const std::vector<int> poolBefore = pool, listBefore = randomList;
    for (int f : removedTypes) {
        RemoveFirst(pool, f);
        RemoveFirst(randomList, f);
    }
    if (randomList.empty() && !listBefore.empty()) {
        Engine::Log::Warning(
            "AssignTileTypes: the removed faces would empty the random faces; using them all");
        pool = poolBefore;
        randomList = listBefore;
    }
    // Added faces go to the end of the pool, and takeLast draws from the end, so they get the
    // first triples.
    for (int f : addedTypes) {
        pool.push_back(f);
        randomList.push_back(f);
    }

    if (empty.size() < 3) return goldType;
    if (randomList.empty()) {
        Engine::Log::Error("AssignTileTypes: random slots to fill but no random faces");
        return goldType;
    }
    // The pool serves first, one triple an entry; after that randomList is cycled from its start.
    // With 30 slots and 8 pool entries, 8 triples come from the pool and 2 from the cycle.
    const size_t triples = empty.size() / 3;
    int goldPlaced = 0;
    size_t cursor = 0;
    auto next = [&] {
        const int f = randomList[cursor];
        cursor = cursor + 1 >= randomList.size() ? 0 : cursor + 1;
        return f - 1;
    };
    auto takeLast = [&] {
        const int f = pool.back();
        RemoveFirst(pool, f);
        return f - 1;
    };
    for (size_t t = 0; t < triples; ++t) {
        int c;
        if (!pool.empty()) {
            c = takeLast();
            // Once the cap is reached, a gold draw is dropped and one more draw takes its place.
            // With a cap of 6 this starts after the second gold triple.
            if (goldPlaced >= goldCap && c == goldType) c = !pool.empty() ? takeLast() : next();
        } else {
            c = next();
            if (goldPlaced >= goldCap && c == goldType) c = next();
        }
        for (int n = 0; n < 3; ++n) FillOne(info, empty, c, rng);
        if (c == goldType) goldPlaced += 3;
    }
    return goldType;
}

}  // namespace DrelkGame
