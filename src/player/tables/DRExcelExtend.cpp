/*
 * Decides which items are marked infinite and how reward items are ordered.
 */
#include "player/tables/DRExcelExtend.h"

namespace DrelkGame {

namespace {
constexpr int32_t UnlimitedLivesItemId = 101;
}

bool DRExcelExtend::HasInfiniteTag(const DRItem& row) {
    return GetItemWayType(row) == ItemWayType::Time && row.Id() != UnlimitedLivesItemId;
}

// Groups 1 and 3 give -2 whatever the priorities; 0 means both keys match.
int32_t DRExcelExtend::SortServerItemData(const DRItem& a, const DRItem& b) {
    if (a.Group() == b.Group()) return a.Priority() - b.Priority();
    return a.Group() - b.Group();
}

}  // namespace DrelkGame
