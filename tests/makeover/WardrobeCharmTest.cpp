// Charm: totals, levels, claims (once, and across a kill) and reward rows added to the table later.
#include <gtest/gtest.h>

#include <string>

#include "framework/setting/SettingStore.h"
#include "makeover/MakeoverFixture.h"
#include "player/proxy/WardrobeProxy.h"

using namespace DrelkGame;

namespace {

// Id, charm needed, key, level, coins.
std::string Reward(int id, int charm, int key, int level, int coin) {
    // Reward(2, 100, 2003, 1, 50) gives "|2|100|2003|1|50|0||0". The leading bar leaves the first
    // column empty.
    return "|" + std::to_string(id) + "|" + std::to_string(charm) + "|" + std::to_string(key) + "|" +
           std::to_string(level) + "|" + std::to_string(coin) + "|0||0\n";
}

// Id, character, part, charm, show.
std::string Item(int id, int character, int part, int charm, int show) {
    // Item(10, 2003, 101, 30, 1) gives "|10|2003|1|1|101|30|1|2|100|s|p|p|1|0|0|0"; the show flag
    // is the fourth column from the end.
    return "|" + std::to_string(id) + "|" + std::to_string(character) + "|1|1|" + std::to_string(part) + "|" +
           std::to_string(charm) + "|1|2|100|s|p|p|" + std::to_string(show) + "|0|0|0\n";
}

// Works on small hand-written reward and wardrobe tables, so that every total can be added up by
// hand. Charm comes from two sources, the owned items in unlockWardrobeList and the tempCharm of a
// character's record, and the tests set either one directly. Claims are checked in memory, in the
// save database and after Restart.
class WardrobeCharmTest : public MakeoverTest {
  protected:
    void SetUp() override {
        // Key 2003 has thresholds 0, 100 and 250 for levels 0 to 2. Keys 0 and 2001 have a single
        // row each, with first thresholds above zero.
        Rows("CharmReward", Reward(1, 0, 2003, 0, 0) + Reward(2, 100, 2003, 1, 50) +
                                Reward(3, 250, 2003, 2, 80) + Reward(4, 10, 0, 0, 5) +
                                Reward(5, 40, 2001, 1, 7));
        // Item 12 carries 500 charm but is not shown; counting it by mistake would lift 2003 past
        // its top threshold.
        Rows("Wardrobe", Item(10, 2003, 101, 30, 1) + Item(11, 2003, 102, 20, 1) +
                             Item(12, 2003, 103, 500, 0) + Item(20, 2001, 102, 15, 1));
        MakeoverTest::SetUp();
    }
    WardrobeManager& Manager() { return WardrobeManager::Instance(); }
    WardrobeData& Data() { return ProxyManager::WardrobeProxy()->Model(); }
    void Own(int id, int character, int charm) {
        // The part is 101 for every entry, whatever the item's own row says, so these tests must
        // not depend on it.
        Data().unlockWardrobeList.push_back(
            {id, static_cast<int>(UnlockPartState::Own), character, 101, charm, 0});
    }
    // The wardrobe record as the save database holds it now, read without closing anything.
    nlohmann::json Stored() {
        // A second store on the same database sees what has been written, not what the proxy holds
        // in memory. With no record yet the default "null" parses to a JSON null.
        Framework::SettingStore reread;
        // EXPECT is needed here because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(reread.Open(Engine::Preferences::Database()));
        return nlohmann::json::parse(reread.GetString("WardrobeProxy", "null"));
    }
};

TEST_F(WardrobeCharmTest, LevelsFollowTheThresholds) {
    // Runs first because the loop uses the record from GetCharmDatas without a null check.
    Manager().InitCharmData();
    struct Case {
        int charm, level, value;
    };
    // The level is that of the last threshold reached, and value is the next threshold to reach:
    // 99 gives level 0 and 100, while 100 gives level 1 and 250. At the top value stays at 250,
    // even for 900.
    for (Case c : {Case{0, 0, 100}, Case{50, 0, 100}, Case{99, 0, 100}, Case{100, 1, 250}, Case{120, 1, 250},
                   Case{249, 1, 250}, Case{250, 2, 250}, Case{900, 2, 250}}) {
        // Nothing is owned in this test, so tempCharm alone is the total that nowValue reports.
        Manager().GetCharmDatas(2003)->tempCharm = c.charm;
        const CharacterCharmData got = Manager().CharmLevel(2003);
        EXPECT_EQ(got.level, c.level) << c.charm;
        EXPECT_EQ(got.value, c.value) << c.charm;
        EXPECT_EQ(got.nowValue, c.charm);
    }
    // A first row above the total: level 0 and that row's charm.
    EXPECT_EQ(Manager().CharmLevel(0).level, 0);
    EXPECT_EQ(Manager().CharmLevel(0).value, 10);
    // A key without rows.
    Manager().GetCharmDatas(2004)->tempCharm = 7;
    const CharacterCharmData none = Manager().CharmLevel(2004);
    EXPECT_EQ(none.level, 0);
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(none.nowValue, 7);
}

TEST_F(WardrobeCharmTest, OnlyOwnedShownItemsCount) {
    Own(10, 2003, 30);
    Own(11, 2003, 20);
    Own(12, 2003, 500);  // its row is not shown
    Own(99, 2003, 40);   // its row no longer exists
    Own(20, 2001, 15);
    // A second entry for item 11 that is not owned must not add its 20 again: the total stays 30 +
    // 20 = 50.
    Data().unlockWardrobeList.push_back({11, static_cast<int>(UnlockPartState::None), 2003, 102, 20, 0});
    EXPECT_EQ(Manager().GetCharacterCharm(2003), 50);
    EXPECT_EQ(Manager().GetCharacterCharm(2001), 15);
    Manager().AddTempCharm(2001, 5);
    Manager().AddTempCharm(0, 1);
    // Extra charm may be negative: 50 - 10 leaves 40. Key 0 then sums all characters and its own
    // extra, 61 in all.
    Manager().AddTempCharm(2003, -10);
    EXPECT_EQ(Manager().GetCharacterCharm(2003), 40);
    EXPECT_EQ(Manager().GetCharacterCharm(0), 50 + 15 + 5 + 1 - 10)
        << "every owned item once, every record's extra";
    // Three additions leave one record for each listed character and no duplicates.
    EXPECT_EQ(Data().charmDataList.size(), Manager().CharmCharacterId.size());
}

TEST_F(WardrobeCharmTest, ExtraCharmForAKeyWithoutRecordChangesNothing) {
    Manager().InitCharmData();
    // The snapshot is taken after InitCharmData, so records created by that call cannot show up as
    // a difference.
    const nlohmann::json before = Stored();
    Manager().AddTempCharm(4242, 100);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Manager().GetCharacterCharm(4242), 0);
}

TEST_F(WardrobeCharmTest, AClaimNeedsAReachedUnclaimedLevelAndSurvivesAKill) {
    Own(10, 2003, 30);
    Own(11, 2003, 20);
    Manager().AddTempCharm(2003, 0);
    EXPECT_FALSE(Manager().CheckHaveAnyCharmRewardCanGet(2003)) << "not unlocked";
    Data().unlockCharactersList = {2003};
    EXPECT_TRUE(Manager().CheckHaveAnyCharmRewardCanGet(2003)) << "level 0 needs no charm";

    const int coins = Model().CoinCount;
    int granted = 0;
    // The callback stands for paying out the reward. Counting its calls shows that refused claims
    // never reach it.
    auto grant = [&] {
        ++granted;
        User().AddCoin(50, true);
    };
    EXPECT_FALSE(Manager().ClaimCharmReward(2003, 1, grant)) << "50 charm does not reach 100";
    EXPECT_FALSE(Manager().ClaimCharmReward(2003, 7, grant)) << "no such level";
    // The items give 50 and the extra 60, so the total of 110 passes the threshold of 100 but not
    // the 250 of level 2.
    Manager().GetCharmDatas(2003)->tempCharm = 60;
    EXPECT_TRUE(Manager().ClaimCharmReward(2003, 1, grant));
    EXPECT_FALSE(Manager().ClaimCharmReward(2003, 1, grant)) << "a second tap";
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Model().CoinCount, coins + 50);

    // What a kill right now keeps: the claim and the coins together.
    const nlohmann::json stored = Stored();
    bool claimed = false;
    for (const auto& record : stored["charmDataList"])
        if (record["characterId"] == 2003)
            for (const auto& s : record["charmItemStates"])
                if (s["level"] == 1) claimed = s["state"] == 1;
    EXPECT_TRUE(claimed);
    Framework::SettingStore reread;
    ASSERT_TRUE(reread.Open(Engine::Preferences::Database()));
    EXPECT_EQ(nlohmann::json::parse(reread.GetString("UserProxy", "{}"))["CoinCount"], coins + 50);

    Restart();
    EXPECT_TRUE(Manager().CheckCharmRewardIsHaveGot(2003, 1));
    EXPECT_FALSE(Manager().ClaimCharmReward(2003, 1, grant));
    // Level 0 was never claimed and its threshold is 0, so it is still open after the restart.
    // Level 2 needs 250 and stays out of reach.
    EXPECT_TRUE(Manager().ClaimCharmReward(2003, 0, grant));
    EXPECT_FALSE(Manager().CheckHaveAnyCharmRewardCanGet(2003)) << "every reached level claimed";
}

TEST_F(WardrobeCharmTest, ARewardRowAddedLaterIsClaimedOnce) {
    Data().unlockCharactersList = {2003};
    Manager().InitCharmData();
    ProxyManager::WardrobeProxy()->UpdateData();
    // The character's records are stored under the old table first. Level 9, reached at 5 charm,
    // then appears in the table without the saved record having known it.
    Rows("CharmReward", Reward(1, 0, 2003, 0, 0) + Reward(2, 100, 2003, 1, 50) + Reward(3, 250, 2003, 2, 80) +
                            Reward(6, 5, 2003, 9, 1));
    Restart();
    // Level 0 is marked as claimed so that it cannot make the check below true. With 5 charm the
    // new row is then the one level both reached and open.
    Manager().RecordCharmReward(2003, 0);
    Manager().AddTempCharm(2003, 5);
    EXPECT_TRUE(Manager().CheckHaveAnyCharmRewardCanGet(2003)) << "the new row's level is reached";
    // An empty callback is accepted, and the claim is recorded all the same, as the refused second
    // claim shows.
    EXPECT_TRUE(Manager().ClaimCharmReward(2003, 9, {}));
    EXPECT_FALSE(Manager().CheckHaveAnyCharmRewardCanGet(2003));
    EXPECT_FALSE(Manager().ClaimCharmReward(2003, 9, {}));
}

}  // namespace
