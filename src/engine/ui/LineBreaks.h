#pragma once
// Where a line may break inside a text without spaces, and where it never may. Thai is written
// without spaces between words: the word breaker (libthai, with its dictionary) finds where its
// words start. A line never starts inside a grapheme cluster: a base and its marks, an emoji with
// its modifier or joined sequence, a pair of regional indicators.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::LineBreaks {

bool IsThai(uint32_t cp);
bool IsRegionalIndicator(uint32_t cp);
// Indices into `run` (Thai letters, one code point each) where a new word starts, in order; never 0
// nor run.size(). Empty when the word breaker cannot start (logged once).
std::vector<int> ThaiWordStarts(std::u32string_view run);
// True when `cp` belongs to the cluster of `previous`, the code point just before it;
// `regionalBefore` counts the regional indicators that stand directly before `cp`.
bool ContinuesCluster(uint32_t previous, uint32_t cp, int regionalBefore);

}  // namespace Engine::LineBreaks
