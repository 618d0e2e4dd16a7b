// The weekly vibe pack offer: days, phases, looks and rows; the records; the remaining time.
#include <gtest/gtest.h>

#include <string>

#include "foundations/time/DateTime.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "framework/setting/SettingStore.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "support/PlayerTestFixture.h"
#include "themes/TileThemeServices.h"
#include "themes/vibe/VibeThemeManager.h"

using DrelkGame::DateTime;
using DrelkGame::TimeUtility;
using DrelkGame::VibeThemeManager;
using Event = DrelkGame::Constant::Event;

class VibeThemeManagerTest : public PlayerTest {
  protected:
    // The listener and the level service are in place before StartOnDay calls Init. The level hook
    // reads the member at each call, so a test changes the player's level by assigning to it.
    void AfterStart() override {
        VibeThemeManager::DestroyInstance();
        DrelkGame::EventManager::Instance().AddEventListener(
            Event::SalesDialogPurchased,
            DrelkGame::EventDelegate(this, "vibe", [this](const DrelkGame::EventArgs&) { ++sales; }));
        DrelkGame::TileThemeServices::Get().Clear();
        DrelkGame::TileThemeServices::Get().currentLevel = [this] { return level; };
    }
    // The hook captures this fixture and must be gone before the fixture is.
    void TearDown() override {
        DrelkGame::TileThemeServices::Get().Clear();
        VibeThemeManager::DestroyInstance();
        PlayerTest::TearDown();
    }
    VibeThemeManager& M() { return VibeThemeManager::Instance(); }
    // The first start lies so many days back that today is `day`.
    void StartOnDay(int day) {
        // The first day counts as day 1, so day 7 puts the start six days back and day -2 puts it
        // three days ahead. The date has to be stored before the manager is recreated, because
        // Init works out activationDays from it.
        const DateTime today = TimeUtility::GetTodayMidnight();
        Settings().SetString(
            "user_active_day_date",
            DrelkGame::DateTimeText::ToJson(DateTime(today.Ticks() - int64_t(day - 1) * DateTime::TicksPerDay,
                                                     DrelkGame::DateTimeKind::Local)));
        VibeThemeManager::DestroyInstance();
        M().Init();
    }
    std::string OnDisk(const std::string& key) {
        Framework::SettingStore reread;
        EXPECT_TRUE(reread.Open(Engine::Preferences::Database()));
        return reread.GetString(key, "");
    }
    // The lowest level that opens the offer; the table below shows 29 still closed.
    int level = 30;
    int sales = 0;
};

TEST_F(VibeThemeManagerTest, DaysAndLevelOpenPhasesWithTheirLooksAndRows) {
    // The phase is day / 7 rounded down: 13 gives 1 and 14 gives 2. The look is (phase - 1) % 4,
    // so phase 5 starts again at 0. Row ids climb from 38 and stay at 42 from phase 5 on. Day 6 at
    // level 200 shows that a high level does not replace the days.
    struct Case {
        int day, level;
        bool open;
        int phase, pos, id;
    } cases[] = {
        {6, 200, false, 0, -1, -1}, {7, 30, true, 1, 0, 38},  {7, 29, false, 1, 0, 38},
        {13, 30, true, 1, 0, 38},   {14, 30, true, 2, 1, 39}, {21, 30, true, 3, 2, 40},
        {28, 30, true, 4, 3, 41},   {35, 30, true, 5, 0, 42}, {42, 30, true, 6, 1, 42},
        {49, 31, true, 7, 2, 42},
    };
    for (const Case& c : cases) {
        level = c.level;
        StartOnDay(c.day);
        EXPECT_EQ(M().activationDays, c.day);
        EXPECT_EQ(M().IsEnable(), c.open) << c.day;
        EXPECT_EQ(M().VibeThemePhase(), c.phase) << c.day;
        EXPECT_EQ(M().GetPos(), c.pos) << c.day;
        EXPECT_EQ(M().GetId(), c.id) << c.day;  // -1 in phase 0, never before the rows
        // The icon needs an open offer: at day 7 and level 29 GetId already answers 38, but
        // nothing is shown.
        EXPECT_EQ(M().ShowIconId(), c.open ? c.id : -1) << c.day;
    }
}

TEST_F(VibeThemeManagerTest, APhaseIsRecordedWhenFirstShownAndClosesWhenBought) {
    StartOnDay(21);
    EXPECT_EQ(M().ShowIconId(), 40);
    EXPECT_EQ(OnDisk("VibeThemeKey1"), R"({"Items":[{"phaseId":3,"state":false}]})");
    // Any save by the second call would overwrite this planted text, so finding it unchanged
    // proves that none took place.
    Settings().SetString("VibeThemeKey1", "changed");  // a second look does not save
    EXPECT_EQ(M().ShowIconId(), 40);
    EXPECT_EQ(Settings().GetString("VibeThemeKey1"), "changed");
    Settings().SetString("VibeThemeKey1", R"({"Items":[{"phaseId":3,"state":false}]})");
    // Marks the phase as bought, saves the records and raises the sales event once. The icon then
    // stays away for this phase.
    M().SuccPurchase();
    EXPECT_EQ(sales, 1);
    EXPECT_EQ(OnDisk("VibeThemeKey1"), R"({"Items":[{"phaseId":3,"state":true}]})");
    EXPECT_EQ(M().ShowIconId(), -1);
    // Day 28 is phase 4, which gets its own record. The bought phase 3 was loaded again and stays
    // in the list.
    StartOnDay(28);
    EXPECT_EQ(M().ShowIconId(), 41);
    EXPECT_EQ(OnDisk("VibeThemeKey1"),
              R"({"Items":[{"phaseId":3,"state":true},{"phaseId":4,"state":false}]})");
}

TEST_F(VibeThemeManagerTest, TheRemainingTimeReadsAndRollsIntoTheNextBlock) {
    StartOnDay(7);
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{86399, "23:59:59"}, {3599, "00:59:59"},         {36000, "10:00:00"}, {86400, "1d 0h"},
                 {88260, "1d 0h"},    {90000, "1d 1h"},           {604799, "6d 23h"},  {604800, "7d 0h"},
                 {0, "00:00:00"},     {3000000000LL, "34722d 5h"}};  // past 32 bits
    const int64_t now = TimeUtility::GetUnixNow(true);
    // Below 86400 seconds the text is a clock, from there on days and hours with the minutes
    // dropped: 88260 is one day and 31 minutes and reads 1d 0h.
    for (const auto& c : cases) {
        M().themeEndTime = now + c.seconds;
        EXPECT_EQ(M().leftTime(), c.text) << c.seconds;
    }
    // Exactly zero seconds left still belongs to the running block. One second past the end starts
    // the next.
    EXPECT_EQ(sales, 0);
    M().themeEndTime = now - 1;
    M().leftTime();
    EXPECT_EQ(sales, 1);
    // Day 7 opens a block, so the new end is today's midnight plus seven days, not seven days from
    // the current time.
    EXPECT_EQ(M().themeEndTime, TimeUtility::ToUnixSeconds(
                                    TimeUtility::GetTodayMidnight().AddTicks(7 * DateTime::TicksPerDay)));
}

TEST_F(VibeThemeManagerTest, TheDebugDayCountLastsOnlyForTheRun) {
    StartOnDay(3);
    // Moves the run from day 3 to day 14, which opens phase 2 with look 1 and row 39, and raises
    // the sales event so that listeners refresh.
    M().GmInfo(14);
    EXPECT_EQ(sales, 1);
    EXPECT_EQ(M().VibeThemePhase(), 2);
    EXPECT_EQ(M().GetPos(), 1);
    EXPECT_EQ(M().GetId(), 39);
    EXPECT_EQ(M().themeEndTime, TimeUtility::ToUnixSeconds(
                                    TimeUtility::GetTodayMidnight().AddTicks(7 * DateTime::TicksPerDay)));
    VibeThemeManager::DestroyInstance();
    M().Init();
    // GmInfo leaves the stored start date alone, so a new Init counts three days again.
    EXPECT_EQ(M().activationDays, 3);
}

TEST_F(VibeThemeManagerTest, UnreadableRecordsAreKeptAsideAndAClockSetBackKeepsTheOfferClosed) {
    // Planted before StartOnDay, because Init inside it is what reads the records.
    Settings().SetString("VibeThemeKey1", "[broken");
    StartOnDay(8);
    EXPECT_TRUE(M().vibeThemDatas.empty());
    EXPECT_EQ(OnDisk("VibeThemeKey1.unreadable"), "[broken");
    EXPECT_EQ(OnDisk("VibeThemeKey1"), R"({"Items":[]})") << "replaced once set aside";
    // Losing the old records does not block the offer: day 8 is phase 1 and shows row 38.
    EXPECT_EQ(M().ShowIconId(), 38);
    // Puts the first start three days in the future, as after a clock set back. The day count is
    // then not positive and no phase opens.
    StartOnDay(-2);
    EXPECT_LE(M().activationDays, 0);
    EXPECT_FALSE(M().IsEnable());
    EXPECT_EQ(M().ShowIconId(), -1);
}
