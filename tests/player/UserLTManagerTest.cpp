/*
 * Checks how the lifetime in days follows from the stored activation date: the first local day
 * counts as 1, a local midnight passed adds one, and a date that is absent or unreadable counts as
 * today.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Preferences.h"
#include "foundations/time/DateTime.h"
#include "player/UserLTManager.h"
#include "shell/constant/Constant.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class UserLTManagerTest : public PlayerTest {};

TEST_F(UserLTManagerTest, TheLifetimeCountsLocalDaysFromTheFirstActivation) {
    clock->Advance(20 * 3600.0);  // 2026-01-01 20:00 UTC
    UserLTManager::RecordActivateTime();
    const std::string stored = Engine::Preferences::GetString(Constant::Setting::ActivateDate);
    EXPECT_NE(stored.find("2026-01-01T"), std::string::npos) << stored;
    EXPECT_EQ(UserLTManager::LT(), 1);
    EXPECT_EQ(UserLTManager::Instance().ActivateTime(), UserLTManager::ParseActivateDate(stored));
    const DateTime now = DateTime::Now();
    // Ticks are 100 ns, so dividing by 1e7 gives seconds; at 20:00 local time this is 14400.
    // Stopping a second short of midnight and then moving on two shows that the date counts, not
    // 24 elapsed hours.
    const double toMidnight =
        static_cast<double>(now.Date().AddTicks(DateTime::TicksPerDay).Ticks() - now.Ticks()) / 1e7;
    clock->Advance(toMidnight - 1);
    EXPECT_EQ(UserLTManager::LT(), 1);
    clock->Advance(2);
    EXPECT_EQ(UserLTManager::LT(), 2);
}

TEST_F(UserLTManagerTest, AMissingOrDamagedDateCountsAsNow) {
    struct Case {
        const char* stored;  // nullptr: no key
        int lt;
        int warnings;
    };
    // 2025-12-25 12:00 as ticks, the form earlier builds wrote.
    const std::string ticks = std::to_string(DateTime(2025, 12, 25, 12).Ticks());
    // From 25 December to 1 January is seven days, plus the first day makes 8. An empty string is
    // as quiet as a missing key, while "-5" is a number but no date, so it warns.
    for (const Case& c : {Case{nullptr, 1, 0}, Case{"", 1, 0}, Case{"yesterday-ish", 1, 1}, Case{"-5", 1, 1},
                          Case{ticks.c_str(), 8, 0}, Case{"2025-12-31T23:00:00+00:00", 2, 0}}) {
        SCOPED_TRACE(c.stored ? c.stored : "<none>");
        logs.clear();
        if (c.stored) {
            Engine::Preferences::SetString(Constant::Setting::ActivateDate, c.stored);
        } else {
            Engine::Preferences::DeleteKey(Constant::Setting::ActivateDate);
        }
        EXPECT_EQ(UserLTManager::LT(), c.lt);
        EXPECT_EQ(CountLogs("holds no date"), c.warnings);
    }
}

}  // namespace
