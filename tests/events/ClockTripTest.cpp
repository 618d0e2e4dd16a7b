// The events' ends under a clock the player moves (a day on, a day back, thirty days back, thirty
// days on and back), killed and started again at every stop: the season's end pays its rewards
// once and the piggy bank's 48 hours open once; a clock set back neither stretches them nor
// leaves them stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "events/EventsFixture.h"
#include "foundations/time/GameClock.h"
#include "shell/proxy/ProgressSave.h"
#include "support/ClockTrips.h"

using namespace DrelkGame;
using TestSupport::kTripDay;

namespace {

// 2026-06-01 10:00 UTC.
constexpr int64_t kStart = 1780308000;

class ClockTripEventsTest : public EventsTest, public ::testing::WithParamInterface<TestSupport::ClockTrip> {
  protected:
    void SetUp() override {
        EventsTest::SetUp();
        Move(kStart);
        SetLevel(40);
        Restart();
    }
    void Move(int64_t to) {
        device = to;
        clock->SetUtcMicros(device * 1000000);
    }
    // The clock runs on, the game reading it as it runs (see tests/shop/ClockTripTest.cpp).
    void RunOn(int64_t seconds) {
        for (; seconds > 0; seconds -= std::min<int64_t>(seconds, 3600)) {
            Move(device + std::min<int64_t>(seconds, 3600));
            GameClock::UtcNow();
        }
        Engine::Preferences::Save();
    }
    // The device clock to each stop, a minute apart; at each a kill, a start and `atStop`, and
    // the save the game makes as it runs.
    void Travel(const std::function<void()>& atStop) {
        int64_t minutes = 0;
        for (int64_t stop : GetParam().stops) {
            minutes += 60;
            Move(kStart + stop + minutes);
            KillAndRestart();
            atStop();
            Engine::Preferences::Save();
        }
    }
    bool Named(const char* name) const { return std::string(GetParam().name) == name; }
    int64_t device = kStart;
};

TEST_P(ClockTripEventsTest, TheSeasonEndsOncePaysOnceAndASetBackClockNeitherStretchesNorHoldsIt) {
    Season().Init();
    Season().DirectSetCrownNum(30);
    Engine::Preferences::Save();
    const int64_t end = Season().StateData()->end_time, left = Season().GetRemainTime();
    const int cycle = Season().CurrentCycleCount();
    int coins = Model().CoinCount;
    ASSERT_GT(left, 10 * kTripDay);
    Travel([&] {
        Season().Init();
        Season().CheckActivityEndAndStart();
        EXPECT_LE(Season().GetRemainTime(), VelmoraSeasonManager::kSeasonSeconds);
    });
    if (Named("ThirtyDaysOnThenBack")) {
        EXPECT_EQ(Season().CurrentCycleCount(), cycle + 1)
            << "ended once on the way, not again on the way back";
        EXPECT_EQ(Season().StateData()->end_time, end + VelmoraSeasonManager::kSeasonSeconds);
        EXPECT_GT(Model().CoinCount, coins) << "what was reached was paid at the end";
        return;
    }
    EXPECT_EQ(Season().CurrentCycleCount(), cycle);
    EXPECT_EQ(Model().CoinCount, coins);
    EXPECT_EQ(Season().StateData()->end_time, end);
    if (Named("ADayOn")) {
        EXPECT_NEAR(Season().GetRemainTime(), left - kTripDay, 120);
        return;
    }
    EXPECT_NEAR(Season().GetRemainTime(), left, 120) << "the way back gives no days";
    // The set-back clock runs on: the season ends when its time has run on that clock, and pays once.
    RunOn(left);
    Restart();
    Season().CheckActivityEndAndStart();
    EXPECT_EQ(Season().CurrentCycleCount(), cycle + 1);
    EXPECT_GT(Model().CoinCount, coins);
    coins = Model().CoinCount;
    KillAndRestart();
    Season().CheckActivityEndAndStart();
    EXPECT_EQ(Model().CoinCount, coins);
}

TEST_P(ClockTripEventsTest, AFullBanksFortyEightHoursOpenOnceAndNeverStick) {
    Bank().Init();
    for (int win = 0; win < 10 && !Bank().Data()->isFull; ++win) {
        Bank().BookLevelWin();
        ProgressSave::Now();
    }
    ASSERT_TRUE(Bank().Data()->isFull);
    const int64_t left = Bank().GetRemainTime();
    ASSERT_EQ(left, PiggyBankManager::kBuySeconds);
    Travel([&] {
        Bank().Init();
        EXPECT_LE(Bank().GetRemainTime(), PiggyBankManager::kBuySeconds);
    });
    if (Named("ThirtyDaysOnThenBack")) {
        EXPECT_FALSE(Bank().Data()->isFull)
            << "the next cycle began on the way; no second window on the way back";
        EXPECT_EQ(Bank().Data()->coinNum, 0);
        return;
    }
    if (Named("ADayOn")) {
        EXPECT_NEAR(Bank().GetRemainTime(), left - kTripDay, 120);
        return;
    }
    EXPECT_NEAR(Bank().GetRemainTime(), left, 120) << "the way back adds no hours";
    // On the set-back clock the window and the rest after it run out, and a new bank begins.
    RunOn(left + PiggyBankManager::kRestSeconds + 2);
    Restart();
    Bank().Init();
    EXPECT_FALSE(Bank().Data()->isFull);
    EXPECT_EQ(Bank().Data()->coinNum, 0);
}

INSTANTIATE_TEST_SUITE_P(Trips, ClockTripEventsTest, ::testing::ValuesIn(TestSupport::ClockTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
