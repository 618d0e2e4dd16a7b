#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "engine/FaultyVfs.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/io/Preferences.h"
#include "foundations/counter/PersistentCountdown.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;
using Engine::Preferences;

namespace {

// An owner as the feature managers are: it ticks the countdown from its frame update.
class CountdownOwner : public Engine::MonoBehaviour {
  public:
    void Update() override {
        if (countdown) countdown->Tick();
    }
    PersistentCountdown* countdown = nullptr;
};

}  // namespace

class PersistentCountdownTest : public FoundationsTest {
  protected:
    void SetUp() override {
        FoundationsTest::SetUp();
        SetLocal(2026, 3, 20, 12, 0);
    }
    std::unique_ptr<PersistentCountdown> Make(float interval = 10.0f) {
        auto cd = std::make_unique<PersistentCountdown>("kNewPlayerGiftCD", "kNewPlayerGiftPauseTime",
                                                        interval, [this] { ++ended; });
        if (!owner) owner = Engine::GameObject::Create("Owner")->AddComponent<CountdownOwner>();
        owner->countdown = cd.get();
        return cd;
    }
    CountdownOwner* owner = nullptr;
    int ended = 0;
};

TEST_F(PersistentCountdownTest, NeverStartedDoesNothing) {
    auto cd = Make();
    EXPECT_EQ(cd->remaining, 0.0f);
    FramesOf(1.0, 3);
    EXPECT_EQ(cd->remaining, 0.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Preferences::HasKey("kNewPlayerGiftCD"));
}

TEST_F(PersistentCountdownTest, EndCallbackFiresExactlyOnceOnTheFrameThatReachesZero) {
    struct Case {
        float start;
        double frame;
        int framesToEnd;
    };
    const Case cases[] = {{5.0f, 1.0, 5}, {1.0f, 1.5, 1}, {2.5f, 1.0, 3}};
    for (const Case& c : cases) {
        ended = 0;
        auto cd = Make();
        cd->SetRemaining(c.start);
        FramesOf(c.frame, c.framesToEnd - 1);
        EXPECT_GT(cd->remaining, 0.0f) << c.start;
        EXPECT_EQ(ended, 0) << c.start;
        FramesOf(c.frame, 1);
        EXPECT_EQ(cd->remaining, 0.0f) << c.start;  // never below zero
        EXPECT_EQ(ended, 1) << c.start;
        FramesOf(c.frame, 5);
        EXPECT_EQ(ended, 1) << c.start;
    }
}

TEST_F(PersistentCountdownTest, StoppingOrFrozenTimeNeverCallsBack) {
    auto cd = Make();
    cd->SetRemaining(-1.0f);
    FramesOf(1.0, 3);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Preferences::GetFloat("kNewPlayerGiftCD"), -1.0f);

    cd->SetRemaining(3.0f);
    Engine::Time::SetTimeScale(0.0f);
    FramesOf(1.0, 10);
    EXPECT_EQ(cd->remaining, 3.0f);
    EXPECT_EQ(ended, 0);
}

TEST_F(PersistentCountdownTest, PauseSubtractsWallClockTimeSilently) {
    struct Case {
        double pauseSeconds;  // wall-clock time away; negative: the clock was set back
        float expected;
    };
    const Case cases[] = {{100.0, 400.0f}, {600.0, 0.0f}, {-3600.0, 0.0f}, {-60.0, 440.0f}};
    for (const Case& c : cases) {
        ended = 0;
        auto cd = Make();
        cd->SetRemaining(500.0f);
        cd->OnPause(true);
        clock->SetUtcMicros(clock->UtcMicros() + static_cast<int64_t>(c.pauseSeconds * 1e6));
        cd->OnPause(false);
        EXPECT_FLOAT_EQ(cd->remaining, c.expected) << c.pauseSeconds;
        EXPECT_EQ(ended, 0) << c.pauseSeconds;
        EXPECT_FALSE(Preferences::HasKey("kNewPlayerGiftPauseTime"));
        cd->Resume();  // the moment was used up: nothing more comes off
        EXPECT_FLOAT_EQ(cd->remaining, c.expected) << c.pauseSeconds;
    }
}

TEST_F(PersistentCountdownTest, ResumeWithoutPauseDoesNotTakeCountedTimeTwice) {
    auto cd = Make(10.0f);
    cd->SetRemaining(100.0f);
    FramesOf(1.0, 14);  // saved after 10 s; 4 s counted since
    EXPECT_FLOAT_EQ(cd->remaining, 86.0f);
    cd->OnPause(false);
    EXPECT_FLOAT_EQ(cd->remaining, 86.0f);
}

TEST_F(PersistentCountdownTest, DaylightSavingDuringAPauseCountsRealTime) {
    SetLocal(2026, 3, 29, 1, 30);  // half an hour before the clocks jump from 02:00 to 03:00
    auto cd = Make();
    cd->SetRemaining(7200.0f);
    cd->OnPause(true);
    clock->Advance(3600.0);  // one real hour: the local clock shows 03:30
    cd->OnPause(false);
    EXPECT_FLOAT_EQ(cd->remaining, 3600.0f);
}

TEST_F(PersistentCountdownTest, KeepsCountingWhileTheAppIsClosed) {
    struct Case {
        const char* how;
        int tickedSeconds;  // frames of one second before the app goes away
        bool pausedFirst;   // the app was paused before it was killed
        double closedSeconds;
        float expected;
    };
    const Case cases[] = {
        // Killed without a pause: the last periodic save (at 10 s) and its moment count.
        {"killed", 14, false, 30.0, 100.0f - 10.0f - 34.0f},
        // Paused and then killed: nothing counted before the pause is lost.
        {"paused then killed", 14, true, 30.0, 100.0f - 14.0f - 30.0f},
        // Killed before the first periodic save: counted from the start.
        {"killed early", 3, false, 30.0, 100.0f - 33.0f},
        // Ran out while closed: ended silently.
        {"ran out", 5, true, 500.0, 0.0f},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        ended = 0;
        {
            auto cd = Make(10.0f);
            cd->SetRemaining(100.0f);
            FramesOf(1.0, c.tickedSeconds);
            if (c.pausedFirst) cd->OnPause(true);
            owner->countdown = nullptr;
        }
        clock->SetUtcMicros(clock->UtcMicros() + static_cast<int64_t>(c.closedSeconds * 1e6));
        auto restarted = Make(10.0f);
        restarted->Resume();
        EXPECT_NEAR(restarted->remaining, c.expected, 0.01f) << c.how;
        EXPECT_EQ(ended, 0) << c.how;
    }
}

TEST_F(PersistentCountdownTest, PeriodicSavesReachTheDiskAndAFailedOneGoesOutWithTheNext) {
    // The preferences on a disk that can be made full.
    Preferences::Close();
    FaultyVfs::Install();
    Engine::KeyValueDatabase::SetVfs(FaultyVfs::kName);
    ASSERT_TRUE(Preferences::Open(folder));
    auto onDisk = [this]() -> double {
        Engine::KeyValueDatabase::SetVfs("");
        Engine::KeyValueDatabase file;
        double value = -1;
        if (file.OpenInFolder(folder)) {
            auto rows = file.LoadAll(Preferences::kTable);
            auto it = rows.find("kNewPlayerGiftCD");
            if (it != rows.end() && std::holds_alternative<double>(it->second))
                value = std::get<double>(it->second);
        }
        Engine::KeyValueDatabase::SetVfs(FaultyVfs::kName);
        return value;
    };
    auto cd = Make(10.0f);
    cd->SetRemaining(100.0f);
    EXPECT_DOUBLE_EQ(onDisk(), 100.0);
    FramesOf(1.0, 10);
    EXPECT_DOUBLE_EQ(onDisk(), 90.0);

    FaultyVfs::Now().diskFull = true;
    FramesOf(1.0, 10);
    EXPECT_DOUBLE_EQ(onDisk(), 90.0);
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    FaultyVfs::Now().diskFull = false;
    FramesOf(1.0, 10);
    EXPECT_DOUBLE_EQ(onDisk(), 70.0);
    EXPECT_FALSE(Preferences::HasUnsavedChanges());
    owner->countdown = nullptr;
    Preferences::Close();
    Engine::KeyValueDatabase::SetVfs("");
}
