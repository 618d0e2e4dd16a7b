// The coin rush's rules: its gate and opening day, the race and its pay-out, the day's limit and
// its midnight, the offers, and its saved record across kills.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/math/Random.h"
#include "events/StreakRushFixture.h"
#include "events/coinrush/CoinRushDialogParams.h"
#include "events/coinrush/CoinRushWinParams.h"
#include "foundations/constant/Constant.h"
#include "shell/event/EventManager.h"

using namespace DrelkGame;

namespace {

// Each test drives the coin rush manager through Rush() and checks both its answers and what it
// has saved. Rules tied to a certain moment are set up by Resume(), which plants a JSON record and
// drops the manager, so the next Rush() reads that record as a restarted game would. Wins, losses
// and kills come from the base fixture, and the clock is set by hand around kMorning, which is
// 10:00 local time. Payment is judged by the coin balance after a kill, so only what reached the
// save counts.
class CoinRushTest : public StreakRushTest {
  protected:
    // Counts the update events in `updates`. Tests that start from a resumed record set the
    // counter back to 0 just before the step they measure.
    void AfterStart() override {
        StreakRushTest::AfterStart();
        EventManager::Instance().AddEventListener(
            Constant::Event::CoinRushUpdate,
            EventDelegate(this, "rush", [this](const EventArgs&) { ++updates; }));
    }
    // Open for a player past the gate (the one-time choice made at level 37).
    void OpenRush() {
        // The level must be set before the first Rush(): that first call makes the choice and
        // saves it, and a level raised afterwards no longer opens the rush.
        SetLevel(40);
        Rush();
    }
    // Keys left out of the JSON take their defaults. An openTime of 1 in these records is long
    // past, so the opening day never stands in the way.
    void Resume(const std::string& json) {
        Engine::Preferences::SetString(CoinRushManager::kRecordKey, json);
        CoinRushManager::DestoryInstance();
        Frames(1);
    }
    int updates = 0;
};

TEST_F(CoinRushTest, TheFirstRunChoosesOnceAndSavesTheSevenKeys) {
    struct Case {
        int level, direct;
        bool open;
    };
    // Level 37 is the lowest that opens the rush and 36 the highest that does not. The setting and
    // the record are removed for each case, since a saved choice would otherwise be kept from the
    // case before.
    for (Case c : {Case{37, 1, true}, Case{36, 0, false}, Case{12, 0, false}}) {
        SCOPED_TRACE(c.level);
        Setting().RemoveSetting(CoinRushManager::kDirectEnableSetting);
        Engine::Preferences::DeleteKey(CoinRushManager::kRecordKey);
        SetLevel(c.level);
        CoinRushManager::DestoryInstance();
        StreakWinManager::DestoryInstance();
        Frames(1);
        EXPECT_EQ(Rush().Enable(), c.open);
        // The default of -1 tells a choice that was never saved from a saved 0.
        EXPECT_EQ(Setting().GetInt(CoinRushManager::kDirectEnableSetting, -1), c.direct);
    }
    EXPECT_EQ(Engine::Preferences::GetString(CoinRushManager::kRecordKey),
              R"({"hasStart":false,"level":0,"openTime":0,"todayRewardCount":0,"curPlayerNum":0,)"
              R"("lastRewardTime":0,"lastPlayerNum":0})");
    // The last case, level 12, saved the choice 0, so reaching 50 does not ask again.
    SetLevel(50);
    EXPECT_FALSE(Rush().Enable()) << "a player who passed 37 later waits for the streak win";
}

TEST_F(CoinRushTest, EnablingOpensTheNextLocalDayOnce) {
    // The choice is made at level 20 and saved as closed, so after the move to 40 only
    // EnableCoinRushAct() can open the rush.
    SetLevel(20);
    Rush();
    SetLevel(40);
    Rush().EnableCoinRushAct();
    const int64_t openTime = Rush().Record()->openTime;
    // 10:00:00 plus 14 hours is midnight, and one second less is the last second of today.
    EXPECT_EQ(openTime, kMorning + 14 * 3600 - 1) << "23:59:59 of today";
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Rush().Enable());
    SetUtc(kMorning + 3600);
    Rush().EnableCoinRushAct();
    EXPECT_EQ(Rush().Record()->openTime, openTime) << "a second call keeps the first";
    // One second past openTime is 00:00:00 of the next day, the first moment the rush counts as
    // open.
    SetUtc(openTime + 1);
    EXPECT_TRUE(Rush().Enable());
    SetUtc(openTime - 10);
    EXPECT_TRUE(Rush().Enable()) << "once open, the clock set back does not close it";
}

// The clock's second past its half: "now" is the second the local clock shows, so the day still
// ends at 23:59:59 (a rounded second would open the rush at the next midnight) and a pay-out at
// 23:59:59.6 belongs to its own day.
TEST_F(CoinRushTest, TheSecondsOfNowAreCutNotRounded) {
    SetLevel(20);
    Rush();
    SetLevel(40);
    // 600000 microseconds put the clock at 10:00:00.6, past the half second, where cutting and
    // rounding give different seconds.
    clock->SetUtcMicros(kMorning * 1000000 + 600000);
    Rush().EnableCoinRushAct();
    EXPECT_EQ(Rush().Record()->openTime, kMorning + 14 * 3600 - 1);
    clock->SetUtcMicros((kMorning + 14 * 3600 - 1) * 1000000 + 600000);
    Rush().GetReward(100);
    EXPECT_EQ(Rush().Record()->lastRewardTime, kMorning + 14 * 3600 - 1);
}

TEST_F(CoinRushTest, SevenWinsDrawTheFieldInOrderAndTheFinishersShare10000) {
    OpenRush();
    // The seed is fixed so that the draws can be replayed below with the same calls.
    Engine::Random::InitState(52);
    Rush().StartCoinRush();
    EXPECT_EQ(updates, 1);
    std::vector<int> drawn;
    for (int i = 1; i <= 7; ++i) {
        Win();
        const auto* r = Rush().Record();
        EXPECT_EQ(r->level, i);
        const auto [low, high] = CoinRushManager::FieldRange(i);
        EXPECT_GE(r->curPlayerNum, low);
        EXPECT_LE(r->curPlayerNum, high);
        drawn.push_back(r->curPlayerNum);
    }
    // The replay matches only if each win takes one draw, in level order, and nothing else draws
    // from the shared generator in between. The upper bound of Range() is exclusive, hence high +
    // 1 to let the field reach `high`.
    Engine::Random::InitState(52);
    for (int i = 1; i <= 7; ++i) {
        const auto [low, high] = CoinRushManager::FieldRange(i);
        EXPECT_EQ(drawn[i - 1], Engine::Random::Range(low, high + 1)) << "the shared random draws the field";
    }
    EXPECT_EQ(updates, 1) << "a won level fires nothing";

    // Twenty finishers pay 500, once, with the day's count and the rush's end in the same write.
    Resume(R"({"hasStart":true,"level":7,"openTime":1,"curPlayerNum":20,"lastPlayerNum":24})");
    const int coins = Model().CoinCount;
    EXPECT_TRUE(Rush().CheckShowWinDialog());
    const auto* win = LastOpenData<CoinRushWinParams>(CoinRushManager::FormWin);
    ASSERT_NE(win, nullptr);
    // The 10000 coins are split among the current 20 players, 10000 / 20 = 500; the 24 of the step
    // before play no part.
    EXPECT_EQ(win->rewardNum, 500);
    EXPECT_EQ(win->playerNum, 20);
    EXPECT_FALSE(Rush().CheckShowWinDialog()) << "paid once";
    // The kill comes with no save by the test, so the coins, the day's count and the ended rush
    // below must already have been written by the pay-out.
    Kill();
    EXPECT_EQ(Model().CoinCount, coins + 500);
    EXPECT_EQ(Rush().TodayGetRewardCount(), 1);
    EXPECT_FALSE(Rush().HasStart());
    EXPECT_EQ(Rush().Record()->lastRewardTime, kMorning);
}

TEST_F(CoinRushTest, AFinishedRushKilledBeforeItsDialogIsPaidOnceByTheNextLoss) {
    OpenRush();
    Rush().StartCoinRush();
    for (int i = 0; i < 7; ++i) Win();
    // The share is read now because it depends on the field drawn by the seventh win, and the loss
    // further down clears the rush.
    const int reward = Rush().RewardNow();
    const int coins = Model().CoinCount;
    Kill();  // the race dialog never paid
    // Seven wins from level 40 leave the player at 47.
    SetLevel(47);
    EXPECT_TRUE(Rush().HasStart());
    EXPECT_EQ(Rush().CurrentLevel(), 7);
    Lose();
    EXPECT_FALSE(Rush().HasStart());
    Kill();
    EXPECT_EQ(Model().CoinCount, coins + reward);
    EXPECT_EQ(Rush().TodayGetRewardCount(), 1);
    // The rush has ended, so a further loss finds nothing to pay.
    Lose();
    EXPECT_EQ(Model().CoinCount, coins + reward);
}

TEST_F(CoinRushTest, ALossEndsTheRushWithoutTouchingTheDay) {
    OpenRush();
    Resume(
        R"({"hasStart":true,"level":3,"openTime":1,"todayRewardCount":2,"curPlayerNum":33,"lastPlayerNum":42})");
    updates = 0;
    Lose();
    const auto* r = Rush().Record();
    EXPECT_FALSE(r->hasStart);
    EXPECT_EQ(r->level, 0);
    // Ending a rush sets both player numbers back to the full field of 100, not to the 0 of a
    // record that was never used.
    EXPECT_EQ(r->curPlayerNum, 100);
    EXPECT_EQ(r->lastPlayerNum, 100);
    // The two pay-outs of today stay counted; clearing them here would let a lost rush hand the
    // player extra rewards for the day.
    EXPECT_EQ(r->todayRewardCount, 2);
    EXPECT_EQ(updates, 0);
}

TEST_F(CoinRushTest, ThreePayOutsADayThenNoneUntilMidnight) {
    OpenRush();
    Resume(R"({"openTime":1,"todayRewardCount":3,"lastRewardTime":)" + std::to_string(kMorning) + "}");
    playerui::Opened().clear();
    Rush().CheckShowStartDialog(3);
    EXPECT_TRUE(OpenedForms().empty()) << "the day's three are paid";
    // From 10:00:00 to 23:59:59 is 14 * 3600 - 1 = 50399 seconds.
    EXPECT_EQ(Rush().GetTodayLeftTime(), 14 * 3600 - 1);

    // The countdown reaching midnight frees the day's count while the game runs.
    Resume(R"({"openTime":1,"todayRewardCount":3,"lastRewardTime":)" + std::to_string(kMorning) + "}");
    // The clock now stands at 23:59:58, one second before the day's end, and the record is resumed
    // again so that the countdown starts from there.
    SetUtc(kMorning + 14 * 3600 - 2);
    Resume(R"({"openTime":1,"todayRewardCount":3,"lastRewardTime":)" + std::to_string(kMorning) + "}");
    ASSERT_EQ(Rush().GetTodayLeftTime(), 1);
    updates = 0;
    Seconds(1.1);
    EXPECT_EQ(Rush().TodayGetRewardCount(), 0);
    // At 23:59:59 the countdown has run out and already aims at the end of the next day, a full
    // 86400 seconds away.
    EXPECT_EQ(Rush().GetTodayLeftTime(), 86400);
    EXPECT_EQ(updates, 1);

    // A start on a later day frees it; a clock set back before the last pay-out does not.
    SetUtc(kMorning + 86400);
    Resume(R"({"openTime":1,"todayRewardCount":3,"lastRewardTime":)" + std::to_string(kMorning) + "}");
    EXPECT_EQ(Rush().TodayGetRewardCount(), 0);
    ForgetGameClock();  // the pay-out saved ahead of a clock never seen there
    SetUtc(kMorning - 86400);
    Resume(R"({"openTime":1,"todayRewardCount":3,"lastRewardTime":)" + std::to_string(kMorning) + "}");
    // The last pay-out now lies a day ahead of the clock. Only a later day frees the count, so a
    // merely different day must not, or turning the clock back would give three more pay-outs.
    EXPECT_EQ(Rush().TodayGetRewardCount(), 3);
}

TEST_F(CoinRushTest, EveryThirdReturnFromALevelOffersARush) {
    OpenRush();
    std::vector<int> offeredAt;
    // The argument 2 stands for a return from a level and 3 for home. The opened forms are cleared
    // before each call, so a form seen after it was opened by that very call.
    for (int call = 1; call <= 9; ++call) {
        playerui::Opened().clear();
        Rush().CheckShowStartDialog(2);
        if (!OpenedForms().empty()) offeredAt.push_back(call);
    }
    EXPECT_EQ(offeredAt, (std::vector<int>{3, 6, 9}));
    playerui::Opened().clear();
    Rush().CheckShowStartDialog(3);
    EXPECT_EQ(OpenedForms(), std::vector<int>{CoinRushManager::FormStart}) << "home offers every time";
    Rush().StartCoinRush();
    playerui::Opened().clear();
    // Three calls would be enough for an offer if they were counted, so an empty list shows the
    // running rush holds them back.
    for (int call = 0; call < 3; ++call) Rush().CheckShowStartDialog(2);
    EXPECT_TRUE(OpenedForms().empty()) << "not while a rush runs, and those calls are not counted";
}

TEST_F(CoinRushTest, TheRaceDialogShowsTheRushAsItStands) {
    OpenRush();
    EXPECT_FALSE(Rush().CheckShowDialog(false)) << "no rush";
    EXPECT_FALSE(Rush().CheckFailShowDialog());
    Rush().StartCoinRush();
    Win();
    ASSERT_TRUE(Rush().CheckShowDialog(true));
    const auto* step = LastOpenData<CoinRushDialogParams>(CoinRushManager::FormDialog);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->level, 1);
    // The first win's race starts from the full field of 100, so the dialog can run the number
    // down from there to the new draw.
    EXPECT_EQ(step->lastPlayerNum, 100);
    EXPECT_TRUE(step->fromLevelSuccess);
    ASSERT_TRUE(Rush().CheckFailShowDialog());
    const auto* fail = LastOpenData<CoinRushDialogParams>(CoinRushManager::FormDialog);
    EXPECT_TRUE(fail->isFail);
    // The failure dialog is given 0 players rather than the field drawn by the win before it.
    EXPECT_EQ(fail->curPlayerNum, 0);
}

TEST_F(CoinRushTest, AnUnreadableRecordIsKeptAside) {
    OpenRush();
    Resume("[1,2");
    EXPECT_FALSE(Rush().HasStart());
    // The broken text is kept under a side key, while the main key gets a default record that the
    // next start can read.
    EXPECT_EQ(Engine::Preferences::GetString(std::string(CoinRushManager::kRecordKey) + ".unreadable"),
              "[1,2");
    EXPECT_FALSE(Rush().HasStart());
    EXPECT_EQ(Engine::Preferences::GetString(CoinRushManager::kRecordKey), CoinRushStateRecord{}.ToJson());
}

}  // namespace
