#pragma once
// The task list's watch-an-ad-for-coins cell: offered only to a player who is stuck (one task
// left, paid, not affordable), outside the story line's first chapter and its late chapters, at
// most three times a day and not within three minutes of the last offer. Also keeps the day's
// counts of offers shown and ads watched.
#include <cstdint>
#include <string>

#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class AdCoinManager : public Singleton<AdCoinManager> {
  public:
    static constexpr const char* kAdCellInsertTimeStampKey = "kAdCoinInsertAdCellTimeStamp";
    static constexpr const char* kAdTaskCellShowTimes = "kAdTaskCellShowTimes";
    static constexpr const char* kTaskCoinAdWatchTimes = "kTaskCoinAdWatchTimes";
    static constexpr int32_t kAdCoinReward = 100;
    static constexpr int64_t kMinSecondsBetweenOffers = 179;
    static constexpr int32_t kMaxDailyShows = 2;
    static constexpr int32_t kLastChapterIndex = 7;

    // What the rule looks at; the task dialog fills in the list's part.
    struct Facts {
        bool adCached = false;
        bool firstChapterOfLine = false;
        int32_t chapterIndex = 0;  // 0-based, within the story line
        int32_t listSize = 0;
        // Some entry is an ad cell already, free, or affordable with the coins held.
        bool anyAdFreeOrAffordable = false;
        int64_t nowSeconds = 0;
        int64_t lastInsertSeconds = 0;
        int32_t todayShows = 0;
    };
    static bool ShouldInsert(const Facts& facts);

    // The stored part of the facts (last offer time, today's shows).
    void FillStored(Facts& facts);
    int32_t GetAdCoinReward() const { return kAdCoinReward; }
    // Stores the offer's time and counts it for today.
    void MarkInserted(int64_t nowSeconds);
    void AddTaskCoinAdWatchTimes();
};

}  // namespace DrelkGame
