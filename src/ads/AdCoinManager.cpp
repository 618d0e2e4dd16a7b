/*
 * Decides whether the coin ad cell may join the task list, and keeps the stored facts behind that
 * decision. FillStored loads the last offer time and today's count, ShouldInsert judges them
 * without side effects, and MarkInserted records an offer for the next check.
 */
#include "ads/AdCoinManager.h"

#include <cstdlib>

#include "engine/io/Preferences.h"
#include "foundations/counter/DailyCounter.h"

namespace DrelkGame {

// The limits are inclusive where it matters: 179 s since the last offer fails and 180 passes;
// counts 0, 1 and 2 pass and 3 fails.
bool AdCoinManager::ShouldInsert(const Facts& f) {
    return f.adCached && !f.firstChapterOfLine && f.chapterIndex <= kLastChapterIndex && f.listSize == 1 &&
           !f.anyAdFreeOrAffordable && f.nowSeconds - f.lastInsertSeconds > kMinSecondsBetweenOffers &&
           f.todayShows <= kMaxDailyShows;
}

void AdCoinManager::FillStored(Facts& facts) {
    // A stored time that is not a number counts as never.
    const std::string stored = Engine::Preferences::GetString(kAdCellInsertTimeStampKey, "0");
    char* end = nullptr;
    const long long value = std::strtoll(stored.c_str(), &end, 10);
    facts.lastInsertSeconds = end && *end == '\0' ? value : 0;
    facts.todayShows = DailyCounter(kAdTaskCellShowTimes, false, false).GetCount();
}

void AdCoinManager::MarkInserted(int64_t nowSeconds) {
    Engine::Preferences::SetString(kAdCellInsertTimeStampKey, std::to_string(nowSeconds));
    DailyCounter(kAdTaskCellShowTimes, false, false).Increase();
}

void AdCoinManager::AddTaskCoinAdWatchTimes() {
    DailyCounter(kTaskCoinAdWatchTimes, false, false).Increase();
}

}  // namespace DrelkGame
