/*
 * Checks a per-day counter that keeps a count and a date under two preference keys and reads as
 * zero once the date is no longer today. Today comes either from the device clock, which the tests
 * move by hand, or from a registered server clock. For the latter a fake source parks callbacks
 * until a test answers or fails them, so the time between request and answer can be examined. The
 * fixture registers that source before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/io/Preferences.h"
#include "foundations/counter/DailyCounter.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/IRealTimeSource.h"
#include "foundations/time/TimeUtility.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;
using Engine::Preferences;

// The server clock as the counters see it: unknown until answered; a read while unknown asks again,
// and the answer (0 for a failure) reaches every caller still waiting.
class FakeServerClock : public IRealTimeSource {
  public:
    // A known time is passed to the callback before this returns. An unknown one returns 0 and
    // keeps the callback for Answer or Fail.
    int64_t GetRealTime(TimeCallback action, bool useLocalTime) override {
        int64_t now = useLocalTime ? DateTime::Now().Ticks() : ticks;
        if (now != 0) {
            if (action) action(now);
            return now;
        }
        ++requests;
        if (action) waiting.push_back(std::move(action));
        return 0;
    }
    void Answer(int64_t serverTicks) {
        // Set before the callbacks run, so one that reads the clock again gets the new time and
        // does not queue another request.
        ticks = serverTicks;
        Flush(serverTicks);
    }
    void Fail() { Flush(0); }

    // Zero means unknown. Fail leaves it at zero, so a later read asks again.
    int64_t ticks = 0;
    int requests = 0;

  private:
    void Flush(int64_t t) {
        std::vector<TimeCallback> callers;
        // The list is emptied first: a callback that asks again appends to the fresh list and not
        // to the one being walked.
        callers.swap(waiting);
        for (auto& c : callers) c(t);
    }
    std::vector<TimeCallback> waiting;
};

class DailyCounterTest : public FoundationsTest {
  protected:
    void SetUp() override {
        FoundationsTest::SetUp();
        s_Server = &server;
        // The lambda captures nothing and finds the current test's clock through the static
        // pointer.
        IRealTimeSource::Register([]() -> IRealTimeSource* { return s_Server; });
    }
    void TearDown() override {
        // Unregister before clearing the pointer, so the factory is not left in place to hand out
        // null or a destroyed clock.
        IRealTimeSource::Register(nullptr);
        s_Server = nullptr;
        FoundationsTest::TearDown();
    }
    FakeServerClock server;
    static inline FakeServerClock* s_Server = nullptr;
};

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
    // The date is stored as full ticks in decimal text, not as a day number; the test clock stands
    // still, so Now() still matches.
    EXPECT_EQ(Preferences::GetString("daily_kAdCoinDialogShowTimes_date"),
              std::to_string(DateTime::Now().Ticks()));

    clock->Advance(59.0);  // 23:59:59
    EXPECT_EQ(counter.GetCount(), 2);
    clock->Advance(2.0);  // 00:00:01 the next day
    // Reading on a new day gives zero without touching the stored count; the next Increase
    // replaces 2 with 1.
    EXPECT_EQ(counter.GetCount(), 0);
    EXPECT_EQ(Preferences::GetInt("daily_kAdCoinDialogShowTimes_times"), 2);  // kept until overwritten
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 1);
}

TEST_F(DailyCounterTest, SameDayNumberInAnotherMonthIsAnotherDay) {
    SetLocal(2026, 1, 5, 12, 0);
    DailyCounter counter("kSignInShowCounter", false, false);
    counter.Increase();
    // The day number 5 matches in both later dates, so month and year must take part in the
    // comparison.
    SetLocal(2026, 2, 5, 12, 0);
    EXPECT_EQ(counter.GetCount(), 0);
    SetLocal(2027, 1, 5, 12, 0);
    EXPECT_EQ(counter.GetCount(), 0);
}

TEST_F(DailyCounterTest, ExceptFirstDayReadsExhaustedUntilTheNextDay) {
    SetLocal(2026, 8, 1, 9, 0);
    DailyCounter counter("kCheckNewVersionDialogOpen", true, false);
    // With the second argument true, the day of first use reads as the marker, and increasing does
    // not bring it below that. Normal counting from zero starts at the next midnight.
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
    // The count of 4 is present, but it counts for nothing without a valid day. "12abc" shows that
    // a leading number is not enough, and "0" that zero is no day.
    for (const char* text : {"abc", "", "12abc", "0"}) {
        Preferences::SetString("daily_PurchaseGuideShowTimes_date", text);
        EXPECT_EQ(DailyCounter("PurchaseGuideShowTimes", false, false).GetCount(), 0) << text;
    }
    DailyCounter counter("PurchaseGuideShowTimes", false, false);
    counter.Increase();
    // The leftover 4 is dropped, so the result is 1 and not 5.
    EXPECT_EQ(counter.GetCount(), 1);
}

TEST_F(DailyCounterTest, TheDayFollowsTheDeviceZone) {
    UseZone("UTC0");
    SetUtc(2026, 3, 10, 0, 30);
    DailyCounter counter("kSpecialGiftDialogDailyOpenCounter", false, false);
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 1);
    // Five hours behind UTC, 00:30 on the 10th becomes the 9th, so the stored day no longer
    // matches although no time has passed.
    UseZone("EST5");  // the same instant is 19:30 on 9 March here
    EXPECT_EQ(counter.GetCount(), 0);
}

TEST_F(DailyCounterTest, ServerTimeModeCountsOnTheServersDay) {
    SetUtc(2026, 4, 2, 10, 0);
    DailyCounter counter("kAdTaskCellShowTimes", false, true);
    EXPECT_EQ(counter.GetCount(), 0);  // no server time yet: a request starts
    ASSERT_GT(server.requests, 0);
    // The count is written at once, while the date is left to the callback that waits for the
    // server.
    counter.Increase();
    EXPECT_EQ(Preferences::GetInt("daily_kAdTaskCellShowTimes_times"), 1);
    EXPECT_FALSE(Preferences::HasKey("daily_kAdTaskCellShowTimes_date"));  // the day waits for the server

    // The server's clock is a day ahead of the device's.
    int64_t serverNow = Engine::WallClock::FromUtcParts(2026, 4, 3, 10, 0, 0);
    // Answering runs the parked callbacks, which store 3 April although the device says 2 April.
    // The earlier increase then counts for that day.
    server.Answer(TimeUtility::FromUnixSeconds(serverNow).Ticks());
    EXPECT_EQ(Preferences::GetString("daily_kAdTaskCellShowTimes_date"),
              std::to_string(TimeUtility::FromUnixSeconds(serverNow).Ticks()));
    EXPECT_EQ(counter.GetCount(), 1);
    counter.Increase();
    EXPECT_EQ(counter.GetCount(), 2);
}

TEST_F(DailyCounterTest, FailedServerTimeLeavesTheCountAtZero) {
    SetUtc(2026, 4, 2, 10, 0);
    DailyCounter counter("PurchaseGuideCheckOpen", false, true);
    counter.Increase();
    counter.Increase();
    server.Fail();  // the day is stored as "0"
    EXPECT_EQ(Preferences::GetString("daily_PurchaseGuideCheckOpen_date"), "0");
    // Taken after the failure, so a rise shows that the read itself sent a request.
    int asked = server.requests;
    EXPECT_EQ(counter.GetCount(), 0);
    EXPECT_GT(server.requests, asked);  // that read asked again
}

TEST_F(DailyCounterTest, ServerTimeModeWithoutAClockStoresNoDay) {
    // With no source registered there is nobody to ask, so the count stays undated and reads as
    // zero.
    IRealTimeSource::Register(nullptr);
    DailyCounter counter("kAdTaskCellShowTimes", false, true);
    counter.Increase();
    EXPECT_FALSE(Preferences::HasKey("daily_kAdTaskCellShowTimes_date"));
    EXPECT_EQ(counter.GetCount(), 0);
}
