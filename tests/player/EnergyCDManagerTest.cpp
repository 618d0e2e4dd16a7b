#include <gtest/gtest.h>

#include <stdlib.h>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/time/WallClock.h"
#include "foundations/time/IRealTimeSource.h"
#include "foundations/time/TimeUtility.h"
#include "player/item/BoosterStore.h"
#include "player/lives/EnergyCDManager.h"
#include "support/ClockTrips.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;
using Engine::Preferences;

namespace {

class EnergyCDManagerTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Whole-second frames: the countdown runs on real frame time, so long waits stay cheap.
        Engine::Runtime::SetManualStep(1.0);
    }
    void TearDown() override {
        if (!zoneSwitched) {
        } else if (savedTz) {
            setenv("TZ", savedTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        Engine::WallClock::ReloadZone();
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        PlayerTest::TearDown();
    }
    EnergyCDManager& Lives() { return EnergyCDManager::Instance(); }
    // Through AddLive, with the manager listening as it does in the game.
    void SetLives(int count) {
        Lives();
        User().AddLive(count - Model().LiveCount);
    }
    void Pause() { Engine::Application::NotifyPause(true); }
    void Resume() { Engine::Application::NotifyPause(false); }
    void SwitchZone(const char* tz) {
        if (!zoneSwitched && std::getenv("TZ")) savedTz = std::getenv("TZ");
        zoneSwitched = true;
        setenv("TZ", tz, 1);
        Engine::WallClock::ReloadZone();
    }
    // The state a killed run left behind, its last save `secondsAgo` before now.
    void StoreRun(int type, float left, int64_t secondsAgo,
                  std::optional<float> frozenRefill = std::nullopt) {
        Preferences::SetInt(EnergyCDManager::kLiveCountingDownType, type);
        Preferences::SetFloat(
            type == 2 ? EnergyCDManager::kLiveNoConsumeCountDown : EnergyCDManager::kLiveNoFullCountDown,
            left);
        if (frozenRefill) Preferences::SetFloat(EnergyCDManager::kLiveNoFullCountDown, *frozenRefill);
        Preferences::SetString(EnergyCDManager::kLivePauseTime,
                               std::to_string(TimeUtility::GetUnixNow(true) - secondsAgo));
    }
    std::optional<std::string> savedTz;
    bool zoneSwitched = false;
};

TEST_F(EnergyCDManagerTest, ALifeComesBackEvery900SecondsUpToTheCap) {
    SetLives(3);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NO_FULL);
    EXPECT_FLOAT_EQ(Lives().CountDownLeft(), 900.0f);
    EXPECT_FLOAT_EQ(Lives().GetFullLiveSpan(), 1800.0f);
    Frames(899);
    EXPECT_EQ(Model().LiveCount, 3);
    EXPECT_EQ(Lives().CountDown(), "00:01");
    Frames(1);
    EXPECT_EQ(Model().LiveCount, 4);
    EXPECT_FLOAT_EQ(Lives().CountDownLeft(), 900.0f) << "the next life takes a full interval";
    Frames(900);
    EXPECT_EQ(Model().LiveCount, 5);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NONE);
    EXPECT_FALSE(Lives().ShowCD());
    Frames(30);
    EXPECT_EQ(Model().LiveCount, 5);
    EXPECT_EQ(Preferences::GetInt(EnergyCDManager::kLiveCountingDownType, -1), 0);
}

TEST_F(EnergyCDManagerTest, TimeAwayIsCaughtUpAtTheNextStart) {
    struct Case {
        const char* name;
        int lives, type;
        float left;
        std::optional<float> frozenRefill;
        int64_t away;
        int expectLives, expectType;
        float expectLeft;
    };
    const std::vector<Case> cases = {
        {"short absence", 2, 1, 100, {}, 50, 2, 1, 50},
        {"one interval", 2, 1, 100, {}, 1000, 4, 1, 900},
        {"longer than the refill", 2, 1, 100, {}, 2000, 5, 0, 0},
        {"far longer: exactly the cap", 0, 1, 900, {}, 100000, 5, 0, 0},
        {"above the cap keeps the extra lives", 7, 1, 300, {}, 5000, 7, 0, 0},
        {"unlimited still running", 1, 2, 600, {}, 100, 1, 2, 500},
        {"unlimited ends into the frozen refill", 3, 2, 300, 200, 400, 3, 1, 100},
        {"unlimited ends with full lives", 5, 2, 300, {}, 400, 5, 0, 0},
        {"clock set back", 2, 1, 100, {}, -3600, 2, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SetLives(c.lives);
        Lives().ClearCountDownCD();
        StoreRun(c.type, c.left, c.away, c.frozenRefill);
        Lives().CheckCountDownData();
        EXPECT_EQ(Model().LiveCount, c.expectLives);
        EXPECT_EQ(Lives().CountDownType(), c.expectType);
        if (c.expectType != 0) {
            EXPECT_NEAR(Lives().CountDownLeft(), c.expectLeft, 0.01);
        }
        // The time away is used up: the mark is now, or the later one of a clock set back.
        EXPECT_EQ(Preferences::GetString(EnergyCDManager::kLivePauseTime, ""),
                  std::to_string(TimeUtility::GetUnixNow(true) - std::min<int64_t>(c.away, 0)));
    }
}

// Killed a few seconds after a start, before the periodic save, with the start's catch-up already
// on disk through another save: the next start counts the time away from that start, as after a quit.
TEST_F(EnergyCDManagerTest, AKillSoonAfterAStartKeepsTheTimeAwayAsAQuitDoes) {
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killed" : "quit");
        Restart();
        SetLives(1);
        StoreRun(1, 900, 0);
        Lives().CheckCountDownData();
        Preferences::Save();  // a reward's or a setting's save of the same run
        Frames(5);
        if (kill) {
            KillAndRestart();
        } else {
            Engine::Runtime::BroadcastQuit();
            Restart();
        }
        clock->SetUtcMicros(clock->UtcMicros() + 45 * 60'000'000LL);
        Lives().CheckCountDownData();
        EXPECT_EQ(Model().LiveCount, 4) << "45 minutes away give three lives";
        EXPECT_NEAR(Lives().CountDownLeft(), 895.0f, 1.0);
    }
}

// The clock set six hours back, a minute played, then set right: the lives and unlimited lives
// run as if the clock had never moved, and so does the extra slot's time.
TEST_F(EnergyCDManagerTest, AClockSetBackAndRightAgainNeitherGivesNorTakesTime) {
    struct Case {
        const char* name;
        int type;
        float left;
    };
    for (const Case& c : std::vector<Case>{{"refill", 1, 600}, {"unlimited lives", 2, 3000}}) {
        SCOPED_TRACE(c.name);
        Restart();
        SetLives(2);
        const bool slot = c.type == 1;  // the extra slot's time once, beside the refill
        if (slot) {
            BoosterStore::AddUnlimitedTime(BoosterType::Limit_AddSlot, 2000);
            BoosterStore::SaveBoardBoosterPauseTime();
        }
        StoreRun(c.type, c.left, 0);
        Lives().CheckCountDownData();
        Engine::Runtime::BroadcastQuit();
        Restart();
        const int64_t right = clock->UtcMicros();
        clock->SetUtcMicros(right - 6 * 3600'000'000LL);
        Lives().CheckCountDownData();
        Frames(60);
        Engine::Runtime::BroadcastQuit();
        Restart();
        clock->SetUtcMicros(right + 120'000'000LL);  // the minute played and one more away
        Lives().CheckCountDownData();
        EXPECT_EQ(Model().LiveCount, 2);
        EXPECT_EQ(Lives().CountDownType(), c.type);
        EXPECT_NEAR(Lives().CountDownLeft(), c.left - 120, 2.0);
        if (slot) EXPECT_NEAR(Lives().LimitAddSlotLeftTime, 2000 - 120, 2.0);
    }
}

// A restore with a pause mark makes the clock ask the server again; one without a mark does not.
TEST_F(EnergyCDManagerTest, ACatchUpForgetsTheHeldServerTime) {
    struct CountingClock : IRealTimeSource {
        int cleaned = 0;
        int64_t GetRealTime(TimeCallback, bool) override { return 0; }
        void CleanCurrentTime() override { ++cleaned; }
    };
    static CountingClock counting;
    counting.cleaned = 0;
    IRealTimeSource::Register([]() -> IRealTimeSource* { return &counting; });
    SetLives(2);
    StoreRun(1, 100, 50);
    Lives().CheckCountDownData();
    EXPECT_EQ(counting.cleaned, 1);
    Lives().CheckCountDownData();
    EXPECT_EQ(counting.cleaned, 1) << "the mark was used up";
    IRealTimeSource::Register(nullptr);
}

TEST_F(EnergyCDManagerTest, PauseAndResumeCarryTheCountdown) {
    SetLives(4);
    Frames(100);
    EXPECT_NEAR(Lives().CountDownLeft(), 800.0f, 0.01);
    Pause();
    clock->SetUtcMicros(clock->UtcMicros() + 300'000'000LL);
    Resume();
    EXPECT_NEAR(Lives().CountDownLeft(), 500.0f, 1.0);
    EXPECT_EQ(Model().LiveCount, 4);
    // Set back while away: nothing is caught up, nothing is taken.
    Pause();
    clock->SetUtcMicros(clock->UtcMicros() - 3600'000'000LL);
    Resume();
    EXPECT_NEAR(Lives().CountDownLeft(), 500.0f, 1.0);
    EXPECT_EQ(Model().LiveCount, 4);
}

// A start, five seconds of play (no periodic save yet), a quit, an hour away: the hour is counted
// from the quit, not lost with the mark the start used up.
TEST_F(EnergyCDManagerTest, ASessionShorterThanTheSavePeriodKeepsItsTimeAway) {
    SetLives(2);
    StoreRun(1, 100, 50);
    Lives().CheckCountDownData();
    ASSERT_NEAR(Lives().CountDownLeft(), 50.0f, 0.01);
    Frames(5);
    Engine::Runtime::BroadcastQuit();
    Restart();
    clock->SetUtcMicros(clock->UtcMicros() + 3600'000'000LL);
    Lives().CheckCountDownData();
    EXPECT_EQ(Model().LiveCount, 5) << "45 s left at the quit, then an hour: the three lives are back";
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NONE);

    // Paused and ended there by the phone (a kill, nothing more written): the pause's mark counts.
    SetLives(4);
    Frames(100);
    Pause();
    KillAndRestart();
    Lives();
    clock->SetUtcMicros(clock->UtcMicros() + 300'000'000LL);
    Resume();  // the next start finds the countdown as the pause left it
    EXPECT_EQ(Model().LiveCount, 4);
    EXPECT_NEAR(Lives().CountDownLeft(), 500.0f, 1.0);
}

TEST_F(EnergyCDManagerTest, AZoneOrDaylightChangeWhileAwayDoesNotShiftTheCountdown) {
    struct Case {
        const char* before;
        const char* after;
        int64_t pauseUtc;
    };
    // A nine-hour zone jump, and five minutes across the night New York's clocks went forward
    // (2026-03-08 07:00 UTC). Counted on the local clock, either would fill the lives at once.
    for (const Case& c :
         std::vector<Case>{{"UTC0", "JST-9", 1767225600},
                           {"EST5EDT,M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0", 1772953200 - 100}}) {
        SCOPED_TRACE(c.after);
        SwitchZone(c.before);
        clock->SetUtcMicros(c.pauseUtc * 1'000'000LL);
        Restart();
        SetLives(4);
        Pause();
        SwitchZone(c.after);
        clock->SetUtcMicros((c.pauseUtc + 300) * 1'000'000LL);
        Resume();
        EXPECT_EQ(Model().LiveCount, 4);
        EXPECT_NEAR(Lives().CountDownLeft(), 600.0f, 1.0);
    }
}

TEST_F(EnergyCDManagerTest, UnlimitedLivesFreezeTheRefillAndThenResumeIt) {
    SetLives(3);
    Frames(600);
    EXPECT_NEAR(Lives().CountDownLeft(), 300.0f, 0.01);
    Lives().StartLifeNotConsumeCountDown(120);
    EXPECT_TRUE(Lives().IsInNoConsumeStatus());
    EXPECT_EQ(Lives().GetFullLiveSpan(), 0.0f);
    EXPECT_EQ(Lives().GetNoConsumeTime(), 120) << "stored at once, so a kill keeps the period";
    Frames(120);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NO_FULL);
    EXPECT_NEAR(Lives().CountDownLeft(), 300.0f, 0.01) << "the refill went on from where it was frozen";
    EXPECT_EQ(Model().LiveCount, 3);

    // Extending a running period drops the frozen remainder: the refill restarts in full.
    Lives().StartLifeNotConsumeCountDown(60);
    Frames(30);
    Lives().StartLifeNotConsumeCountDown(60);
    EXPECT_NEAR(Lives().CountDownLeft(), 90.0f, 0.01);
    Frames(90);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NO_FULL);
    EXPECT_NEAR(Lives().CountDownLeft(), 900.0f, 0.01);
}

TEST_F(EnergyCDManagerTest, AStartedLevelCostsOneLifeUnlessLivesAreUnlimited) {
    User().SetReadyToMinusLive(true);
    Lives().CheckThreeMatchGameFail();
    Lives().CheckThreeMatchGameFail();
    EXPECT_EQ(Model().LiveCount, 4);
    EXPECT_FALSE(SavedUserRecord()["ReadyToMinusLive"].get<bool>());
    User().SetReadyToMinusLive(true);
    Lives().StartLifeNotConsumeCountDown(600);
    Lives().CheckThreeMatchGameFail();
    EXPECT_EQ(Model().LiveCount, 4);
    // A kill with a level running: the life is taken at the next start.
    Lives().ClearCountDownCD();
    User().SetReadyToMinusLive(true);
    Restart();
    Lives().CheckCountDownData();
    Lives().CheckThreeMatchGameFail();
    EXPECT_EQ(Model().LiveCount, 3);
}

TEST_F(EnergyCDManagerTest, TextsAndSpans) {
    SetLives(2);
    Lives().ResetNoFullCountDown();
    Frames(780);
    EXPECT_NEAR(Lives().GetFullLiveSpan(), 120.0f + 1800.0f, 0.01);
    SetLives(4);
    EXPECT_NEAR(Lives().GetFullLiveSpan(), 120.0f, 0.01);
    EXPECT_EQ(Lives().CountDown(), "02:00");
    EXPECT_FALSE(Lives().CheckIfFullLive(DateTime::Now().AddSeconds(100)));
    EXPECT_TRUE(Lives().CheckIfFullLive(DateTime::Now().AddSeconds(121)));
    Lives().StartLifeNotConsumeCountDown(4500);
    EXPECT_EQ(Lives().CountDown(), "75:00");
    EXPECT_TRUE(Lives().CheckIfFullLive(DateTime::Now()));
    Lives().ClearCountDownCD();
    EXPECT_NE(Lives().CountDown().find(EnergyCDManager::kNoCountDownTextKey), std::string::npos);
    // Lives above the cap: no countdown until they fall below it.
    SetLives(8);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NONE);
    SetLives(5);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NONE);
    SetLives(4);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NO_FULL);
}

TEST_F(EnergyCDManagerTest, TheExtraSlotTimeRunsDownAndEndsWithAMissingMark) {
    BoosterStore::AddUnlimitedTime(BoosterType::Limit_AddSlot, 100);
    EXPECT_EQ(Lives().CountDownType(), EnergyCDManager::CD_TYPE_NONE);
    Frames(40);
    EXPECT_NEAR(Lives().LimitAddSlotLeftTime, 60.0f, 0.01);
    Pause();
    EXPECT_NEAR(BoosterStore::GetUnlimitedLeftTime(BoosterType::Limit_AddSlot), 60.0f, 0.01);
    clock->SetUtcMicros(clock->UtcMicros() + 25'000'000LL);
    Resume();
    EXPECT_NEAR(Lives().LimitAddSlotLeftTime, 35.0f, 1.0);
    Frames(40);
    EXPECT_EQ(Lives().LimitAddSlotLeftTime, 0.0f);
    EXPECT_EQ(BoosterStore::GetUnlimitedTimeState(BoosterType::Limit_AddSlot), 0);

    // No mark reads as the epoch: all of the time counts as spent, and the store says so.
    BoosterStore::AddUnlimitedTime(BoosterType::Limit_AddSlot, 100);
    Frames(1);
    Preferences::DeleteKey(BoosterStore::kBoardBoosterPauseTime);
    Lives().CheckCountDownData();
    EXPECT_EQ(Lives().LimitAddSlotLeftTime, 0.0f);
    EXPECT_EQ(BoosterStore::GetUnlimitedLeftTime(BoosterType::Limit_AddSlot), 0.0f);
    EXPECT_EQ(BoosterStore::GetUnlimitedTimeState(BoosterType::Limit_AddSlot), 0);
    EXPECT_TRUE(Preferences::HasKey(BoosterStore::kBoardBoosterPauseTime)) << "a fresh mark from now";
}

// Buy 1000 s, pause, 100 s away, resume, play 50 s, quit without a pause, restart: about 849 s
// remain. The absence counts once, and a kill costs at most the time since the last 10 s save.
TEST_F(EnergyCDManagerTest, AnAbsenceCountsOnceForTheExtraSlotTime) {
    auto away = [&](int64_t seconds) { clock->SetUtcMicros(clock->UtcMicros() + seconds * 1'000'000LL); };
    BoosterStore::AddUnlimitedTime(BoosterType::Limit_AddSlot, 1000);
    Lives();
    Pause();
    away(100);
    Resume();
    EXPECT_NEAR(Lives().LimitAddSlotLeftTime, 900.0f, 1.0);
    Frames(50);
    Engine::Runtime::BroadcastQuit();
    Restart();
    Lives().CheckCountDownData();
    EXPECT_NEAR(Lives().LimitAddSlotLeftTime, 850.0f, 1.5);

    // Killed 7 s after the last periodic save, back 20 s later: the 27 s since that save count.
    Frames(23);
    EXPECT_NEAR(Lives().LimitAddSlotLeftTime, 827.0f, 1.5);
    Restart();
    away(20);
    Lives().CheckCountDownData();
    EXPECT_NEAR(Lives().LimitAddSlotLeftTime, 807.0f, 1.5) << "830 at the save 3 s before the kill, 23 s ago";
}

// The lives under a clock the player moves, killed and started at every stop: a day ahead
// refills them as an absence would; a way back gives nothing, and a clock left behind still
// refills them as it runs (it is not held until it catches up with the old one).
class EnergyClockTripTest : public EnergyCDManagerTest,
                            public ::testing::WithParamInterface<TestSupport::ClockTrip> {};

TEST_P(EnergyClockTripTest, AWayBackGivesNoLivesAndAClockLeftBehindStillRefillsThem) {
    const int64_t right = clock->UtcMicros() / 1000000;
    SetLives(1);
    Frames(12);  // the periodic save
    Preferences::Save();
    int64_t minutes = 0;
    for (int64_t stop : GetParam().stops) {
        minutes += 60;
        clock->SetUtcMicros((right + stop + minutes) * 1000000);
        KillAndRestart();
        Lives().CheckCountDownData();
        Frames(12);
        Preferences::Save();
    }
    if (GetParam().forward) {
        EXPECT_EQ(Model().LiveCount, 5) << "a day away refills them";
        return;
    }
    EXPECT_EQ(Model().LiveCount, 1) << "the way back refills nothing";
    // An hour on the set-back clock with the game closed: the four lives come back.
    clock->SetUtcMicros((clock->UtcMicros() / 1000000 + 3600) * 1000000);
    KillAndRestart();
    Lives().CheckCountDownData();
    EXPECT_EQ(Model().LiveCount, 5);
}

INSTANTIATE_TEST_SUITE_P(Trips, EnergyClockTripTest, ::testing::ValuesIn(TestSupport::ClockTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
