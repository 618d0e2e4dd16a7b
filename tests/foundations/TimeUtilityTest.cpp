/*
 * Covers countdown texts, the tick calendar, saved date texts and the questions asked of the local
 * clock, such as whether a new day has begun. Formatting and calendar tests need no clock and
 * stand alone; the others use a fixture whose clock they set to an exact instant. Expected local
 * times are one hour ahead of UTC in winter and two in summer, so a fixed offset would fail some
 * of them. The once-a-day test also needs a settings component, where the day of the last call is
 * stored between calls.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "framework/setting/SettingComponent.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;

class TimeUtilityTest : public FoundationsTest {};

// The largest unit shown takes all that is left over: 7325 s is 122:05 in minutes and seconds, and
// 360000 s is 100 hours, not 4 days and 4 hours.
TEST(TimeUtilityFormat, CountdownTexts) {
    struct Case {
        int64_t seconds;
        TimeFormatType type;
        // Slots number the units of the type from the largest down, so for 3725 s {0} is 1 hour,
        // {1} is 2 minutes and {2} is 5 seconds.
        const char* placeholder;
        // Pads each number to at least two digits; the HH type ignores it, as 3599 s reads "1"
        // either way.
        bool fill;
        const char* expected;
    };
    // HH alone rounds, judged by whole minutes: 1859 s is 30 full minutes and gives 0, 1860 s is
    // 31 and gives 1. DD_HH cuts off instead, so 26 h 31 min still reads "1d 2h". A type outside
    // the enum gives a fixed error text.
    const Case cases[] = {
        {3725, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true, "01:02:05"},
        {3725, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", false, "1:2:5"},
        {0, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true, "00:00:00"},
        {35999, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true, "09:59:59"},
        {36000, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true, "10:00:00"},
        {360000, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true, "100:00:00"},
        {93600, TimeFormatType::DD_HH, "{0}d {1}h", false, "1d 2h"},
        {93600 + 1800, TimeFormatType::DD_HH, "{0}d {1}h", false, "1d 2h"},
        {93600 + 1860, TimeFormatType::DD_HH, "{0}d {1}h", false, "1d 2h"},
        {86400 + 23 * 3600 + 59 * 60, TimeFormatType::DD_HH, "{0}d {1}h", false, "1d 23h"},
        {93600, TimeFormatType::DD_HH, "{0}d {1}h", true, "01d 02h"},
        {3599, TimeFormatType::HH, "{0}", true, "1"},
        {3599, TimeFormatType::HH, "{0}", false, "1"},
        {1859, TimeFormatType::HH, "{0}", false, "0"},
        {1860, TimeFormatType::HH, "{0}", false, "1"},
        {864000, TimeFormatType::DD_HH_MM_SS, "{0}:{1}:{2}:{3}", true, "10:00:00:00"},
        {863999, TimeFormatType::DD_HH_MM_SS, "{0}:{1}:{2}:{3}", true, "09:23:59:59"},
        {7325, TimeFormatType::MM_SS, "{0}:{1}", true, "122:05"},
        {65, TimeFormatType::MM_SS, "{0}:{1}", true, "01:05"},
        {7325, TimeFormatType::MM, "{0}m", true, "122m"},
        {300, TimeFormatType::MM, "{0}m", true, "05m"},
        // Slots may repeat or be missing; braces can be escaped.
        {3725, TimeFormatType::HH_MM_SS, "{2}{2} {{h}} {0}", false, "55 {h} 1"},
        // An ended countdown (owners store -1) shows zeros, not minus signs.
        {-1, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true, "00:00:00"},
        // A slot without a value stays as written instead of failing the whole text.
        {60, TimeFormatType::MM, "{0}:{1}", true, "01:{1}"},
        {60, static_cast<TimeFormatType>(6), "{0}", true, "format error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtility::FormatCountdown(c.seconds, c.type, c.placeholder, c.fill), c.expected)
            << c.seconds << " s, type " << static_cast<int>(c.type) << ", fill " << c.fill;
}

// The day texts count whole hours, so a day's last hour reads "23h" and a whole day goes into the
// days; the hours text never rounds.
TEST(TimeUtilityFormat, CountdownBoundariesOfHoursAndDays) {
    struct Case {
        int64_t seconds;
        const char* hoursText;  // HH_MM_SS, filled, as spans under a day show
        const char* daysText;   // DD_HH, not filled, as longer spans show
    };
    const int64_t h = 3600;
    // Both texts are checked for the same span. 47 h + 1860 s is 47:31:00, and its days text has
    // to stay at 1d 23h; rounding the 31 minutes up would turn it into 2d 0h.
    const Case cases[] = {
        {59, "00:00:59", "0d 0h"},
        {h - 1, "00:59:59", "0d 0h"},
        {h, "01:00:00", "0d 1h"},
        {24 * h - 1, "23:59:59", "0d 23h"},
        {24 * h, "24:00:00", "1d 0h"},
        {47 * h + 1859, "47:30:59", "1d 23h"},
        {47 * h + 1860, "47:31:00", "1d 23h"},
        {4 * 24 * h + 23 * h + 59 * 60, "119:59:00", "4d 23h"},
        {48 * h - 1, "47:59:59", "1d 23h"},
        {48 * h, "48:00:00", "2d 0h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtility::FormatCountdown(c.seconds, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true),
                  c.hoursText)
            << c.seconds << " s";
        EXPECT_EQ(TimeUtility::FormatCountdown(c.seconds, TimeFormatType::DD_HH, "{0}d {1}h", false),
                  c.daysText)
            << c.seconds << " s";
    }
}

TEST(TimeUtilityDateTime, TicksMatchTheCalendar) {
    // Fixed points of the tick calendar the saved texts are written in.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 730119 days lie between 1 January of year 1 and this date, at 864,000,000,000 ticks of 100
    // ns each.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000LL);
    // A millisecond has 10,000 ticks, so 999 ms plus 9999 ticks is the last tick before the year
    // 10000.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MaxTicks);
    DateTime leap(2024, 2, 29, 13, 14, 15, 678);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.ToString(), "2024-02-29 13:14:15.678");
    // Two days apart because 29 February lies between them; in a common year it would be one.
    EXPECT_EQ(DateTime(2024, 3, 1).DayNumber() - DateTime(2024, 2, 28).DayNumber(), 2);
}

TEST(TimeUtilityDateTime, TickTextsReadBackExactly) {
    // The samples include 02:30 on 29 March 2026, a local time the clock change skips, and one
    // with ticks finer than a millisecond. A text that went through local time or milliseconds
    // would not read back equal.
    const DateTime samples[] = {DateTime(), DateTime(1, 1, 1, 0, 0, 0, 1), DateTime(2026, 3, 29, 2, 30),
                                DateTime(2024, 12, 31, 23, 59, 59, 999).AddTicks(1234),
                                DateTime(DateTime::MaxTicks)};
    for (const DateTime& d : samples) {
        std::string text = DateTimeText::ToTicksText(d);
        EXPECT_EQ(DateTimeText::FromTicksText(text).Ticks(), d.Ticks()) << text;
    }
    // Unreadable text gives tick 0 instead of an error. That covers trailing letters, fractions,
    // negative numbers and a value too large for 64 bits.
    for (const char* bad : {"", "abc", "12x", "1.5", "99999999999999999999", "-5"})
        EXPECT_EQ(DateTimeText::FromTicksText(bad).Ticks(), 0) << bad;
    // Blanks around the digits are accepted, blanks between them are not.
    EXPECT_EQ(DateTimeText::ParseTicks(" 42 "), 42);
    EXPECT_FALSE(DateTimeText::ParseTicks("4 2"));
}

TEST_F(TimeUtilityTest, JsonDateTimesReadBackAndAcceptOlderForms) {
    SetLocal(2026, 7, 1, 9, 30, 15, 250);  // summer time: +02:00
    DateTime now = DateTime::Now();
    // Trailing zeros of the fraction are dropped, so 250 ms is written as .25, and a whole second
    // has no fraction at all.
    EXPECT_EQ(DateTimeText::ToJson(now), "\"2026-07-01T09:30:15.25+02:00\"");
    EXPECT_EQ(DateTimeText::ParseJson(DateTimeText::ToJson(now))->Ticks(), now.Ticks());
    EXPECT_EQ(DateTimeText::ToJson(DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local)),
              "\"2026-01-02T03:04:05+01:00\"");

    struct Case {
        const char* text;
        DateTime expected;
    };
    // The offset is read but not applied: the clock digits 10:20:30 come back the same with
    // +01:00, -05:30 or Z. Digits after the seventh are cut, as a tick is 100 ns, and missing time
    // parts count as zero.
    const Case accepted[] = {
        {"\"2024-03-05T10:20:30.1234567+01:00\"", DateTime(2024, 3, 5, 10, 20, 30).AddTicks(1234567)},
        {"2024-03-05T10:20:30.123456789-05:30", DateTime(2024, 3, 5, 10, 20, 30).AddTicks(1234567)},
        {"2024-03-05T10:20:30Z", DateTime(2024, 3, 5, 10, 20, 30)},
        {"2024-03-05T10:20:30+0100", DateTime(2024, 3, 5, 10, 20, 30)},
        {"2024-03-05T10:20", DateTime(2024, 3, 5, 10, 20)},
        {"2024-03-05", DateTime(2024, 3, 5)},
    };
    for (const Case& c : accepted) {
        auto parsed = DateTimeText::ParseJson(c.text);
        // Stops the test here on failure, since the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
    }
    // Each breaks one rule, such as a month 13, a 30 February, an offset of one digit, a point
    // without digits or text left over at the end.
    for (const char* bad : {"", "\"\"", "yesterday", "2024-13-01", "2024-02-30", "2024-03-05T25:00:00",
                            "2024-03-05T10:20:30+1", "2024-03-05T10:20:30.", "2024-03-05T10:20:30 junk"})
        EXPECT_FALSE(DateTimeText::ParseJson(bad)) << bad;
}

TEST_F(TimeUtilityTest, UnixNowRoundsHalvesToEven) {
    struct Case {
        int64_t micros;
        int64_t seconds;
        int64_t millis;
    };
    // Ties go to the even neighbour: 10.5 s gives 10 but 11.5 s gives 12, and 1000.5 ms gives 1000
    // but 1001.5 ms gives 1002. Other values go to the nearest, and -1.5 s goes to -2.
    const Case cases[] = {
        {10'500'000, 10, 10'500}, {11'500'000, 12, 11'500}, {10'600'000, 11, 10'600},
        {1'000'500, 1, 1'000},    {1'001'500, 1, 1'002},    {-1'500'000, -2, -1'500},
    };
    for (const Case& c : cases) {
        clock->SetUtcMicros(c.micros);
        EXPECT_EQ(TimeUtility::GetUnixNow(true), c.seconds) << c.micros;
        EXPECT_EQ(TimeUtility::GetUnixNow(false), c.millis) << c.micros;
    }
}

TEST_F(TimeUtilityTest, LocalTimeFollowsTheZoneRulesAtEachInstant) {
    // Winter is +1 h, summer +2 h; a single fixed shift would get one of them wrong.
    int64_t winter = Engine::WallClock::FromUtcParts(2026, 1, 15, 12, 0, 0);
    int64_t summer = Engine::WallClock::FromUtcParts(2026, 7, 15, 12, 0, 0);
    EXPECT_EQ(TimeUtility::FromUnixSeconds(winter).Hour(), 13);
    EXPECT_EQ(TimeUtility::FromUnixSeconds(summer).Hour(), 14);
    // Includes an instant before 1970 and one in 2100, whose seconds no longer fit a signed 32-bit
    // number.
    for (int64_t t : {winter, summer, int64_t{0}, int64_t{-86400 * 400}, int64_t{4102444800}})
        EXPECT_EQ(TimeUtility::ToUnixSeconds(TimeUtility::FromUnixSeconds(t)), t) << t;

    // 0.7 s past the full second, where rounding and truncating give different answers.
    clock->SetUtcMicros(summer * 1'000'000 + 700'000);
    EXPECT_EQ(TimeUtility::GetNowUnixSeconds(), TimeUtility::GetUnixNow(true) - 1);  // truncated, not rounded
    EXPECT_EQ(TimeUtility::GetNowUnixSeconds(), summer);

    DateTime epoch = TimeUtility::FromUnixSeconds(0);
    EXPECT_EQ(epoch.ToString(), "1970-01-01 01:00:00.000");
    EXPECT_EQ(TimeUtility::ToUnixSeconds(epoch), 0);
    EXPECT_EQ(TimeUtility::ToUnixSeconds(epoch.AddSeconds(0.999)), 0);
    EXPECT_EQ(TimeUtility::ToUnixSeconds(epoch.AddSeconds(-0.999)), 0);  // toward zero
    // Cutting toward zero makes -1.5 s into -1; rounding down would give -2.
    EXPECT_EQ(TimeUtility::ToUnixSeconds(epoch.AddSeconds(-1.5)), -1);

    // Noon UTC in July is 14:00 local, and the seconds count from local midnight.
    EXPECT_EQ(TimeUtility::GetSecondsSinceMidnight(summer), 14 * 3600);
    SetLocal(2026, 7, 15, 18, 45, 10);
    DateTime midnight = TimeUtility::GetTodayMidnight();
    EXPECT_EQ(midnight.ToString(), "2026-07-15 00:00:00.000");
    // The date comes from the local clock, yet the result is not marked as local.
    EXPECT_EQ(midnight.Kind(), DateTimeKind::Unspecified);
}

TEST_F(TimeUtilityTest, DayTestsCompareTheWholeDate) {
    struct Case {
        DateTime a, b;
        bool same;
    };
    // The second and third rows differ in just the year or just the month, so comparing only the
    // day number or the day of the year would fail. The last pair is one second apart but on two
    // dates.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 23, 59, 59), DateTime(2024, 3, 5), true},
        {DateTime(2024, 3, 5), DateTime(2025, 3, 5), false},
        {DateTime(2024, 3, 5), DateTime(2024, 4, 5), false},
        {DateTime(2024, 1, 31, 23, 59, 59), DateTime(2024, 2, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtility::IsSameDay(c.a, c.b), c.same) << c.a.ToString() << " / " << c.b.ToString();

    SetLocal(2026, 5, 20, 0, 0, 1);
    EXPECT_TRUE(TimeUtility::IsToday(DateTime(2026, 5, 20, 23, 0)));
    EXPECT_FALSE(TimeUtility::IsToday(DateTime(2026, 4, 20, 12, 0)));
}

TEST_F(TimeUtilityTest, DayCountsAndNewDays) {
    // Turns local calendar parts into Unix seconds under the zone's rules for that date.
    auto local = [](int y, int mo, int d, int h, int mi) {
        return Engine::WallClock::FromLocalParts(y, mo, d, h, mi, 0);
    };
    // Two minutes apart but on two dates: the count goes by midnights crossed, not by 24-hour
    // spans.
    EXPECT_EQ(TimeUtility::GetDayDifference(local(2026, 1, 31, 23, 59), local(2026, 2, 1, 0, 1)), 1);
    EXPECT_EQ(TimeUtility::GetDayDifference(local(2026, 2, 1, 0, 1), local(2026, 1, 31, 23, 59)), -1);
    EXPECT_EQ(TimeUtility::GetDayDifference(local(2026, 2, 1, 0, 1), local(2026, 2, 1, 23, 59)), 0);
    // 31 days to 31 January, 28 more to 28 February and one to 1 March.
    EXPECT_EQ(TimeUtility::GetDayDifference(local(2025, 12, 31, 12, 0), local(2026, 3, 1, 12, 0)), 60);

    DateTime start(2026, 1, 1, 12, 0);
    EXPECT_EQ(TimeUtility::GetDaysCeil(start, start), 0);
    EXPECT_EQ(TimeUtility::GetDaysCeil(start, start.AddSeconds(1)), 1);
    EXPECT_EQ(TimeUtility::GetDaysCeil(start, start.AddSeconds(2 * 86400)), 2);
    // Rounding up moves toward the later time, so -1.5 days becomes -1.
    EXPECT_EQ(TimeUtility::GetDaysCeil(start, start.AddSeconds(-1.5 * 86400)), -1);

    int64_t midnight = local(2026, 6, 10, 0, 0);
    // The test is whether the first instant lies at or before the midnight that starts the second
    // one's day, so midnight counts as new even against itself.
    EXPECT_TRUE(TimeUtility::IsNewDay(midnight, midnight));
    EXPECT_FALSE(TimeUtility::IsNewDay(midnight + 60, midnight + 60));
    EXPECT_TRUE(TimeUtility::IsNewDay(midnight - 60, midnight + 60));
    EXPECT_FALSE(TimeUtility::IsNewDay(midnight + 60, midnight + 3600));
    // 29 March 2026 loses an hour at 02:00: 03:30 is only 2.5 real hours after midnight, and
    // 23:30 the evening before is still yesterday.
    int64_t dstMorning = local(2026, 3, 29, 3, 30);
    // Taking 3.5 clock hours off 03:30 would put midnight at 23:00 on the 28th, and 23:30 would
    // then pass for the same day.
    EXPECT_TRUE(TimeUtility::IsNewDay(local(2026, 3, 28, 23, 30), dstMorning));
    EXPECT_FALSE(TimeUtility::IsNewDay(local(2026, 3, 29, 0, 30), dstMorning));
}

TEST_F(TimeUtilityTest, FirstTimeTodayIsOncePerCalendarDay) {
    EXPECT_FALSE(TimeUtility::IsFirstTimeToday("shop_today_purchase_date"));  // no framework yet
    // From here on there is a place to store the day; the calls find this component without being
    // given it.
    auto& store = *Engine::GameObject::Create("Framework")->AddComponent<Framework::SettingComponent>();

    SetLocal(2026, 3, 1, 8, 0);  // the first of a month: nothing stored must still count as "not today"
    EXPECT_TRUE(TimeUtility::IsFirstTimeToday("gold_vip_guide_show_day"));
    // Answering true also stores the present time as JSON, with the quotes as part of the value.
    // That is why asking again on the same date gives false.
    EXPECT_EQ(store.GetString("gold_vip_guide_show_day"), "\"2026-03-01T08:00:00+01:00\"");
    EXPECT_FALSE(TimeUtility::IsFirstTimeToday("gold_vip_guide_show_day"));
    SetLocal(2026, 3, 1, 23, 59);
    EXPECT_FALSE(TimeUtility::IsFirstTimeToday("gold_vip_guide_show_day"));
    SetLocal(2026, 4, 1, 0, 5);  // same day of the month, another month
    EXPECT_TRUE(TimeUtility::IsFirstTimeToday("gold_vip_guide_show_day"));
    EXPECT_TRUE(TimeUtility::IsFirstTimeToday("vip_data_update_date"));  // keys are independent

    store.SetString("Record_AdAddStep_CloseWithoutAd", "\"2026-04-01T00:01:02.1234567+01:00\"");
    // The stored time is four minutes before the clock's 00:05 on the same date.
    EXPECT_FALSE(TimeUtility::IsFirstTimeToday("Record_AdAddStep_CloseWithoutAd"));
    store.SetString("Record_AdAddStep_CloseWithoutAd", "not a date");
    // Text that cannot be read counts as no record, and this call replaces it, so the next one is
    // false.
    EXPECT_TRUE(TimeUtility::IsFirstTimeToday("Record_AdAddStep_CloseWithoutAd"));
    EXPECT_FALSE(TimeUtility::IsFirstTimeToday("Record_AdAddStep_CloseWithoutAd"));
}
