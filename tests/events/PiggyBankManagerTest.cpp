// The piggy bank's rules: filling to the caps, the buying window, the cycles, the purchases, the
// last-chance offer, and what survives a kill.
#include <gtest/gtest.h>

#include <string>

#include "events/EventClock.h"
#include "events/EventsFixture.h"
#include "events/piggybank/PiggyBankManager.h"
#include "shell/proxy/ProgressSave.h"

using DrelkGame::PiggyBankData;
using DrelkGame::PiggyBankManager;
using DrelkGame::ProgressSave;

namespace {

// The shipped shop table with row 24's rewards replaced (empty text: row 24 left out).
std::string ShopWithRow24(const std::string& reward) {
    std::string text = TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/Shop.txt");
    const std::string shipped = "|14|0|||||||2:2000,3:400|0|0";
    const size_t at = text.find(shipped);
    EXPECT_NE(at, std::string::npos);
    if (reward.empty()) {
        const size_t start = text.rfind('\n', at) + 1;
        text.erase(start, text.find('\n', at) + 1 - start);
    } else {
        text.replace(at, shipped.size(), "|14|0|||||||" + reward + "|0|0");
    }
    return text;
}

}  // namespace

class PiggyBankTest : public EventsTest {
  protected:
    void StartWith(const std::string& row24Reward) {
        shopTable = ShopWithRow24(row24Reward);
        Restart();
        Bank().Init();
    }
    void Win() {
        Bank().BookLevelWin();
        ProgressSave::Now();
    }
    const PiggyBankData& Data() { return *Bank().Data(); }
};

TEST_F(PiggyBankTest, FirstStartSavesAnEmptyBankWithTheCapsOfRow24) {
    SetLevel(3);
    Bank().Init();
    EXPECT_EQ(Data().coinCap, 400);
    EXPECT_EQ(Data().diamondCap, 2000);
    EXPECT_EQ(Data().endTime, -1);
    EXPECT_FALSE(Bank().HasPiggyBank());
    const std::string saved = Engine::Preferences::GetString(PiggyBankManager::kDataKey);
    EXPECT_EQ(saved,
              "{\"commonShopId\":24,\"highLevelShopId\":25,\"diamondCap\":2000,\"coinCap\":400,\"coinNum\":0,"
              "\"diamondNum\":0,\"diamondPerWin\":400,\"coinPerWin\":80,\"endTime\":-1,\"isFull\":false,"
              "\"highLevelBought\":false,\"commonBought\":false,\"lastBuyTipsShown\":false}");
    SetLevel(15);
    EXPECT_TRUE(Bank().HasPiggyBank());
}

TEST_F(PiggyBankTest, WinsFillToTheFirstCapReached) {
    struct Case {
        const char* reward;
        int wins, coins, diamonds;
        bool full;
    };
    for (const Case& c :
         {Case{"2:10000,3:400", 5, 400, 2000, true}, Case{"2:10000,3:400", 4, 320, 1600, false},
          Case{"2:100000,3:500", 7, 560, 2800, true}, Case{"2:100000,3:500", 6, 480, 2400, false},
          Case{"2:800,3:100000", 2, 160, 800, true}}) {
        SCOPED_TRACE(std::string(c.reward) + " after " + std::to_string(c.wins) + " wins");
        Engine::Preferences::DeleteKey(PiggyBankManager::kDataKey);
        SetLevel(20);
        StartWith(c.reward);
        for (int i = 0; i < c.wins; ++i) Win();
        EXPECT_EQ(Data().coinNum, c.coins);
        EXPECT_EQ(Data().diamondNum, c.diamonds);
        EXPECT_EQ(Data().isFull, c.full);
        EXPECT_EQ(Bank().afterFull, c.full);
        if (c.full) {
            EXPECT_EQ(Data().endTime, DrelkGame::EventClock::LocalWallSeconds() + 172800);
            // A win while full changes and writes nothing.
            const std::string before = Engine::Preferences::GetString(PiggyBankManager::kDataKey);
            Win();
            EXPECT_EQ(Engine::Preferences::GetString(PiggyBankManager::kDataKey), before);
        }
    }
}

TEST_F(PiggyBankTest, ASuccessScreenPlaysTheWinFromTheBankBeforeIt) {
    SetLevel(20);
    StartWith("2:10000,3:400");
    Win();
    ASSERT_NE(Bank().WinSnapshot(), nullptr);
    EXPECT_EQ(Bank().WinSnapshot()->coinNum, 0);
    EXPECT_EQ(Data().coinNum, 80);
    // Below level 16 the success screen skips the bank, and so does the booking.
    SetLevel(15);
    Win();
    EXPECT_EQ(Bank().WinSnapshot(), nullptr);
    EXPECT_EQ(Data().coinNum, 80);
}

TEST_F(PiggyBankTest, NoCapOrALoweredCapNeverLeavesTheBankStuck) {
    SetLevel(20);
    // No diamonds in row 24, or no row 24 at all: no bank to fill, nothing divides by zero.
    for (const char* reward : {"3:400", ""}) {
        SCOPED_TRACE(reward);
        StartWith(reward);
        EXPECT_FALSE(Bank().HasPiggyBank());
        Win();
        EXPECT_EQ(Data().coinNum, 0);
    }
    // Collected 320 coins, then the cap falls to 300: the next start finds the bank full.
    Engine::Preferences::DeleteKey(PiggyBankManager::kDataKey);
    StartWith("2:10000,3:400");
    for (int i = 0; i < 4; ++i) Win();
    StartWith("2:10000,3:300");
    EXPECT_TRUE(Data().isFull);
    EXPECT_EQ(Bank().GetRemainTime(), 172800);
    EXPECT_TRUE(Bank().CanAutoPopup());
}

TEST_F(PiggyBankTest, TheBuyingWindowAndTheNextCycle) {
    SetLevel(20);
    StartWith("2:10000,3:80");
    Win();
    ASSERT_TRUE(Data().isFull);
    const int64_t end = Data().endTime;
    clock->Advance(172799);
    EXPECT_TRUE(Bank().HasPiggyBank());
    EXPECT_EQ(Bank().GetRemainTime(), 1);
    clock->Advance(1);
    EXPECT_FALSE(Bank().HasPiggyBank());
    EXPECT_EQ(Bank().GetRemainTime(), 0);
    struct Case {
        int64_t after;
        bool nextCycle;
    };
    for (const Case& c : {Case{86399, false}, Case{86400, true}}) {
        SCOPED_TRACE(c.after);
        clock->SetUtcMicros((end + c.after - Engine::WallClock::LocalOffsetSeconds(end)) * 1000000LL);
        Restart();
        Bank().Init();
        EXPECT_EQ(Data().isFull, !c.nextCycle);
        EXPECT_EQ(Data().coinNum, c.nextCycle ? 0 : 80);
        EXPECT_EQ(Data().endTime, c.nextCycle ? -1 : end);
    }
}

TEST_F(PiggyBankTest, PurchasesLastChanceAndTheEndOfACycle) {
    SetLevel(20);
    StartWith("2:10000,3:80");
    Win();
    // Only the common product: the cycle runs on, and no last chance follows.
    Bank().OnShopRowGranted(24);
    EXPECT_TRUE(Data().commonBought);
    EXPECT_GT(Bank().GetRemainTime(), 0);
    clock->Advance(172800);
    EXPECT_FALSE(Bank().CheckAndShowPopupLastBuyTips());

    // Both: the cycle ends at the second purchase and the bank is gone at once.
    Engine::Preferences::DeleteKey(PiggyBankManager::kDataKey);
    StartWith("2:10000,3:80");
    Win();
    int ended = 0;
    Bank().BuyHighLevelShop([&ended] { ++ended; });
    EXPECT_EQ(ended, 0);
    Bank().BuyCommonShop([&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Data().endTime, DrelkGame::EventClock::LocalWallSeconds());
    EXPECT_FALSE(Bank().HasPiggyBank());
    // A row that is not the bank's changes nothing.
    const std::string before = Engine::Preferences::GetString(PiggyBankManager::kDataKey);
    Bank().OnShopRowGranted(5);
    EXPECT_EQ(Engine::Preferences::GetString(PiggyBankManager::kDataKey), before);

    // Nothing bought: the last chance opens once, after the window.
    Engine::Preferences::DeleteKey(PiggyBankManager::kDataKey);
    StartWith("2:10000,3:80");
    Win();
    EXPECT_FALSE(Bank().CheckAndShowPopupLastBuyTips());
    clock->Advance(172800);
    EXPECT_TRUE(Bank().CheckAndShowPopupLastBuyTips());
    EXPECT_FALSE(Bank().CheckAndShowPopupLastBuyTips());
}

TEST_F(PiggyBankTest, IntroductionFlagIsKeptAcrossStarts) {
    EXPECT_FALSE(Bank().hasShowPiggyBankPopup());
    Bank().SetHasShowPiggyBankPopup(true);
    Restart();
    EXPECT_TRUE(Bank().hasShowPiggyBankPopup());
}

TEST_F(PiggyBankTest, AKillKeepsWhatThePlayerSaw) {
    SetLevel(20);
    StartWith("2:10000,3:160");
    Win();
    KillAndRestart();
    Bank().Init();
    EXPECT_EQ(Data().coinNum, 80);
    EXPECT_EQ(Bank().WinSnapshot(), nullptr);
    Win();
    ASSERT_TRUE(Data().isFull);
    {
        // As the purchase's grant records it, in the grant's save.
        ProgressSave::Batch grant;
        Bank().OnShopRowGranted(25);
        ProgressSave::Now();
    }
    KillAndRestart();
    Bank().Init();
    EXPECT_TRUE(Data().highLevelBought);
    EXPECT_FALSE(Data().commonBought);
    EXPECT_EQ(Data().coinNum, 160);
}

TEST_F(PiggyBankTest, AnUnreadableRecordIsKeptAsideAndTheBankStartsAfresh) {
    Engine::Preferences::SetString(PiggyBankManager::kDataKey, "{\"coinNum\":\"many\"");
    SetLevel(20);
    Bank().Init();
    EXPECT_EQ(Data().coinNum, 0);
    EXPECT_EQ(Engine::Preferences::GetString(std::string(PiggyBankManager::kDataKey) + "_unreadable"),
              "{\"coinNum\":\"many\"");
    EXPECT_EQ(CountLogs("cannot be read"), 1);
}
