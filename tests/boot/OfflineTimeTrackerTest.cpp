/*
 * Checks the tracker that measures how long the player was away and how long the game has run. The
 * tests move a manual clock, run frames past the tracker's one-second wait, and read the spans its
 * bus notice brings to a listener or the times it saves in preferences. Pausing stores the stop
 * time; a start or a return compares it with the clock a second later and raises the notice. The
 * bus and preferences are shared state, so saved times are written before the tracker is placed,
 * and the bus is emptied around a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "boot/offline/GameOfflineManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "shell/ShellFixture.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

using namespace DrelkGame;
using Engine::Preferences;

namespace {

// Spans arrive in ticks, so the seconds in the expectations are multiplied by this.
constexpr int64_t kSecond = DateTime::TicksPerSecond;
// The manual clock drops fractions of a microsecond each frame, so wall time trails game time a
// little.
constexpr int64_t kSlack = DateTime::TicksPerMillisecond;

// Hears the offline notice as any listener would.
struct OfflineListener {
    std::vector<int64_t> spans;  // ticks
    const GameOfflineManager* sender = nullptr;
    // The pointer casts give null on a wrong type instead of throwing. Wrong arguments fail the
    // test and record no span; a sender of another type leaves the field as it was.
    void On(const BusEventSender& s, BusEventArgs* args) {
        auto* offline = dynamic_cast<OfflineTimeEventArgs*>(args);
        ASSERT_NE(offline, nullptr);
        spans.push_back(offline->OfflineTime.count());
        if (auto* const* p = std::any_cast<GameOfflineManager*>(&s)) sender = *p;
    }
    // The handler holds this object's address, so the listener must outlive its subscription. The
    // fixture empties the bus in tear-down, before its members are destroyed.
    StringEventBus::Handler Handler() { return StringEventBus::Handler(this, &OfflineListener::On); }
};

class OfflineTimeTrackerTest : public ShellTest {
  protected:
    void SetUp() override {
        // Local time becomes UTC so that the hours given to the clock are the hours in the saved
        // text. The zone has to be reloaded after the variable changes.
        setenv("TZ", "UTC", 1);
        Engine::WallClock::ReloadZone();
        ShellTest::SetUp();
        // Drops listeners left on the shared bus, so the spans come from this fixture's single
        // subscription.
        StringEventBus::Instance().Dispose();
        StringEventBus::Instance().AddListener(BusEventNames::OfflineTimesNoticeEvent, listener.Handler());
    }
    void TearDown() override {
        StringEventBus::Instance().Dispose();
        ShellTest::TearDown();
    }
    // Sets the device clock to a time of 2026-03-01.
    void SetClock(int hour, int minute, int second) {
        // The parts are turned into whole seconds, and the clock takes microseconds.
        clock->SetUtcMicros(Engine::WallClock::FromUtcParts(2026, 3, 1, hour, minute, second) * 1'000'000);
    }
    static std::string Text(int hour, int minute, int second) {
        return GameOfflineManager::FormatDateTime(DateTime(2026, 3, 1, hour, minute, second));
    }
    // Only creates the tracker. No frame runs here, so a test can look at it before its first
    // check, which comes about a second later.
    GameOfflineManager* Place() {
        return Engine::GameObject::Create("Managers")->AddComponent<GameOfflineManager>();
    }

    OfflineListener listener;
};

TEST_F(OfflineTimeTrackerTest, FirstStartWritesTheFirstEntryAfterOneSecondAndRaisesNothing) {
    SetClock(9, 0, 0);
    GameOfflineManager* tracker = Place();
    EXPECT_EQ(GameOfflineManager::instance(), tracker);
    // At 0.9 s the check has not run; at 1.2 s it has, and the text says 09:00:01 because the time
    // is taken when the check runs, not when the tracker is created.
    Engine::Runtime::RunSeconds(0.9);
    EXPECT_FALSE(Preferences::HasKey(GameOfflineManager::FIRST_ENTER_TIME));
    Engine::Runtime::RunSeconds(0.3);
    EXPECT_EQ(Preferences::GetString(GameOfflineManager::FIRST_ENTER_TIME), Text(9, 0, 1));
    EXPECT_TRUE(listener.spans.empty());
    EXPECT_EQ(tracker->lastState, OfflineTrackerState::Open);

    // Kept on disk at once, not only at the next pause.
    ReopenPreferences();
    EXPECT_TRUE(Preferences::HasKey(GameOfflineManager::FIRST_ENTER_TIME));
}

TEST_F(OfflineTimeTrackerTest, StartAfterAQuitAnnouncesTheTimeAway) {
    Preferences::SetString(GameOfflineManager::FIRST_ENTER_TIME, Text(8, 0, 0));
    Preferences::SetString(GameOfflineManager::LAST_STOP_TIME, Text(10, 0, 0));
    SetClock(10, 30, 0);
    GameOfflineManager* tracker = Place();
    Engine::Runtime::RunSeconds(1.1);
    ASSERT_EQ(listener.spans.size(), 1u);
    // From the stop at 10:00:00 to the check at 10:30:01 is 1801 s. The span includes the
    // one-second wait, so the lower bound is 1801 s less the slack and the upper one 1802 s.
    EXPECT_GE(listener.spans[0], (30 * 60 + 1) * kSecond - kSlack);
    EXPECT_LT(listener.spans[0], (30 * 60 + 2) * kSecond);
    EXPECT_EQ(listener.sender, tracker);
    // Counted from the first entry at 08:00:00 to the check at 10:30:01, which is 9001 s.
    EXPECT_GE(tracker->allTimeSinceFirstTime.count(), (2 * 3600 + 30 * 60 + 1) * kSecond - kSlack);
    EXPECT_EQ(Preferences::GetString(GameOfflineManager::FIRST_ENTER_TIME), Text(8, 0, 0));
}

TEST_F(OfflineTimeTrackerTest, EachReturnFromTheBackgroundAnnouncesThePause) {
    SetClock(11, 58, 0);
    GameOfflineManager* tracker = Place();
    Engine::Runtime::RunSeconds(2);
    ASSERT_TRUE(listener.spans.empty());

    // A return without a pause first changes nothing.
    tracker->OnApplicationPause(false);
    Engine::Runtime::RunSeconds(2);
    EXPECT_TRUE(listener.spans.empty());

    // Two rounds show that a return uses the latest pause. Round 0 stops at 12:00:00 and is
    // checked at 12:05:01, giving 301 s; round 1 does the same from 13:00:00. Measured from the
    // first stop, the second span would be over an hour.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SetClock(12 + round, 0, 0);
        Engine::Application::NotifyPause(true);
        EXPECT_EQ(tracker->lastState, OfflineTrackerState::Pause);
        EXPECT_EQ(Preferences::GetString(GameOfflineManager::LAST_STOP_TIME), Text(12 + round, 0, 0));
        SetClock(12 + round, 5, 0);
        Engine::Application::NotifyPause(false);
        Engine::Runtime::RunSeconds(1.1);
        // The size grows by exactly one for a return, so a notice raised twice fails here.
        ASSERT_EQ(listener.spans.size(), static_cast<size_t>(round + 1));
        EXPECT_GE(listener.spans.back(), (5 * 60 + 1) * kSecond - kSlack);
        EXPECT_LT(listener.spans.back(), (5 * 60 + 2) * kSecond);
    }
}

TEST_F(OfflineTimeTrackerTest, SettingTheClockBackGivesANegativeSpan) {
    Preferences::SetString(GameOfflineManager::LAST_STOP_TIME, Text(15, 0, 0));
    SetClock(14, 0, 0);
    Place();
    Engine::Runtime::RunSeconds(1.1);
    ASSERT_EQ(listener.spans.size(), 1u);
    // The check runs at 14:00:01 against a stop at 15:00:00, giving about -3599 s, which is below
    // the bound of -3598 s. The notice is still raised and the span is not clamped to zero, so
    // listeners must expect negative values.
    EXPECT_LT(listener.spans[0], -(3600 - 2) * kSecond);
}

// The total is whole seconds, cut and not rounded: 1000 stored plus 125.7 s of play gives 1125. At
// 300.2 s it is 1300, not 1425, because the 125 s saved at the pause must not be added again at
// the quit.
TEST_F(OfflineTimeTrackerTest, OnlineGameSecondsAccumulateAcrossStops) {
    Engine::Runtime::SetManualStep(0.1);
    Preferences::SetInt(GameOfflineManager::TOTAL_ONLINE_TIMES, 1000);
    Place();
    Engine::Runtime::RunSeconds(125.7);
    ASSERT_NEAR(Engine::Time::timeAsDouble(), 125.7, 0.05);
    Engine::Application::NotifyPause(true);
    EXPECT_EQ(Preferences::GetInt(GameOfflineManager::TOTAL_ONLINE_TIMES), 1125);
    Engine::Application::NotifyPause(false);

    // Runs only the time still needed to bring the game clock to 300.2 s.
    Engine::Runtime::RunSeconds(300.2 - Engine::Time::timeAsDouble());
    Engine::Application::Quit();
    EXPECT_EQ(Preferences::GetInt(GameOfflineManager::TOTAL_ONLINE_TIMES), 1300);
    ReopenPreferences();
    EXPECT_EQ(Preferences::GetInt(GameOfflineManager::TOTAL_ONLINE_TIMES), 1300);
}

// With the saved total gone, the next stop writes this run's whole game time, 300 s, not merely
// the 175 s since the earlier pause.
TEST_F(OfflineTimeTrackerTest, ADeletedTotalStartsAgainFromThisRunsGameTime) {
    Engine::Runtime::SetManualStep(0.1);
    Place();
    Engine::Runtime::RunSeconds(125.3);
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    Preferences::DeleteKey(GameOfflineManager::TOTAL_ONLINE_TIMES);
    Engine::Runtime::RunSeconds(300.3 - Engine::Time::timeAsDouble());
    Engine::Application::NotifyPause(true);
    EXPECT_EQ(Preferences::GetInt(GameOfflineManager::TOTAL_ONLINE_TIMES), 300);
}

// An unreadable last stop silences this one check only; an unreadable first entry must not
// silence every later check, and is written again so it reads from then on.
TEST_F(OfflineTimeTrackerTest, UnreadableSavedTimes) {
    struct Case {
        const char* name;
        std::string first, last;
        bool announced;
    };
    const Case cases[] = {
        {"last stop unreadable", Text(8, 0, 0), "2026-03-01 10:00", false},
        {"first entry unreadable", "yesterday", Text(10, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so the previous tracker, spans and logs have to go before
        // the next saved times are written.
        Engine::Runtime::Reset();
        listener.spans.clear();
        logs.clear();
        Preferences::SetString(GameOfflineManager::FIRST_ENTER_TIME, c.first);
        Preferences::SetString(GameOfflineManager::LAST_STOP_TIME, c.last);
        SetClock(10, 10, 0);
        GameOfflineManager* tracker = Place();
        Engine::Runtime::RunSeconds(1.1);
        EXPECT_EQ(listener.spans.size(), c.announced ? 1u : 0u);
        // Zero in both cases: the first stops at the unreadable stop time although its first entry
        // reads well, and the second has no readable entry to count from.
        EXPECT_EQ(tracker->allTimeSinceFirstTime.count(), 0);
        EXPECT_EQ(CountLogs("unreadable"), 1);
        const std::string first = Preferences::GetString(GameOfflineManager::FIRST_ENTER_TIME);
        if (c.announced) {
            // The check wrote its text about a second in and this reads the clock about 0.1 s
            // later, within the same second, so the texts match.
            EXPECT_EQ(first, GameOfflineManager::FormatDateTime(DateTime::Now())) << "rewritten from now";
        } else {
            EXPECT_EQ(first, c.first);
        }
    }
}

TEST_F(OfflineTimeTrackerTest, SavedDateTimeTextReadsBackToTheSecond) {
    const DateTime t(2026, 12, 31, 23, 59, 58);
    EXPECT_EQ(GameOfflineManager::FormatDateTime(t), "12/31/2026 23:59:58");
    EXPECT_EQ(GameOfflineManager::ParseDateTime("12/31/2026 23:59:58"), std::optional<DateTime>(t));
    // The text has no fraction, so 23:59:58.75 is cut to 23:59:58 and does not round up to the
    // next minute's side.
    EXPECT_EQ(GameOfflineManager::ParseDateTime(GameOfflineManager::FormatDateTime(t.AddSeconds(0.75))),
              std::optional<DateTime>(t));
    // The parser takes only the full fixed form with a real date and time. Refused here are an
    // empty text, missing seconds, month 13, 30 February, hour 24, a plus sign in a digit's place,
    // dashes for slashes and a trailing space.
    for (const char* bad :
         {"", "12/31/2026 23:59", "13/01/2026 00:00:00", "02/30/2026 10:00:00", "12/31/2026 24:00:00",
          "+2/31/2026 23:59:58", "12-31-2026 23:59:58", "12/31/2026 23:59:58 "}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(GameOfflineManager::ParseDateTime(bad), std::nullopt);
    }
}

}  // namespace
