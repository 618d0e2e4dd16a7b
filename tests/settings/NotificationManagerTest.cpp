/*
 * Checks when local notifications fire, which row wins when several compete, and what a delivery
 * changes for later sends. Time and chance are under the test's control: the clock is set by day
 * and hour, and the draw returns either end of its range. Tests call Activate first, because
 * lifetime days count from that moment, then load rows and move the clock. Single rows go through
 * Fire, while whole tables go through SendNotification, with Deliver standing for an arrival that
 * raises the stored count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/Preferences.h"
#include "engine/time/WallClock.h"
#include "foundations/time/DateTimeText.h"
#include "player/UserLTManager.h"
#include "player/tables/DRNotification.h"
#include "services/ServiceLocator.h"
#include "services/notifications/NotificationService.h"
#include "settings/NotificationManager.h"
#include "support/PlayerTestFixture.h"
#include "support/UtcZone.h"

using namespace DrelkGame;

namespace {

// Rows in the tests follow this column order. In "|1|1|t|b|0|1|1200|1400|l||0|0|0" the LtLimit is
// 0, the ScheduleType 1, the schedule values 1200 and 1400, the Condition empty, and the last two
// numbers are Loop and LimitPerDay.
constexpr const char* kHeader =
    "#|Notification\n#|Id|NotificationId|Title|Body|LtLimit|ScheduleType|ScheduleValue1|ScheduleValue2|Land|"
    "Condition|ConditionValue|Loop|LimitPerDay\n#|int|int|string|string|int|int|int|int|string|string|int|"
    "int|int\n";

class NotificationManagerTest : public PlayerTest {
  protected:
    void SetUp() override {
        // The zone member is built with the fixture, before SetUp, so the reload comes after it
        // and before any local time is worked out.
        Engine::WallClock::ReloadZone();
        PlayerTest::SetUp();
        // The lambda reads drawMax at each call, so a test can switch from the lowest to the
        // highest draw without installing it again.
        NotificationManager::s_Draw = [this](int max) { return drawMax ? max : 0; };
    }
    void TearDown() override {
        // s_Draw is static and its lambda holds this fixture's address, so it must be cleared
        // before the fixture is destroyed.
        NotificationManager::s_Draw = nullptr;
        NotificationManager::DestoryInstance();
        PlayerTest::TearDown();
        Engine::WallClock::ReloadZone();
    }
    // Replaces the whole table, so row pointers taken before a call must not be used after it.
    void Rows(const std::string& rows) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        tables->DestroyDataTable<DRNotification>();
        ASSERT_TRUE(
            static_cast<bool>(tables->CreateDataTable<DRNotification>()->ParseData(kHeader + rows, "n.txt")));
    }
    // Day `lt` of the player's life at hh:mm:ss (the first day is 2026-03-10).
    void At(int lt, int hour, int minute, int second = 0) {
        // Day 1 is 9 + 1, the 10th of March, and day 4 is the 13th. The parts give seconds, which
        // the factor turns into microseconds.
        clock->SetUtcMicros(Engine::WallClock::FromLocalParts(2026, 3, 9 + lt, hour, minute, second) *
                            1000000);
    }
    // The clock is set before the recording, which makes 10 March at 08:00 the start of lifetime
    // day 1.
    void Activate() {
        At(1, 8, 0);
        UserLTManager::RecordActivateTime();
    }
    NotificationManager& Manager() { return *NotificationManager::Instance(); }
    // Runs the table's first row through the manager in sending order: the activation check,
    // CanSend, then the fire time. A row that CanSend refuses gives nullopt, which Text prints as
    // "none".
    std::optional<DateTime> Fire(const std::string& row) {
        Rows(row);
        EXPECT_TRUE(Manager().CheckActiveTime());
        const DRNotification* r = Framework::Components::Get<Framework::DataTableComponent>()
                                      ->GetDataTable<DRNotification>()
                                      ->GetAllDataRows()
                                      .front();
        if (!Manager().CanSend(*r)) return std::nullopt;
        return Manager().GenerateFireTime(*r);
    }
    // Sixteen characters keep "2026-03-10 12:00" and drop the seconds.
    static std::string Text(const std::optional<DateTime>& t) {
        return t ? t->ToString().substr(0, 16) : "none";
    }
    std::vector<Services::LocalNotification> Pending() {
        return Services::ServiceLocator::Notifications().Pending();
    }
    // Builds the payload the manager accepts: a numeric id, a string land and the type "local".
    void Deliver(int id) {
        Services::LocalNotification n;
        n.id = id;
        n.intentData = R"({"id":)" + std::to_string(id) + R"(,"land":"x","noti_type":"local"})";
        Manager().OnNotificationReceived(n);
    }
    UtcZone zone;
    bool drawMax = false;
};

TEST_F(NotificationManagerTest, WindowRowsFireInsideTheirWindowOnTheRightDay) {
    Activate();
    struct Case {
        const char* name;
        int lt, hour, minute, second;
        const char* row;
        const char* first;  // the earliest and latest fire times drawn, or "none"
        const char* last;
    } cases[] = {
        {"before the window", 1, 9, 0, 0, "|1|1|t|b|0|1|1200|1400|l||0|0|0", "2026-03-10 12:00",
         "2026-03-10 14:00"},
        {"inside the window", 1, 13, 0, 30, "|1|1|t|b|0|1|1200|1400|l||0|0|0", "2026-03-10 13:01",
         "2026-03-10 14:00"},
        {"after the window", 1, 15, 0, 0, "|1|1|t|b|0|1|1200|1400|l||0|0|0", "2026-03-11 12:00",
         "2026-03-11 14:00"},
        {"at its end minute", 1, 14, 0, 0, "|1|1|t|b|0|1|1200|1400|l||0|0|0", "2026-03-11 12:00",
         "2026-03-11 14:00"},
        {"a minute before its end", 1, 13, 59, 10, "|1|1|t|b|0|1|1200|1400|l||0|0|0", "2026-03-10 14:00",
         "2026-03-10 14:00"},
        {"two days added", 1, 15, 0, 0, "|1|1|t|b|0|1|1200|1400|l|addition_day|2|0|0", "2026-03-12 12:00",
         "2026-03-12 14:00"},
        {"its lifetime day ahead", 1, 9, 0, 0, "|1|1|t|b|3|1|2000|2100|l||0|0|0", "2026-03-12 20:00",
         "2026-03-12 21:00"},
        {"its lifetime day, inside", 3, 20, 30, 0, "|1|1|t|b|3|1|2000|2100|l||0|0|0", "2026-03-12 20:31",
         "2026-03-12 21:00"},
        {"its lifetime day, ended", 3, 21, 0, 0, "|1|1|t|b|3|1|2000|2100|l||0|0|0", "none", "none"},
        {"its lifetime day passed", 4, 9, 0, 0, "|1|1|t|b|3|1|2000|2100|l||0|0|0", "none", "none"},
        {"a window that starts after it ends", 1, 9, 0, 0, "|1|1|t|b|0|1|2300|100|l||0|0|0", "none", "none"},
    };
    // Each case fires twice at the same clock time, with the lowest draw and then the highest,
    // which pins both ends of the range. At 13:00:30 the range starts at the next full minute,
    // 13:01; at 13:59:10 only 14:00 is left, so both draws agree.
    for (const Case& c : cases) {
        At(c.lt, c.hour, c.minute, c.second);
        drawMax = false;
        EXPECT_EQ(Text(Fire(c.row)), c.first) << c.name;
        drawMax = true;
        EXPECT_EQ(Text(Fire(c.row)), c.last) << c.name;
    }
}

TEST_F(NotificationManagerTest, DelayRowsWaitForFullLivesAndAvoidTheHalfHours) {
    Activate();
    struct Case {
        int hour, minute;
        const char* fire;
    } cases[] = {{21, 35, "2026-03-10 22:30"},
                 {22, 0, "2026-03-10 22:30"},
                 {12, 0, "2026-03-10 12:30"},
                 {9, 10, "2026-03-10 10:30"}};
    // The expected times fit 30 minutes of waiting and then a move forward to half past: 21:35
    // gives 22:05 and so 22:30, 12:00 gives 12:30 and stays, 9:10 gives 9:40 and so 10:30.
    for (const Case& c : cases) {
        At(1, c.hour, c.minute);
        EXPECT_EQ(Text(Fire("|1|1|t|b|0|2|0|1|l|reach_full_live|30|0|0")), c.fire)
            << c.hour << ":" << c.minute;
    }
    EXPECT_EQ(NotificationManager::AlignToHalfPast(DateTime(2026, 3, 10, 9, 30, 0)).ToString().substr(11, 8),
              "09:30:00");
    // One second past the half hour is already too late and moves a full hour on.
    EXPECT_EQ(NotificationManager::AlignToHalfPast(DateTime(2026, 3, 10, 9, 30, 1)).ToString().substr(11, 8),
              "10:30:00");
}

TEST_F(NotificationManagerTest, OneRowABucketTheVariantsTakeTurnsAndTheDailyLimitHolds) {
    Activate();
    // Rows 1 to 3 are variants of id 5. Ids 20 and 21 share the first schedule value 30, and 21
    // wins with the higher second value, 20 against 10, until its limit of one a day is used. Row
    // 6 has schedule type 3 and is not scheduled.
    const std::string table =
        "|1|5|first|b|0|2|60|1|l||0|0|0\n"
        "|2|5|second|b|0|2|60|1|l||0|0|0\n"
        "|3|5|third|b|0|2|60|1|l||0|0|0\n"
        "|4|20|low|b|0|2|30|10|l||0|0|0\n"
        "|5|21|high|b|0|2|30|20|l||0|0|1\n"
        "|6|30|never|b|0|3|30|20|l||0|0|0\n";
    Rows(table);
    At(1, 10, 0);
    // Keyed by id, so the order of the pending list does not matter.
    auto titles = [this] {
        std::map<int, std::string> out;
        for (const auto& n : Pending()) out[n.id] = n.title;
        return out;
    };
    Manager().SendNotification();
    EXPECT_EQ(titles(), (std::map<int, std::string>{{5, "first"}, {21, "high"}}));
    Manager().CleanNotification();
    EXPECT_TRUE(Pending().empty());
    Deliver(5);
    Deliver(21);
    KillAndRestart();
    // The restart drops the loaded rows but must keep the delivery counts: one delivery of id 5
    // selects variant 1 mod 3, "second".
    Rows(table);
    Manager().SendNotification();
    EXPECT_EQ(titles(), (std::map<int, std::string>{{5, "second"}, {20, "low"}}))
        << "the next variant, and the refused high row gives way to the low one";
    Manager().CleanNotification();
    Deliver(5);
    Deliver(5);
    At(2, 10, 0);
    Manager().SendNotification();
    EXPECT_EQ(titles(), (std::map<int, std::string>{{5, "first"}, {21, "high"}})) << "3 mod 3, and a new day";
    EXPECT_TRUE(DateTimeText::ParseJson(Engine::Preferences::GetString(NotificationManager::DateKey(21))))
        << "the day is stored as ISO 8601";
}

TEST_F(NotificationManagerTest, PayloadsThatAreNotTheGamesCountNothing) {
    Activate();
    Rows("|1|5|first|b|0|2|60|1|l||0|0|1\n");
    // Each payload breaks one rule: not JSON, not an object, an id given as a string, a type other
    // than "local", and a land that is not a string.
    for (const char* data :
         {"not json", "[1,2]", R"({"id":"5","noti_type":"local"})",
          R"({"id":5,"land":"x","noti_type":"remote"})", R"({"id":5,"land":{"a":1},"noti_type":"local"})"}) {
        Services::LocalNotification n;
        n.id = 5;
        n.intentData = data;
        Manager().OnNotificationReceived(n);
    }
    EXPECT_FALSE(Engine::Preferences::HasKey(NotificationManager::IndexKey(5)));
    Deliver(5);
    EXPECT_EQ(Engine::Preferences::GetInt(NotificationManager::IndexKey(5)), 1);
    // The "{0}" stays in the key as it is and the id is appended. Players' counts are stored under
    // this spelling, so changing it would lose them.
    EXPECT_EQ(NotificationManager::IndexKey(5), "LOCAL_NOTI_{0}_INDEX5");
}

}  // namespace
