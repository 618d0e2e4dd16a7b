// The season pass rules: grades and progress, crowns, the season clock and its end, claims, the
// pass purchase, the reminder, and what survives a kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Application.h"
#include "events/EventClock.h"
#include "events/EventsFixture.h"
#include "events/season/VelmoraSeasonManager.h"
#include "player/item/ItemManager.h"
#include "shell/proxy/ProgressSave.h"

using DrelkGame::ProgressSave;
using DrelkGame::RewardItem;
using DrelkGame::VelmoraSeasonManager;

namespace {

constexpr const char* kHeader =
    "#|PassReward\n#|Id|NeedCrown|FreeReward|BonusReward|PassReward|PassRewardIcon\n"
    "#|int|int|string|string|string|string\n";

// Grades 0..5 of 10 crowns each after grade 0; every grade's free reward is 10 coins, grade 1 has a
// bonus of 5 diamonds, and the pass track pays 1 diamond and 100 coins a grade.
std::string SixGrades() {
    std::string t = kHeader;
    t += "|0|0|3:10||2:1,3:100|box01\n";
    for (int g = 1; g <= 5; ++g)
        t += "|" + std::to_string(g) + "|10|3:10|" + (g == 1 ? "2:5" : "") + "|2:1,3:100|box01\n";
    return t;
}

int64_t WallSecondsOf(const Engine::DateTimeParts& p) {
    return DrelkGame::EventClock::LocalWallSecondsOf(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

}  // namespace

class SeasonTest : public EventsTest {
  protected:
    void StartWith(const std::string& table) {
        passTable = table;
        Restart();
        Season().Init();
    }
    const DrelkGame::PassStateData& State() { return *Season().StateData(); }
    int Coins() { return Model().CoinCount; }
    int Diamonds() { return Model().DiamondCount; }
};

TEST_F(SeasonTest, GradeAndProgressFollowTheCrownTable) {
    StartWith(std::string(kHeader) + "|0|0|3:10||2:1|-1\n|1|10|3:10||2:1|-1\n|2|15|3:10||2:1|-1\n");
    struct Case {
        int crowns, grade, inProgress, segment;
    };
    for (const Case& c : {Case{0, 0, 0, 10}, Case{9, 0, 9, 10}, Case{12, 1, 2, 15}, Case{25, 2, 15, 15},
                          Case{31, 2, 21, 15}}) {
        SCOPED_TRACE(c.crowns);
        Season().DirectSetCrownNum(c.crowns);
        EXPECT_EQ(State().grade, c.grade);
        EXPECT_EQ(Season().CurrentCrownInProgress(), c.inProgress);
        EXPECT_EQ(Season().TotalCrownInProgress(), c.segment);
    }
    EXPECT_EQ(Season().MaxGrade(), 2);
    EXPECT_EQ(Season().MaxCrown(), 25);
    // The grade never moves down.
    Season().DirectSetCrownNum(3);
    EXPECT_EQ(State().grade, 2);
}

TEST_F(SeasonTest, CrownsByPositionFromLevel27On) {
    const std::filesystem::path levels = dir / "levels";
    std::filesystem::create_directories(levels / "TileNewLevel");
    for (auto [level, position] : {std::pair{27, 0}, {28, 1}, {29, 2}}) {
        std::ofstream(levels / "TileNewLevel" / (std::to_string(level) + ".json"))
            << "{\"position\":" << position << "}";
    }
    const std::string shipped = Engine::Application::dataPath();
    Engine::Application::SetDataPath(levels.string());
    StartWith(SixGrades());
    struct Case {
        int won, crowns;
        bool fromGoal;
    };
    // The level to play next is the one after the won level; the goal dialog of 27 asks at 27.
    for (const Case& c : {Case{26, 0, false}, Case{27, 1, false}, Case{28, 2, false}, Case{29, 3, false},
                          Case{30, 1, false}, Case{27, 1, true}, Case{26, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.won) + (c.fromGoal ? " from the goal dialog" : ""));
        SetLevel(c.fromGoal ? c.won : c.won + 1);
        EXPECT_EQ(Season().GetCrownByLevel(c.won, c.fromGoal), c.crowns);
    }
    // At the top no more crowns come.
    Season().DirectSetCrownNum(Season().MaxCrown());
    SetLevel(30);
    EXPECT_FALSE(Season().CouldGetCrownOnLevelSuccess());
    EXPECT_EQ(Season().GetCrownByLevel(29, false), 0);
    Engine::Application::SetDataPath(shipped);
}

TEST_F(SeasonTest, TheFirstSeasonEndsNineteenDaysOnAtLocalMidnight) {
    struct Case {
        const char* zone;
        int y, mo, d, h;
        int endY, endMo, endD;
    };
    // Berlin's clocks go forward on 29 March and New York's on 8 March: the end stays 23:59:59 local.
    for (const Case& c :
         {Case{"UTC", 2026, 6, 1, 10, 2026, 6, 20}, Case{"Asia/Tokyo", 2026, 12, 20, 23, 2027, 1, 8},
          Case{"Europe/Berlin", 2026, 3, 20, 8, 2026, 4, 8},
          Case{"America/New_York", 2026, 3, 1, 0, 2026, 3, 20}}) {
        SCOPED_TRACE(c.zone);
        SetZone(c.zone);
        SetLocal(c.y, c.mo, c.d, c.h, 0, 0);
        Engine::Preferences::DeleteKey(VelmoraSeasonManager::kStateKey);
        ForgetGameClock();
        Restart();
        Season().Init();
        const Engine::DateTimeParts end = Engine::WallClock::ToUtcParts(State().end_time);
        EXPECT_EQ(end.year, c.endY);
        EXPECT_EQ(end.month, c.endMo);
        EXPECT_EQ(end.day, c.endD);
        EXPECT_EQ(end.hour * 3600 + end.minute * 60 + end.second, 86399);
        EXPECT_EQ(Season().GetRemainTime(), State().end_time - WallSecondsOf(Engine::WallClock::LocalNow()));
        EXPECT_FLOAT_EQ(Season().CurrentCD(), static_cast<float>(Season().GetRemainTime()));
    }
    SetZone("UTC");
}

TEST_F(SeasonTest, ASeasonEndGrantsWhatWasReachedAndLeftOnceAndStartsTheNext) {
    struct Case {
        bool bought;
        int coins, diamonds;
    };
    // At grade 3 with grade 0's free reward claimed: the free rewards of 1 and 2 (and with the pass
    // the pass rewards of 0 to 2); grade 3's own rows and every bonus are lost.
    for (const Case& c : {Case{false, 20, 0}, Case{true, 320, 3}}) {
        SCOPED_TRACE(c.bought ? "with the pass" : "without the pass");
        Engine::Preferences::DeleteKey(VelmoraSeasonManager::kStateKey);
        StartWith(SixGrades());
        SetLevel(40);
        Season().DirectSetCrownNum(30);
        ASSERT_TRUE(Season().ClaimFreeAndGrant(*Season().RowOf(0)));
        if (c.bought) {
            Season().OnPurchasePassSuccess();
            // The purchase delivered these (granted by the purchase flow); they are not owed again.
            for (int g = 0; g <= 3; ++g) EXPECT_EQ(Season().RowOf(g)->pass_claim, 1);
            // As if the purchase had come before grades 1 to 3 were reached.
            nlohmann::json saved = nlohmann::json::parse(State().ToText());
            saved["pass_claim_ids"] = nlohmann::json::array();
            Engine::Preferences::SetString(VelmoraSeasonManager::kStateKey, saved.dump());
            StartWith(SixGrades());
        }
        const int coins = Coins(), diamonds = Diamonds(), cycle = Season().CurrentCycleCount();
        const int64_t oldEnd = State().end_time;
        clock->SetUtcMicros((oldEnd + 1 - Engine::WallClock::LocalOffsetSeconds(oldEnd)) * 1000000LL);
        Restart();
        Season().CheckActivityEndAndStart();
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(Diamonds() - diamonds, c.diamonds);
        EXPECT_EQ(State().grade, 0);
        EXPECT_EQ(State().crown_num, 0);
        EXPECT_FALSE(State().has_buy_pass);
        EXPECT_TRUE(State().claim_ids.empty());
        EXPECT_TRUE(State().has_show_start_popup);
        EXPECT_EQ(State().end_time, oldEnd + VelmoraSeasonManager::kSeasonSeconds);
        EXPECT_EQ(Season().CurrentCycleCount(), cycle + 1);
        // Once: a kill and a second check find nothing more.
        KillAndRestart();
        Season().CheckActivityEndAndStart();
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(Season().CurrentCycleCount(), cycle + 1);
    }
}

TEST_F(SeasonTest, ALongAbsenceEndsOneSeasonWithItsEndPastNow) {
    StartWith(SixGrades());
    SetLevel(40);
    Season().DirectSetCrownNum(10);
    const int coins = Coins(), cycle = Season().CurrentCycleCount();
    const int64_t oldEnd = State().end_time;
    clock->Advance(3.5 * VelmoraSeasonManager::kSeasonSeconds);
    Restart();
    Season().CheckActivityEndAndStart();
    EXPECT_EQ(Coins() - coins, 10);
    // 19.5 days were left of the first season: 3.5 seasons on, the third season after it runs.
    EXPECT_EQ(State().end_time, oldEnd + 3 * VelmoraSeasonManager::kSeasonSeconds);
    EXPECT_GT(Season().GetRemainTime(), 0);
    Season().CheckActivityEndAndStart();
    EXPECT_EQ(Season().CurrentCycleCount(), cycle + 1);
    EXPECT_EQ(Coins() - coins, 10);
}

TEST_F(SeasonTest, ClaimsGrantOnceAndSurviveAKill) {
    StartWith(SixGrades());
    SetLevel(40);
    Season().DirectSetCrownNum(10);
    const int coins = Coins(), diamonds = Diamonds();
    auto row1 = Season().RowOf(1);
    // The bonus waits for the free reward; grade 2 is not reached; the pass is not bought.
    EXPECT_FALSE(Season().ClaimBonusAndGrant(*row1));
    EXPECT_FALSE(Season().ClaimFreeAndGrant(*Season().RowOf(2)));
    EXPECT_FALSE(Season().ClaimPassAndGrant(*row1));
    EXPECT_FALSE(Season().ClaimCoinBankAndGrant());
    ASSERT_TRUE(Season().ClaimFreeAndGrant(*row1));
    ASSERT_TRUE(Season().ClaimBonusAndGrant(*row1));
    KillAndRestart();
    Season().Init();
    EXPECT_EQ(Coins() - coins, 10);
    EXPECT_EQ(Diamonds() - diamonds, 5);
    EXPECT_EQ(State().claim_ids, std::vector<int32_t>{1});
    EXPECT_EQ(State().bonus_claim_ids, std::vector<int32_t>{1});
    EXPECT_EQ(Season().RowOf(1)->free_claim, 1);
    EXPECT_FALSE(Season().ClaimFreeAndGrant(*Season().RowOf(1)));

    // Bought, at the top: the pass rows one by one, then the coin bank once.
    Season().OnPurchasePassSuccess();
    Season().DirectSetCrownNum(50);
    ASSERT_TRUE(Season().ClaimPassAndGrant(*Season().RowOf(4)));
    ASSERT_TRUE(Season().ClaimCoinBankAndGrant());
    KillAndRestart();
    Season().Init();
    EXPECT_EQ(Coins() - coins, 10 + 100 + 3000);
    EXPECT_TRUE(State().coin_bank_claimed);
    EXPECT_FALSE(Season().ClaimCoinBankAndGrant());
    EXPECT_FALSE(Season().ClaimPassAndGrant(*Season().RowOf(4)));
}

TEST_F(SeasonTest, BuyingThePassDeliversTheReachedRowsOnceMerged) {
    StartWith(SixGrades());
    SetLevel(40);
    Season().DirectSetCrownNum(30);
    const std::vector<RewardItem> reached = Season().GetVipRewardsWhichCouldClaim();
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0].rewardID, 2);
    EXPECT_EQ(reached[0].rewardNum, 4);
    EXPECT_EQ(reached[1].rewardNum, 400);
    Season().OnPurchasePassSuccess();
    Season().OnPurchasePassSuccess();
    EXPECT_EQ(State().pass_claim_ids, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_FALSE(Season().ClaimPassAndGrant(*Season().RowOf(3)));
    EXPECT_EQ(Season().RowOf(4)->pass_claim, 0);
}

TEST_F(SeasonTest, RedDotAndScrollTarget) {
    StartWith(SixGrades());
    SetLevel(40);
    Season().DirectSetCrownNum(20);
    EXPECT_TRUE(Season().IsRedPoint());
    EXPECT_EQ(Season().LocateGrade(), 0);
    Season().ClaimFreeAndGrant(*Season().RowOf(0));
    Season().ClaimFreeAndGrant(*Season().RowOf(1));
    // Below grade 2 all is claimed; row 1's pass rewards still draw the list, pass or not.
    EXPECT_FALSE(Season().IsRedPoint());
    EXPECT_EQ(Season().LocateGrade(), 1);
    Season().OnPurchasePassSuccess();
    EXPECT_FALSE(Season().IsRedPoint());
    EXPECT_EQ(Season().LocateGrade(), 2);
}

TEST_F(SeasonTest, TheReminderOpensOnlyInTheLastThreeMinutesOnce) {
    StartWith(SixGrades());
    SetLevel(30);
    const int64_t end = State().end_time;
    for (auto [left, shown] : {std::pair{181, false}, {180, true}}) {
        SCOPED_TRACE(left);
        clock->SetUtcMicros((end - left - Engine::WallClock::LocalOffsetSeconds(end)) * 1000000LL);
        Restart();
        Season().CheckShowAlertDialog();
        EXPECT_EQ(State().has_show_remind_popup, shown);
    }
}

TEST_F(SeasonTest, AWinsCrownsAreBookedWithTheWinAndPlayedFromBefore) {
    StartWith(SixGrades());
    SetLevel(30);
    Season().DirectSetCrownNum(8);
    Season().BookLevelWin(29);
    ProgressSave::Now();
    const auto* booked = Season().WinSnapshot();
    ASSERT_NE(booked, nullptr);
    EXPECT_TRUE(booked->couldGetCrown);
    EXPECT_EQ(booked->crownsInProgress, 8);
    EXPECT_EQ(booked->segmentCrowns, 10);
    EXPECT_EQ(booked->grade, 0);
    EXPECT_EQ(booked->crowns, 1);
    // Killed mid flight: the crowns are there once.
    KillAndRestart();
    Season().Init();
    EXPECT_EQ(State().crown_num, 9);
    EXPECT_EQ(Season().WinSnapshot(), nullptr);
}

TEST_F(SeasonTest, AnUnreadableSeasonIsKeptAsideAndANewOneStarts) {
    Engine::Preferences::SetString(VelmoraSeasonManager::kStateKey, "[1,2");
    Season().Init();
    EXPECT_EQ(State().grade, 0);
    EXPECT_GT(State().end_time, 0);
    EXPECT_EQ(Engine::Preferences::GetString(std::string(VelmoraSeasonManager::kStateKey) + "_unreadable"),
              "[1,2");
    EXPECT_EQ(CountLogs("cannot be read"), 1);
}

TEST_F(SeasonTest, TheShippedTableStartsAtGradeZeroAndReadsWhole) {
    Season().Init();
    ASSERT_FALSE(Season().PassRewards().empty());
    EXPECT_EQ(Season().PassRewards().front()->grade, 0);
    EXPECT_EQ(Season().PassRewards().front()->total_crown_num, 0);
    for (const auto& row : Season().PassRewards()) {
        SCOPED_TRACE(row->grade);
        EXPECT_TRUE(row->free_reward.has_value());
        if (row->pass_rewards.size() > 1) EXPECT_FALSE(row->box_image.empty());
    }
    EXPECT_EQ(CountLogs("does not parse"), 0);
}
