#include <gtest/gtest.h>

#include "FoundationsFixture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/Preferences.h"
#include "foundations/counter/DailyCounter.h"
#include "foundations/time/DateTime.h"
#include "net/RealTimeManager.h"

using namespace DrelkGame;
using Engine::Preferences;

class DailyCounterTest : public FoundationsTest {};

TEST_F(DailyCounterTest, CountsTodayAndStartsOverAfterLocalMidnight) {
    SetLocal(2026, 5, 10, 23, 59, 0);
    DailyCounter counter("kAdCoinDialogShowTimes", false, false);
    EXPECT_EQ(counter.GetCount(), 0);
    counter.Increase();
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 2);
    EXPECT_EQ(DailyCounter("kAdCoinDialogShowTimes", false, false).GetCount(),
              2);  // one stored count per key
    EXPECT_EQ(DailyCounter("kTaskCoinAdWatchTimes", false, false).GetCount(), 0);
    EXPECT_EQ(Preferences::GetString("daily_kAdCoinDialogShowTimes_date"),
              std::to_string(DateTime::Now().Ticks()));

    clock->Advance(59.0);  // 23:59:59
    EXPECT_EQ(counter.GetCount(), 2);
    clock->Advance(2.0);  // 00:00:01 the next day
    EXPECT_EQ(counter.GetCount(), 0);
    EXPECT_EQ(Preferences::GetInt("daily_kAdCoinDialogShowTimes_times"), 2);  // kept until overwritten
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 1);
}

TEST_F(DailyCounterTest, SameDayNumberInAnotherMonthIsAnotherDay) {
    SetLocal(2026, 1, 5, 12, 0);
    DailyCounter counter("kSignInShowCounter", false, false);
    counter.Increase();
    SetLocal(2026, 2, 5, 12, 0);
    EXPECT_EQ(counter.GetCount(), 0);
    SetLocal(2027, 1, 5, 12, 0);
    EXPECT_EQ(counter.GetCount(), 0);
}

TEST_F(DailyCounterTest, ExceptFirstDayReadsExhaustedUntilTheNextDay) {
    SetLocal(2026, 8, 1, 9, 0);
    DailyCounter counter("kCheckNewVersionDialogOpen", true, false);
    EXPECT_EQ(counter.GetCount(), DailyCounter::FirstDayMarker);
    counter.Increase();
    EXPECT_GE(counter.GetCount(), DailyCounter::FirstDayMarker);
    SetLocal(2026, 8, 1, 23, 59);
    EXPECT_GE(counter.GetCount(), DailyCounter::FirstDayMarker);
    SetLocal(2026, 8, 2, 0, 0);
    EXPECT_EQ(counter.GetCount(), 0);
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 1);
}

TEST_F(DailyCounterTest, UnreadableDayReadsZeroUntilRewritten) {
    SetLocal(2026, 8, 1, 9, 0);
    Preferences::SetInt("daily_PurchaseGuideShowTimes_times", 4);
    for (const char* text : {"abc", "", "12abc", "0"}) {
        Preferences::SetString("daily_PurchaseGuideShowTimes_date", text);
        EXPECT_EQ(DailyCounter("PurchaseGuideShowTimes", false, false).GetCount(), 0) << text;
    }
    DailyCounter counter("PurchaseGuideShowTimes", false, false);
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 1);
}

TEST_F(DailyCounterTest, TheDayFollowsTheDeviceZone) {
    UseZone("UTC0");
    SetUtc(2026, 3, 10, 0, 30);
    DailyCounter counter("kSpecialGiftDialogDailyOpenCounter", false, false);
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 1);
    UseZone("EST5");  // the same instant is 19:30 on 9 March here
    EXPECT_EQ(counter.GetCount(), 0);
}

TEST_F(DailyCounterTest, ServerTimeModeCountsOnTheServersDay) {
    SetUtc(2026, 4, 2, 10, 0);
    DailyCounter counter("kAdTaskCellShowTimes", false, true);
    EXPECT_EQ(counter.GetCount(), 0);  // no server time yet: a request starts
    RealTimeManager* server = RealTimeManager::Instance();
    ASSERT_TRUE(server->IsRequesting());
    counter.Increase();
    EXPECT_EQ(Preferences::GetInt("daily_kAdTaskCellShowTimes_times"), 1);
    EXPECT_FALSE(Preferences::HasKey("daily_kAdTaskCellShowTimes_date"));  // the day waits for the server

    // The server's clock is a day ahead of the device's.
    int64_t serverNow = Engine::WallClock::FromUtcParts(2026, 4, 3, 10, 0, 0);
    server->OnServerTime(serverNow);
    EXPECT_EQ(Preferences::GetString("daily_kAdTaskCellShowTimes_date"),
              std::to_string(TimeUtility::FromUnixSeconds(serverNow).Ticks()));
    EXPECT_EQ(counter.GetCount(), 1);
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 2);
    Engine::Runtime::RunFrames(2);  // the stand-in's queued failure of the answered request changes nothing
    EXPECT_EQ(counter.GetCount(), 2);
}

TEST_F(DailyCounterTest, FailedServerTimeLeavesTheCountAtZero) {
    SetUtc(2026, 4, 2, 10, 0);
    DailyCounter counter("PurchaseGuideCheckOpen", false, true);
    counter.Increase();
    counter.Increase();
    Engine::Runtime::RunFrames(1);  // no server: the request fails and the day is stored as "0"
    EXPECT_EQ(Preferences::GetString("daily_PurchaseGuideCheckOpen_date"), "0");
    EXPECT_EQ(counter.GetCount(), 0);
    EXPECT_TRUE(RealTimeManager::Instance()->IsRequesting());  // that read asked again
}
