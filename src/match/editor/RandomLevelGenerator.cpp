/*
 * Builds a random layout as a flat list of mirrored pairs and turns it into a level record. Layout
 * puts each tile at an even index and its mirror at the odd index after it; the growth passes rely
 * on that order when they pick their seeds. Generate then copies the positions into the record's
 * arrays, with the axes renamed.
 */
#include "match/editor/RandomLevelGenerator.h"

#include <cstdlib>

namespace DrelkGame {

namespace {

// Positions 50 apart still overlap; neighbours a full cell of 100 apart do not.
bool OverlapsAnyInLayer(const std::vector<RandomLevelGenerator::Position>& pass,
                        const RandomLevelGenerator::Position& n) {
    for (const auto& p : pass)
        if (std::abs(p.X - n.X) <= 50 && std::abs(p.Y - n.Y) <= 50) return true;
    return false;
}

}  // namespace

bool RandomLevelGenerator::IsMirrorPairBlocked(const Settings& s, const Position& p, const Position& m) {
    // m.X may equal areaMax while p.X may not: for i = 0 the first layer's mirror stands exactly
    // there, at 750 by default.
    return p.X < s.areaMin || p.X >= s.areaMax || p.Y < s.areaMin || p.Y >= s.areaMax || m.X < s.areaMin ||
           m.X > s.areaMax || m.Y < s.areaMin || m.Y >= s.areaMax ||
           (std::abs(p.X - m.X) <= 50 && std::abs(p.Y - m.Y) <= 50);
}

std::vector<RandomLevelGenerator::Position> RandomLevelGenerator::Layout(const Settings& s,
                                                                         Engine::RandomGenerator& rng) {
    std::vector<Position> layout;
    for (int i = 0; i <= 3; ++i)
        for (int k = 0; k <= 6; ++k) {
            if (rng.Range(0, 100) >= s.firstLayerChance) continue;
            Position p{s.areaMin + 100 * i, s.areaMin + 100 * k, 0};
            Position m{s.areaMax - 100 * i, s.areaMin + 100 * k, 0};
            if (IsMirrorPairBlocked(s, p, m)) continue;
            layout.push_back(p);
            layout.push_back(m);
        }
    static const int kDx[8] = {-50, 50, 0, 0, -50, -50, 50, 50};
    static const int kDy[8] = {0, 0, -50, 50, -50, 50, 50, -50};
    std::vector<Position> passList, source;
    bool sourceIsLayout = true;
    for (int L = 1; L <= s.growthPasses; ++L) {
        // A pass that placed nothing leaves the source as it was, so the next pass tries the same
        // seeds again with a higher L.
        if (L >= 2 && !passList.empty()) {
            source = passList;
            sourceIsLayout = false;
            passList.clear();
        }
        // Pass 1 reads the layout while it grows; later passes read a fixed copy.
        for (size_t pair = 0;; ++pair) {
            const std::vector<Position>& from = sourceIsLayout ? layout : source;
            // The size is read anew each round, so pass 1 also grows from tiles it has just added.
            // It still ends, because overlapping tiles are refused and the area is finite.
            if (2 * pair + 1 >= from.size()) break;
            const Position v = from[2 * pair + 1];
            if (rng.Range(0, 100) >= s.growthChance) continue;
            const int d = rng.Range(0, 8);
            Position n{v.X + kDx[d], v.Y + kDy[d], L};
            // Testing n alone is enough: passList holds whole pairs about the same axis, so if m
            // overlapped a tile, n would overlap that tile's mirror.
            if (OverlapsAnyInLayer(passList, n)) continue;
            // With the defaults, n.X 700 gets its mirror at 100. The first layer's pairs sum to
            // areaMin + areaMax, so mirrorSum must equal that (50 + 750 = 800) for all layers to
            // share one axis.
            Position m{s.mirrorSum - n.X, n.Y, L};
            if (IsMirrorPairBlocked(s, n, m)) continue;
            layout.push_back(n);
            layout.push_back(m);
            passList.push_back(n);
            passList.push_back(m);
        }
    }
    return layout;
}

LevelInfo RandomLevelGenerator::Generate(const Settings& settings, Engine::RandomGenerator& rng) {
    LevelInfo info;
    for (const Position& p : Layout(settings, rng)) {
        info.x.push_back(p.X);
        // In the record y is the layer and z the second board direction, so Z and Y change places
        // here.
        info.y.push_back(p.Z);
        info.z.push_back(p.Y);
        info.map.push_back(LevelInfo::kRandomSlot);
    }
    return info;
}

}  // namespace DrelkGame
