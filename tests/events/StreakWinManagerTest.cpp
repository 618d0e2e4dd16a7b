// The streak win's rules on the 3/6/10 table (safe zone 6), its saved record across kills, its
// claim, its retry and its cycles.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "events/StreakRushFixture.h"
#include "events/streakwin/StreakWinOverData.h"
#include "events/streakwin/StreakWinRetryData.h"

using namespace DrelkGame;

namespace {

class StreakWinTest : public StreakRushTest {
  protected:
    // Past the gate with the first cycle begun.
    void Open() {
        SetLevel(40);
        Streak().GetLeftTime();
    }
    void WinTimes(int n) {
        for (int i = 0; i < n; ++i) Win();
    }
    // The record as a start finds it: these fields, in a cycle with time left.
    void Resume(const std::string& fields) {
        SetLevel(40);
        Engine::Preferences::SetString(StreakWinManager::kRecordKey,
                                       "{" + fields + R"(,"endTime":)" + std::to_string(Now() + 1000) + "}");
        StreakWinManager::DestoryInstance();
        Frames(1);
    }
};

TEST_F(StreakWinTest, AFirstRunSavesTheSevenKeysInOrder) {
    Streak();
    EXPECT_EQ(Engine::Preferences::GetString(StreakWinManager::kRecordKey),
              R"({"retryCount":0,"maxWinCount":0,"curWinCount":0,"rewardedWinCount":0,"lastShownWinCount":0,)"
              R"("lastWinCount":0,"endTime":0})");
}

TEST_F(StreakWinTest, WinsClimbToTheLastBoxAndALossFallsToTheSafeZone) {
    Open();
    std::vector<int> counts;
    for (int i = 0; i < 11; ++i) {
        Win();
        counts.push_back(Streak().GetCurWinCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10})) << "never above the last box";

    struct Case {
        int lostAt, after;
    };
    for (Case c : {Case{9, 6}, Case{5, 0}, Case{6, 6}, Case{10, 6}, Case{1, 0}}) {
        SCOPED_TRACE(c.lostAt);
        Resume(R"("curWinCount":)" + std::to_string(c.lostAt));
        Lose();
        EXPECT_EQ(Streak().GetCurWinCount(), c.after);
        EXPECT_EQ(Streak().State()->lastWinCount, c.lostAt);
    }
}

TEST_F(StreakWinTest, TheLevelGateStandsBetween36And37) {
    SetLevel(35);
    Streak().GetLeftTime();
    Win();  // level 35 won: the match level becomes 36, still closed
    EXPECT_EQ(Streak().GetCurWinCount(), 0);
    EXPECT_FALSE(Streak().Enable());
    Win();  // level 36 won: 37 is counted with it
    EXPECT_TRUE(Streak().Enable());
    EXPECT_EQ(Streak().GetCurWinCount(), 1);
    SetLevel(36);
    Streak().ResetStreakWinCount();
    Streak().DORety();
    EXPECT_EQ(Streak().GetCurWinCount(), 1) << "a loss and a retry do nothing at 36";
}

TEST_F(StreakWinTest, RetryPricesAndTheOffer) {
    streakRows = std::string(TestSupport::kStreakRows3_6_10) + "|4|15|box04|3:900|0\n";
    TestSupport::LoadStreakTable(streakRows);
    struct Price {
        int retries, price;
    };
    for (Price p : {Price{0, 300}, {1, 1000}, {2, 1500}, {3, 2500}, {4, 3000}, {5, 3000}, {6, 3000}}) {
        Resume(R"("retryCount":)" + std::to_string(p.retries));
        EXPECT_EQ(Streak().RetryDiamondCost(), p.price) << p.retries;
    }

    // The offer: the last shown count and how far the lost count lies above its safe zone.
    struct Offer {
        int lastShown, lost;
        bool opens;
    };
    for (Offer o :
         {Offer{12, 5, true}, {11, 11, false}, {12, 12, true}, {7, 7, false}, {8, 8, false}, {8, 5, true}}) {
        SCOPED_TRACE(std::to_string(o.lastShown) + " lost at " + std::to_string(o.lost));
        Resume(R"("curWinCount":)" + std::to_string(o.lost) + R"(,"lastShownWinCount":)" +
               std::to_string(o.lastShown));
        Streak().ResetStreakWinCount();
        StreakWinRetryFlag::HasShownRetry = false;
        bool declined = false;
        playerui::Opened().clear();
        const bool opened = Streak().CheckShowRetryDialog([&] { declined = true; }, false);
        EXPECT_EQ(opened, o.opens);
        EXPECT_EQ(declined, !o.opens) << "a declined offer runs its action";
        if (o.opens) {
            const auto* data = LastOpenData<StreakWinRetryData>(StreakWinManager::FormRetry);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->diamondCost, 300);
            EXPECT_EQ(data->nextBoxLevel, Streak().GetNextBoxLevel(o.lastShown));
        }
    }
    StreakWinRetryFlag::HasShownRetry = true;
    EXPECT_FALSE(Streak().CheckShowRetryDialog({}, true)) << "never while the flag stands";
}

// As shipped: a loss 6 or more wins above the safe zone of 6 is offered a retry, a smaller one not.
TEST_F(StreakWinTest, TheShippedTableReachesTheRetryOffer) {
    TestSupport::LoadShippedStreakTable();
    for (int lost : {9, 12, 15}) {
        SCOPED_TRACE(lost);
        Resume(R"("curWinCount":)" + std::to_string(lost) + R"(,"lastShownWinCount":)" +
               std::to_string(lost));
        Streak().ResetStreakWinCount();
        EXPECT_EQ(Streak().GetCurWinCount(), 6);
        StreakWinRetryFlag::HasShownRetry = false;
        EXPECT_EQ(Streak().CheckShowRetryDialog({}, true), lost >= 12);
    }
}

TEST_F(StreakWinTest, AClaimPaysEveryReachedBoxOnceInOneWrite) {
    Open();
    WinTimes(7);
    EXPECT_TRUE(Streak().CheckHasRewardCanGet());
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    const auto merged = Streak().CanGetRewardsList();
    ASSERT_EQ(merged.size(), 2u) << "boxes 3 and 6 merged by item";
    EXPECT_EQ(merged[0].rewardID, 3);
    EXPECT_EQ(merged[0].rewardNum, 300);
    EXPECT_EQ(merged[1].rewardNum, 5);

    Kill();  // killed before the claim: the boxes wait
    SetLevel(47);
    EXPECT_TRUE(Streak().CheckHasRewardCanGet());
    EXPECT_EQ(Model().CoinCount, coins);

    Streak().ClaimRewards();
    Kill();  // killed after the claim: paid once, nothing left to claim
    EXPECT_EQ(Model().CoinCount, coins + 300);
    EXPECT_EQ(Model().DiamondCount, diamonds + 5);
    EXPECT_FALSE(Streak().CheckHasRewardCanGet());
    EXPECT_TRUE(Streak().ClaimRewards().empty());

    // Claimed at 7: a loss to 6 and wins back to 7 pay nothing more; only the box at 10 waits.
    Lose();
    Win();
    EXPECT_FALSE(Streak().CheckHasRewardCanGet());
    WinTimes(3);
    EXPECT_EQ(Streak().CanGetRewardsList().front().rewardNum, 500);
}

TEST_F(StreakWinTest, APaidRetryIsOneWriteAndSurvivesAKill) {
    Open();
    WinTimes(9);
    Streak().UpdateLastShowStreakWinCount();
    Lose();
    ASSERT_EQ(Streak().GetCurWinCount(), 6);
    Model().DiamondCount = 299;
    EXPECT_FALSE(Streak().BuyRetry(300)) << "short of diamonds: nothing paid";
    EXPECT_EQ(Streak().GetCurWinCount(), 6);
    Model().DiamondCount = 300;
    ASSERT_TRUE(Streak().BuyRetry(300));
    Kill();
    EXPECT_EQ(Model().DiamondCount, 0) << "the same price goes ahead";
    EXPECT_EQ(Streak().GetCurWinCount(), 9);
    EXPECT_EQ(Streak().State()->retryCount, 1);
    EXPECT_EQ(Streak().RetryDiamondCost(), 1000);
}

TEST_F(StreakWinTest, TheFirstCycleArmsTheCoinRushAndCyclesEndAndBegin) {
    SetLevel(40);
    EXPECT_EQ(Streak().LeftSeconds(), 0) << "no cycle until the home page asks";
    EXPECT_EQ(Rush().Record()->openTime, 0);
    EXPECT_EQ(Streak().GetLeftTime(), StreakWinManager::kCycleSeconds);
    EXPECT_EQ(Rush().Record()->openTime, Now() + 14 * 3600 - 1) << "the coin rush opens with the next day";

    // Timed out while the game was closed: the next start begins a new cycle and announces it
    // with the over dialog of the old best count, then the streak dialog.
    WinTimes(4);
    SetUtc(Now() + StreakWinManager::kCycleSeconds + 5);
    Kill();
    SetLevel(44);
    EXPECT_EQ(Streak().GetCurWinCount(), 0);
    EXPECT_EQ(Streak().LeftSeconds(), StreakWinManager::kCycleSeconds);
    Streak().CheckEndAndStart({});
    const auto* over = LastOpenData<StreakWinOverData>(StreakWinManager::FormOver);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->maxLevel, 4);
    ASSERT_TRUE(over->closeAction);
    over->closeAction();
    EXPECT_EQ(OpenedForms().back(), StreakWinManager::FormDialog);

    // Every box claimed: the next visit shows the over dialog once and hides the entrance.
    WinTimes(10);
    Streak().ClaimRewards();
    bool hidden = false;
    playerui::Opened().clear();
    Streak().CheckEndAndStart([&] { hidden = true; });
    Streak().CheckEndAndStart([&] { hidden = true; });
    EXPECT_EQ(OpenedForms(), std::vector<int>{StreakWinManager::FormOver});
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(Streak().ShowEntrance());
    // The next start begins a cycle and opens the streak dialog directly.
    Kill();
    SetLevel(54);
    playerui::Opened().clear();
    Streak().CheckEndAndStart({});
    EXPECT_EQ(OpenedForms(), std::vector<int>{StreakWinManager::FormDialog});
}

TEST_F(StreakWinTest, TheCountdownIsRaisedThroughTheLastDay) {
    SetLevel(40);
    Engine::Preferences::SetString(StreakWinManager::kRecordKey,
                                   R"({"endTime":)" + std::to_string(Now() + 90000) + "}");
    std::vector<float> raised;
    Streak().OnCountDown.Add([&](float left) { raised.push_back(left); });
    Engine::Runtime::SetManualStep(0.25);
    Frames(3603 * 4);
    ASSERT_GE(raised.size(), 3u);
    EXPECT_EQ(raised[0], 86400.0f) << "first with the 3600th counted second";
    EXPECT_EQ(raised[1], 86399.0f);
}

TEST_F(StreakWinTest, AnUnreadableRecordIsKeptAsideAndABadRowLeftOut) {
    Engine::Preferences::SetString(StreakWinManager::kRecordKey, "{\"curWinCount\": \"nine\"");
    streakRows = std::string(TestSupport::kStreakRows3_6_10) + "|4|12|box04|3:lots|0\n";
    Engine::Preferences::Save();
    Kill();
    EXPECT_EQ(Streak().GetCurWinCount(), 0);
    EXPECT_EQ(Engine::Preferences::GetString(std::string(StreakWinManager::kRecordKey) + ".unreadable"),
              "{\"curWinCount\": \"nine\"");
    EXPECT_EQ(Streak().GetCurWinCount(), 0);
    EXPECT_EQ(Streak().GetStreakWinMaxCount(), 10) << "the row that does not read is skipped";
    EXPECT_GE(CountLogs("does not read"), 1);
    EXPECT_GE(CountLogs("box 4"), 1);
}

TEST_F(StreakWinTest, PreviewAndEntranceBeforeTheEventOpens) {
    SetLevel(24);
    EXPECT_TRUE(Streak().ShowEntrance());
    Streak().CheckShowPreviewDlg();
    Streak().CheckShowPreviewDlg();
    EXPECT_EQ(OpenedForms(), std::vector<int>{StreakWinManager::FormPreview});
    SetLevel(23);
    EXPECT_FALSE(Streak().ShowEntrance());
}

}  // namespace
