#pragma once
// Walking a row's cover groups (see RasterState::cover): the pieces of a row that no later draw
// covers, found 64 groups at a time from a bit mask.
#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Rasterizer.h"

namespace Engine::Raster {

// Bit k set when group g[k] is covered by a draw after `mine` (count up to 64).
inline uint64_t CoveredBits(const uint32_t* g, int count, uint32_t mine) {
    uint64_t bits = 0;
    int k = 0;
#if defined(__SSE2__)
    // Cover values stay below 2^31, so the signed compare is the unsigned one.
    const __m128i m = _mm_set1_epi32(int(mine));
    for (; k + 4 <= count; k += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + k));
        bits |= uint64_t(unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, m))))) << k;
    }
#endif
    for (; k < count; ++k) bits |= uint64_t(g[k] > mine) << k;
    return bits;
}

// Calls fn(from, to) for each piece [from, to) of pixels [x0, x1) of a row whose groups are not
// covered after `mine`, left to right.
template <class Fn>
void ForUncovered(const uint32_t* groups, int x0, int x1, uint32_t mine, Fn&& fn) {
    if (x0 >= x1) return;
    int open = -1;  // start of the piece being gathered
    const int gEnd = ((x1 - 1) >> kCoverGroupShift) + 1;
    for (int g = x0 >> kCoverGroupShift; g < gEnd; g += 64) {
        const int count = std::min(64, gEnd - g);
        const uint64_t all = count == 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1;
        uint64_t covered = CoveredBits(groups + g, count, mine);
        if (covered == 0) {
            if (open < 0) open = g << kCoverGroupShift;
            continue;
        }
        const uint64_t uncovered = ~covered & all;
        int k = 0;
        while (k < count) {
            if (open >= 0) {  // the piece runs on to the next covered group
                const uint64_t rest = covered >> k;
                if (rest == 0) break;
                k += __builtin_ctzll(rest);
                fn(std::max(x0, open), std::min(x1, (g + k) << kCoverGroupShift));
                open = -1;
            } else {
                const uint64_t rest = uncovered >> k;
                if (rest == 0) break;
                k += __builtin_ctzll(rest);
                open = (g + k) << kCoverGroupShift;
            }
        }
    }
    if (open >= 0) fn(std::max(x0, open), x1);
}

}  // namespace Engine::Raster
