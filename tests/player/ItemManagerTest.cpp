/*
 * Checks how rewards travel from text or server data to the player's stores. A reward string is
 * parsed into a list of id and amount pairs, the list is granted entry by entry, and each id ends
 * in a counter, a booster stock or a timed effect. The tests then compare the model, the saved
 * record, the raised events, the analytics and the logs, all of which the fixture gathers. The
 * expected totals build on the fixture's starting player, who has 100 coins, no diamonds and 5
 * lives. The last tests cover server entries with a random item and the texts that show an amount.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "foundations/time/TimeUtility.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/BoosterStore.h"
#include "player/item/ItemAmountFormat.h"
#include "player/item/ItemManager.h"
#include "player/item/OldItemData.h"
#include "player/lives/EnergyCDManager.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class ItemManagerTest : public PlayerTest {
  protected:
    ItemManager& Items() { return ItemManager::Instance(); }
};

// One bad entry refuses the whole string: "3:300," yields no list at all, although its first entry
// is well formed. The result is an empty optional, not an empty vector.
TEST_F(ItemManagerTest, RewardStringsParseOrAreRefusedWhole) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::vector<std::pair<int32_t, int32_t>>> parsed;  // none: nothing comes back
        // A refused string logs exactly one line. Unset and empty text also give no list, but
        // silently, since they mean there is no reward rather than a broken one.
        bool logged;
    };
    using P = std::vector<std::pair<int32_t, int32_t>>;
    const std::vector<Case> cases = {
        {"3:300,2:20", P{{3, 300}, {2, 20}}, false},
        {"1006:3600", P{{1006, 3600}}, false},
        {" 3 : -5 ", P{{3, -5}}, false},  // blanks around and a sign are integers
        {"+3:+5", P{{3, 5}}, false},
        {"3:300:9", P{{3, 300}}, false},  // parts after the second are ignored
        {"777:1", P{{777, 1}}, false},    // no item row is still a reward
        {std::nullopt, std::nullopt, false},
        {"", std::nullopt, false},
        {"3:300,", std::nullopt, true},  // empty last entry
        {",3:300", std::nullopt, true},
        {"3:300,,2:20", std::nullopt, true},
        {"a:b", std::nullopt, true},
        {"3", std::nullopt, true},  // no ':'
        {"3:", std::nullopt, true},
        {"3:1.5", std::nullopt, true},
        {"3:99999999999", std::nullopt, true},  // beyond 32 bits
        {"3:+-5", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<unset>"));
        // The fixture keeps collecting log lines, so they are dropped here to make the count below
        // belong to this case alone.
        logs.clear();
        std::optional<std::vector<RewardItem>> rewards =
            Items().HandleRewardStr(c.text ? std::optional<std::string_view>(*c.text) : std::nullopt);
        ASSERT_EQ(rewards.has_value(), c.parsed.has_value());
        if (rewards) {
            P got;
            // Only id and amount are compared, in list order, so the entries must come back in the
            // order of the string.
            for (const RewardItem& r : *rewards) got.emplace_back(r.rewardID, r.rewardNum);
            EXPECT_EQ(got, *c.parsed);
        }
        EXPECT_EQ(logs.size(), c.logged ? 1u : 0u);
    }
    const auto coins = Items().HandleRewardStr("3:300");
    // The string carries no name; it is filled in from the item row of id 3.
    EXPECT_EQ(coins->front().rewardName, "Sprites/Item/IconM/Coin");
}

TEST_F(ItemManagerTest, AGrantedStringRaisesItsEventsInOrder) {
    int done = 0;
    Items().GetRewards(Items().HandleRewardStr("3:300,2:20"), "store", true, [&] { ++done; });
    // The fixture's 100 coins plus the 300 granted.
    EXPECT_EQ(Model().CoinCount, 400);
    EXPECT_EQ(Model().DiamondCount, 20);
    EXPECT_EQ(SavedUserRecord()["DiamondCount"], 20);
    // Coins come before diamonds because the string lists them so; swapping the entries would swap
    // the events.
    EXPECT_EQ(order, (std::vector<int>{Constant::Event::UserDataCoinChangeNotify,
                                       Constant::Event::UserDataDiamondChangeNotify}));
    EXPECT_EQ(done, 1);
    // One analytics event for each of the two entries, with the caller's source text passed
    // through as source_type.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].first, "coin_gain");
    EXPECT_EQ(analytics->events[0].second["num_int"], 300);
    EXPECT_EQ(analytics->events[0].second["source_type"], "store");
    EXPECT_EQ(analytics->events[1].first, "diamond_gain");
}

TEST_F(ItemManagerTest, AMalformedStringGrantsNothing) {
    int done = 0;
    // The coin entry is valid and comes first, so 400 coins here would mean that entries were
    // granted before the whole string had been parsed.
    Items().GetRewards(Items().HandleRewardStr("3:300,2:x"), "store", true, [&] { ++done; });
    EXPECT_EQ(Model().CoinCount, 100);
    EXPECT_EQ(Model().DiamondCount, 0);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(done, 0) << "a missing list never calls its done action";
    EXPECT_EQ(CountLogs("nothing is granted"), 1);
}

TEST_F(ItemManagerTest, AListIsGrantedWholeWhenAListenerFails) {
    // The listener throws on the coin event, which the first entry raises. The diamonds and lives
    // behind it must still arrive, and the done action must still run once.
    EventManager::Instance().AddEventListener(Constant::Event::UserDataCoinChangeNotify,
                                              EventDelegate(this, "throws", [](const EventArgs&) {
                                                  throw std::runtime_error("coin cell is gone");
                                              }));
    int done = 0;
    Items().GetRewards(Items().HandleRewardStr("3:300,2:20,1:2"), "chapter_reward", true, [&] { ++done; });
    EXPECT_EQ(Model().CoinCount, 400);
    EXPECT_EQ(Model().DiamondCount, 20);
    // 5 lives plus 2: a reward may lift the lives above the cap of 5 at which refilling stops.
    EXPECT_EQ(Model().LiveCount, 7);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CountLogs("coin cell is gone"), 1);
}

TEST_F(ItemManagerTest, EachItemIdReachesItsStore) {
    struct Case {
        int32_t id, count;
        // Runs after the grant, so it reads the state of the restarted player and not that of the
        // moment the table was built.
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {1, 2, [&] { EXPECT_EQ(Model().LiveCount, 7); }},
        {15, 4, [&] { EXPECT_EQ(Model().SliverCoinCount, 4); }},
        {16, 3, [&] { EXPECT_EQ(Model().CrystalCount, 3); }},
        {4, 5, [&] { EXPECT_TRUE(raised.empty()); }},  // shown, not granted
        {17, 5, [&] { EXPECT_EQ(Model().MoneyCount, 0); }},
        {101, 600,
         [&] {
             // For this id the amount is a duration: 600 means 600 seconds of unlimited lives, not
             // 600 pieces.
             EXPECT_TRUE(EnergyCDManager::Instance().IsInNoConsumeStatus());
             EXPECT_FLOAT_EQ(EnergyCDManager::Instance().CountDownLeft(), 600.0f);
         }},
        {1002, 2,
         [&] {
             EXPECT_EQ(BoosterStore::GetBoosterCount(BoosterType::Rollback), 2);
             EXPECT_EQ(Raised(Constant::Event::DozevBoosterNumUpdate), 1);
         }},
        {1006, 3600,
         [&] {
             // No frame runs between the grant and the check, so the full 3600 seconds are left
             // both in the store's end time and in the manager's running countdown.
             EXPECT_EQ(BoosterStore::GetUnlimitedEndTime(BoosterType::Limit_AddSlot),
                       TimeUtility::GetUnixNow(true) + 3600);
             EXPECT_FLOAT_EQ(EnergyCDManager::Instance().LimitAddSlotLeftTime, 3600.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Restart();
        // Cleared after the restart, so that neither the restart nor an earlier case can leave an
        // event behind; the case for id 4 expects none at all.
        raised.clear();
        Items().GetReward(RewardItem(c.id, "", c.count), "store", true);
        c.check();
    }
}

TEST_F(ItemManagerTest, ServerRewardsThatAreShownAreGranted) {
    // The first 999 entry has a single candidate, so its pick is certain to be item 3 and adds 10
    // coins. The second has no candidates and adds nothing, which is why the coins end at 110 and
    // not 120.
    std::vector<OldItemData> rewards = nlohmann::json::parse(R"([
        {"id": 15, "num": 5}, {"id": 16, "num": 2}, {"id": 1003, "num": 1}, {"id": 1006, "num": 60},
        {"id": 999, "num": 10, "random_ids": [3]}, {"id": 999, "num": 10}
    ])");
    int done = 0;
    Items().GetRewards(&rewards, "sale_popup", true, [&] { ++done; });
    EXPECT_EQ(Model().SliverCoinCount, 5);
    EXPECT_EQ(Model().CrystalCount, 2);
    EXPECT_EQ(BoosterStore::GetBoosterCount(BoosterType::Fan), 1);
    EXPECT_EQ(Raised(Constant::Event::DozevBoosterNumUpdate), 0) << "server lists grant without notification";
    EXPECT_FLOAT_EQ(EnergyCDManager::Instance().LimitAddSlotLeftTime, 60.0f);
    EXPECT_EQ(Model().CoinCount, 110);
    EXPECT_EQ(done, 1);
    // The check compares the ids as listed: 999 is found, while 3 is not, even though the random
    // entry was granted as coins.
    EXPECT_TRUE(Items().CheckReward(&rewards, 999));
    EXPECT_FALSE(Items().CheckReward(&rewards, 3)) << "random entries are not resolved";
    EXPECT_FALSE(Items().CheckReward(nullptr, 15));
    // The cast selects the overload for server lists. A null list returns without calling the done
    // action, so the count stays at 1.
    Items().GetRewards(static_cast<const std::vector<OldItemData>*>(nullptr), "x", true, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(ItemManagerTest, ARandomEntryPicksOnceAndACopyPicksAnew) {
    // A fixed seed makes the pick the same on each run, but either candidate is accepted below, so
    // the test does not depend on the generator's sequence.
    Engine::Random::InitState(7);
    OldItemData random;
    random.id = 999;
    random.num = 50;
    random.random_ids = std::vector<int32_t>{3, 2};
    const int32_t picked = random.RealId();
    EXPECT_TRUE(picked == 3 || picked == 2);
    // Were the item drawn anew on each call, twenty equal results out of two candidates would come
    // up by chance only about once in a million runs.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(random.RealId(), picked);
    ASSERT_NE(random.DRItem(), nullptr);
    EXPECT_EQ(random.DRItem()->Id(), picked);
    // Items 3 and 2 share the same amount style, so the text holds whichever was picked.
    EXPECT_EQ(random.AmountTextSigned(), "+50");
    EXPECT_EQ(random.AmountText(), "50");
    OldItemData copy = OldItemData::Copy(random);
    // The copy does not take over the pick. With -1 as its id it finds no item row, and without a
    // row the amount text is empty.
    EXPECT_EQ(copy.RealId(), -1);
    EXPECT_EQ(copy.DRItem(), nullptr);
    EXPECT_EQ(copy.AmountText(), "");
}

TEST_F(ItemManagerTest, AmountTextsFollowTheItemsStyle) {
    struct Case {
        int32_t id, amount;
        const char* signedText;
        const char* plainText;
        const char* rewardString;
    };
    // Timed items turn seconds into hours and minutes: 5400 is 1h30min, 3600 drops the zero
    // minutes, and 59 rounds down to 0min. Items 13 and 14 show a number of moves that does not
    // follow the amount, while their reward string still shows x9.
    for (const Case& c : std::vector<Case>{{3, 50, "+50", "50", "+50"},
                                           {2, 20, "+20", "20", "+20"},
                                           {1, 3, "x3", "x3", "x3"},
                                           {4, 5, "x5", "x5", "x5"},
                                           {13, 9, "3 moves", "3 moves", "x9"},
                                           {14, 9, "5 moves", "5 moves", "x9"},
                                           {101, 5400, "1h30min", "1h30min", "1h30min"},
                                           {1006, 3600, "1h", "1h", "1h"},
                                           {1006, 59, "0min", "0min", "0min"},
                                           {200, 7, "7", "7", "x7"},
                                           {777, 7, "", "", ""}}) {
        SCOPED_TRACE(c.id);
        // Null for id 777, which has no row. The formatters accept that and return empty text, and
        // the reward type falls back to 1.
        const DRItem* row = ItemManager::GetItem(c.id);
        EXPECT_EQ(ItemAmountFormat::FormatAmountSigned(row, c.amount), c.signedText);
        EXPECT_EQ(ItemAmountFormat::FormatAmount(row, c.amount), c.plainText);
        RewardItem reward(c.id, "", c.amount);
        EXPECT_EQ(reward.RewardString(), c.rewardString);
        EXPECT_EQ(reward.RewardType(), row ? row->Type() : 1);
    }
    // In another language the units and the moves read in it, from its dictionary.
    auto& dictionary = Framework::Components::Get<Framework::LocalizationComponent>()->Manager();
    // Without the dictionary the texts would not be in Japanese, so a failed load ends the test
    // here.
    ASSERT_TRUE(dictionary
                    .LoadDictionary(
                        "uiText_Japanese", "uiText_Japanese.csv",
                        TestSupport::ReadText(std::string(DRELK_DATA) + "/localization/uiText_Japanese.csv"))
                    .ok);
    EXPECT_EQ(ItemAmountFormat::FormatAmount(ItemManager::GetItem(101), 5400), "1時間30分");
    EXPECT_EQ(ItemAmountFormat::FormatAmount(ItemManager::GetItem(1006), 3600), "1時間");
    EXPECT_EQ(ItemAmountFormat::FormatAmount(ItemManager::GetItem(1006), 59), "0分");
    EXPECT_EQ(ItemAmountFormat::FormatAmount(ItemManager::GetItem(13), 9), "3手");
    // Drops the loaded strings again; the checks below need no translated text.
    dictionary.RemoveAllRawStrings();
    RewardItem named(0, "coin", 1);
    ASSERT_NE(named.DRItem(), nullptr) << "found by name when the id has no row";
    EXPECT_EQ(named.RewardImg(), "Sprites/Item/IconM/Coin");
    EXPECT_EQ(ItemManager::GetItemImg("diamond"), "Sprites/Item/IconM/Diamond");
    // An unknown name gives no value rather than an empty path.
    EXPECT_EQ(ItemManager::GetItemImg("nothing"), std::nullopt);
    User().AddMoney(9, false);
    // RewardNum reads what the player holds, not what a reward would give: the 9 just added, the
    // 100 starting coins, and 0 for an item not yet owned.
    EXPECT_EQ(Items().RewardNum(17), 9);
    EXPECT_EQ(Items().RewardNum(3), 100);
    EXPECT_EQ(Items().RewardNum(16), 0);
}

}  // namespace
