// The wardrobe: fresh records, unlocking characters and items, worn items and the parts they take
// off, backgrounds, the purchase bubble, and the new-player rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <optional>

#include "engine/core/GameObject.h"
#include "framework/setting/SettingStore.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/skin/RoleSkinManager.h"
#include "player/model/WardrobePart.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/proxy/WardrobeProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/transition/SceneTransition.h"
#include "tracking/ABExperimentManager.h"

using namespace DrelkGame;

namespace {

// Id, character, part, star level, price type, show, excluded parts.
std::string Item(int id, int character, int part, int star, int priceType, int show,
                 const std::string& excl) {
    // The table text is read by position, so a value must stay in its column. Bars part the
    // columns and commas part the numbers inside the last one: Item(10, 2003, 101, 3, 2, 1,
    // "102,103") gives "|10|2003|1|1|101|5|3|2|100|s|p10|p10|1|0|0|102,103".
    return "|" + std::to_string(id) + "|" + std::to_string(character) + "|1|1|" + std::to_string(part) +
           "|5|" + std::to_string(star) + "|" + std::to_string(priceType) + "|100|s|p" + std::to_string(id) +
           "|p" + std::to_string(id) + "|" + std::to_string(show) + "|0|0|" + excl + "\n";
}

// Just the id and the flag after "bg" vary. That flag tells a woman (1) from a man (0) and so
// decides which backgrounds the character is offered.
std::string Character(int id, int female) {
    return "|" + std::to_string(id) + "|6001|1|h|hl|Characters/A|up|empty|bg|" + std::to_string(female) +
           "|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n";
}

// Gives the tests two characters, five items and four backgrounds, small enough that each expected
// list can be worked out by hand from the rows in SetUp.
class WardrobeManagerTest : public MakeoverTest {
  protected:
    void SetUp() override {
        // Item 10 names parts 102 and 103, while 11 and 12 both name 101, so the exclusion runs
        // both ways. Price type -1 means not on sale. 13 has a price but show 0, which separates
        // "on sale" from "shown". 20 belongs to the other character. Changing a row shifts the
        // expectations of several tests.
        Rows("Wardrobe", Item(10, 2003, 101, 3, 2, 1, "102,103") + Item(11, 2003, 102, 1, -1, 1, "101") +
                             Item(12, 2003, 103, 3, -1, 1, "101") + Item(13, 2003, 105, 3, 1, 0, "0") +
                             Item(20, 2001, 102, 3, 1, 1, "0"));
        Rows("Characters", Character(2003, 1) + Character(2001, 0));
        // The fourth column is the sex and the fifth the price type: 1 and 4 are for men, 2 and 3
        // for women, and 1 and 2 are free (-1). Each sex thus has one free and one paid
        // background.
        Rows("WardrobeBackground", "|1|s|p|0|-1|0\n|2|s|p|1|-1|0\n|3|s|p|1|2|1500\n|4|s|p|0|2|1500\n");
        // The base SetUp comes after the rows, so the game starts with them. Tests that change
        // rows later call Reload or Restart for the same reason.
        MakeoverTest::SetUp();
    }
    // Both helpers look the object up at each call instead of keeping a reference, so they still
    // reach the right one after a Restart.
    WardrobeManager& Manager() { return WardrobeManager::Instance(); }
    WardrobeData& Data() { return ProxyManager::WardrobeProxy()->Model(); }
};

TEST_F(WardrobeManagerTest, AFreshInstallSavesTheDefaultRecords) {
    // Reads the stored text and not the live model, which shows that the start itself wrote the
    // records without any action of the player.
    const nlohmann::json stored = nlohmann::json::parse(Settings().GetString("WardrobeProxy", "{}"));
    EXPECT_EQ(stored["SelectFemaleBgId"], 2);
    EXPECT_EQ(stored["SelectMaleBgId"], 1);
    EXPECT_TRUE(stored["unlockWardrobeList"].empty());
    EXPECT_TRUE(stored["characterSkinDict"].empty());
    const nlohmann::json one = nlohmann::json::parse(Settings().GetString("WardrobeOneProxy", "{}"));
    EXPECT_EQ(one["IsNewPlayer"], true);
    EXPECT_EQ(one["IsFirstShowWardrobeTrail"], true);
    EXPECT_EQ(one["GuideStatus"], 0);
    EXPECT_EQ(one["IsGuiding"], false);

    // Members this build does not know are kept.
    Settings().SetString("WardrobeProxy", R"({"futureField": [1, 2], "unlockCharactersList": [2003]})");
    // The stored record names just two members, so loading has to fill in the others, and the
    // unknown one has to survive both the load here and the write by UpdateData.
    Restart();
    EXPECT_EQ(Data().unlockCharactersList, (std::vector<int32_t>{2003}));
    ProxyManager::WardrobeProxy()->UpdateData();
    EXPECT_EQ(nlohmann::json::parse(Settings().GetString("WardrobeProxy", "{}"))["futureField"],
              nlohmann::json::array({1, 2}));
}

TEST_F(WardrobeManagerTest, TheWardrobeGuideIsFinishedOnlyAtItsLastStep) {
    WardrobeOneProxy& one = *ProxyManager::WardrobeOneProxy();
    // Starting and finishing without moving the step leaves the guide unfinished: IsGuideFinish
    // wants the finish flag and the step kWardro5 together.
    one.GuideStart();
    one.GuideFinish();
    EXPECT_FALSE(one.Model().IsGuiding);
    EXPECT_FALSE(one.IsGuideFinish()) << "the flag alone is not enough";
    one.SetGuideStep(WardrobeOneProxy::kWardro5);
    EXPECT_TRUE(one.IsGuideFinish());
    // Despite its name this also undoes the finished guide, not just the characters' unlock marks,
    // as the next check shows.
    one.TestClearCharaUnlockData();
    EXPECT_FALSE(one.IsGuideFinish());
    one.UnlockChara(2003);
    EXPECT_TRUE(one.IsCharaUnlock(2003));
    EXPECT_FALSE(one.IsCharaUnlock(2001));
}

TEST_F(WardrobeManagerTest, UnlockingACharacterListsItsSaleItemsOnce) {
    // Listing goes by the star level and price type together: 10 (three stars, type 2) and 13
    // (three stars, type 1) get in, 12 (three stars, type -1) does not.
    Manager().UnlockCharacters(2003);
    EXPECT_FALSE(WardrobeNewPlayerManager::Instance().HasNewUnlockedCharacter)
        << "2003 never gets the dialog";
    EXPECT_TRUE(Manager().IsUnlockCharacters(2003));
    EXPECT_TRUE(Manager().HasWardrobeId(10)) << "three stars with a price";
    EXPECT_TRUE(Manager().HasWardrobeId(13)) << "hidden, but on sale";
    EXPECT_FALSE(Manager().HasWardrobeId(12)) << "three stars without a price";
    // State 0 means listed but not owned, and 1 means owned. An item that is not listed gives 0 as
    // well, so HasWardrobeId is needed to tell those two apart.
    EXPECT_EQ(Manager().GetUnlockPartState(10), 0);
    EXPECT_TRUE(Manager().GetRedDotWardrobeId(10));
    EXPECT_EQ(Data().redDotSkinDict["2003"], (std::vector<int32_t>{101})) << "a hidden item marks no tab";
    // Index 1 is meant to be item 13, so this check counts on item 10 being listed first and 13
    // directly after it.
    EXPECT_EQ(Data().unlockWardrobeList[1].Charm, 0) << "a hidden item gives no charm";
    // The size is kept to show that a second unlock of the same character adds no duplicate
    // entries.
    const size_t listed = Data().unlockWardrobeList.size();
    Manager().UnlockCharacters(2003);
    EXPECT_EQ(Data().unlockWardrobeList.size(), listed);

    // One call mixes a listed and an unlisted item: 10 stays at 0 although Own is asked for, and
    // 12 is added as owned. UnlockPart therefore adds entries but does not upgrade them;
    // UpdatePartOwnState does that.
    Manager().UnlockPart({10, 12}, UnlockPartState::Own);
    EXPECT_EQ(Manager().GetUnlockPartState(10), 0) << "a listed item keeps its state";
    EXPECT_EQ(Manager().GetUnlockPartState(12), 1);
    // 2001 is not the exempt character, so this unlock sets the flag and the id that the
    // new-character dialog needs.
    Manager().UnlockCharacters(2001);
    EXPECT_TRUE(WardrobeNewPlayerManager::Instance().HasNewUnlockedCharacter);
    EXPECT_EQ(WardrobeNewPlayerManager::Instance().NewUnlockedCharacterId, 2001);
}

TEST_F(WardrobeManagerTest, TheClosetShowsOwnedItemsOnly) {
    // GetUnlockPart is given a part but no character, so the shown character has to be set before
    // it is asked.
    Manager().ShowCharcterId = 2003;
    Manager().UnlockPart({10, 13}, UnlockPartState::None);
    Manager().UnlockPart({11}, UnlockPartState::Own);
    int charmEvents = 0;
    EventManager::Instance().AddEventListener(
        Constant::Event::UpdateWardrobeCharm,
        EventDelegate(this, "charm", [&](const EventArgs&) { ++charmEvents; }));
    // Collects the rows really listed for a part. GetUnlockPart answers separately whether the
    // part has content, and the two can differ, as part 105 shows further down.
    auto ids = [&](int part) {
        std::vector<int> out;
        for (const auto* row : Manager().GetPartByWardrobeType(2003, part)) out.push_back(row->Id());
        return out;
    };
    // Item 13 (shoes) is listed but hidden: the closet still lists it only when owned and shown.
    const struct {
        // Outside the closet a listed item appears whether owned or not, so 10 shows there and
        // vanishes in the closet. 11 is owned and appears in both. 13 is hidden, so part 105
        // starts with no content.
        bool closet;
        int part;
        bool hasContent;
        std::vector<int> listed;
    } cases[] = {{false, 101, true, {10}},
                 {true, 101, false, {}},
                 {false, 102, true, {11}},
                 {true, 102, true, {11}},
                 {false, 105, false, {}}};
    for (const auto& c : cases) {
        Manager().Closet = c.closet;
        EXPECT_EQ(Manager().GetUnlockPart(c.part), c.hasContent) << c.closet << " " << c.part;
        EXPECT_EQ(ids(c.part), c.listed) << c.closet << " " << c.part;
    }
    // Owning 13 sends one charm event even though the item is hidden.
    Manager().UpdatePartOwnState(13);
    EXPECT_EQ(charmEvents, 1);
    Manager().Closet = true;
    EXPECT_TRUE(Manager().GetUnlockPart(105)) << "owned counts in the closet, shown or not";
    EXPECT_TRUE(ids(105).empty()) << "but a hidden row is never listed";

    // Locking an id that is not listed changes nothing: 10, 13 and 11 remain.
    Manager().LockPart(99);
    EXPECT_EQ(Data().unlockWardrobeList.size(), 3u);
    // Locking removes the whole entry, so the state and the time fall back to 0. The new-item mark
    // is kept apart from that list and outlives it.
    Manager().LockPart(10);
    EXPECT_FALSE(Manager().HasWardrobeId(10));
    EXPECT_EQ(Manager().GetUnlockPartState(10), 0);
    EXPECT_EQ(Manager().GetWardrodeTime(10), 0);
    EXPECT_TRUE(Manager().GetRedDotWardrobeId(10)) << "its new-item mark stays";
}

TEST_F(WardrobeManagerTest, WearingAnItemTakesOffTheItemsThatExcludeItsPart) {
    // 11 and 12 can be worn together because both name part 101 and neither names the other's
    // part.
    Manager().RecordCharacterSkin(2003, 102, 11);
    Manager().RecordCharacterSkin(2003, 103, 12);
    // ExclusivePartBylock is a question without effect. For item 10 on part 101 it finds 11 on
    // part 102 and 12 on part 103, both of which name 101, and returns their parts and not their
    // ids.
    EXPECT_EQ(Manager().ExclusivePartBylock(2003, 101, 10), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(Manager().GetChartacterSkinList(2003), (std::vector<int32_t>{11, 12})) << "nothing changes yet";
    // Recording applies what the question returned: 101 becomes 10, and 102 and 103 go to 0, which
    // stands for nothing worn.
    Manager().RecordCharacterSkin(2003, 101, 10);
    EXPECT_EQ(Data().characterSkinDict["2003"]["101"], 10);
    EXPECT_EQ(Data().characterSkinDict["2003"]["102"], 0) << "the top names the dress's part";
    EXPECT_EQ(Data().characterSkinDict["2003"]["103"], 0);
    // The same rule from the other side: 10 is worn on 101 and names 102, so putting 11 on 102
    // clears 101.
    Manager().RecordCharacterSkin(2003, 102, 11);
    EXPECT_EQ(Data().characterSkinDict["2003"]["101"], 0) << "and the dress names the top's";
    // Item 0 empties the part. It must not run the exclusion, or 11, which names 101, would be
    // cleared too.
    Manager().RecordCharacterSkin(2003, 101, 0);
    EXPECT_EQ(Data().characterSkinDict["2003"]["102"], 11) << "taking off takes nothing else off";
    EXPECT_TRUE(Manager().ExclusivePartBylock(2003, 105, 13).empty()) << "no row names the shoes";
}

TEST_F(WardrobeManagerTest, BackgroundsAddedLaterAreMergedIn) {
    Manager().ShowCharcterId = 2003;
    EXPECT_EQ(Manager().GetWardrobeBgId(), 2) << "a woman without a choice";
    std::vector<int> shown;
    for (const auto* row : Manager().GetDRWardrobeBackgrounds()) shown.push_back(row->Id());
    // 1 and 4 are left out because 2003 is a woman. Being unowned does not hide a background, so
    // the paid 3 is listed.
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));
    EXPECT_EQ(Manager().GetUnlockBgState(2), 1) << "free backgrounds start owned";
    EXPECT_TRUE(Manager().ShowBgRed(3));
    EXPECT_FALSE(Manager().ShowBgRed(4)) << "the other sex's dots go";
    // A click is what clears the dot. The state is stored, which the check after the restart
    // relies on.
    Manager().ClickBgItem(3);
    EXPECT_FALSE(Manager().ShowBgRed(3));

    Rows("WardrobeBackground",
         "|1|s|p|0|-1|0\n|2|s|p|1|-1|0\n|3|s|p|1|2|1500\n|4|s|p|0|2|1500\n|5|s|p|1|1|60\n");
    // The saved records know backgrounds 1 to 4 and the table now has 5. Loading must add a record
    // for 5 with its dot on, yet leave the seen state of 3 alone.
    Restart();
    WardrobeManager::Instance().ShowCharcterId = 2003;
    shown.clear();
    for (const auto* row : WardrobeManager::Instance().GetDRWardrobeBackgrounds()) shown.push_back(row->Id());
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 5})) << "the new row has its record";
    EXPECT_TRUE(WardrobeManager::Instance().ShowBgRed(5));
    EXPECT_FALSE(WardrobeManager::Instance().ShowBgRed(3)) << "seen before the update";
}

TEST_F(WardrobeManagerTest, AWardrobeThatDoesNotLoadLiftsItsCover) {
    // 2003 has a table row and 1234 has none, so failing to open is tried for a known and for an
    // unknown character.
    for (int character : {2003, 1234}) {
        // Emptied on each pass, so the expected count of 1 belongs to this character alone.
        logs.clear();
        Manager().OpenDialogAfterLoadAsset(character);
        Seconds(0.5);
        EXPECT_TRUE(SceneTransition::Instance()->showWardrobe) << character << ": the transition may end";
        EXPECT_EQ(CountLogs("the wardrobe of character " + std::to_string(character) + " does not open"), 1);
    }
}

TEST_F(WardrobeManagerTest, EveryPurchaseIsCountedAndTheFirstAlwaysSpeaks) {
    Rows("CharactersBubble", "|2003|a|b|c|bubble|1|1|2\n");
    // The bubble table was filled after the start, so it has to be loaded again before the manager
    // can find the row of 2003.
    Reload();
    auto* shown = Engine::GameObject::Create("Shown")->AddComponent<RoleSkinManager>();
    shown->characterID = 2003;
    Manager().curCharacter = shown;
    // The draws asked for: 4 is the bubble's line (weights 1 + 1 + 2), 100 the chance of speaking.
    std::vector<int> draws;
    WardrobeManager::Random = [&](int n) {
        draws.push_back(n);
        return n - 1;
    };
    const auto* rows =
        Framework::Components::Get<Framework::DataTableComponent>()->GetDataTable<DRWardrobe>();
    // With the largest draw returned, 100 yields 99 and the bubble stays silent, which shows as no
    // 4 after it. Item 11 has one star: its first purchase goes straight to 4, its second stops at
    // 100. Item 10 has three stars and skips the chance.
    Manager().PurchaseSkin(*rows->GetDataRow(11));
    EXPECT_EQ(draws, (std::vector<int>{4})) << "the first purchase speaks";
    Manager().PurchaseSkin(*rows->GetDataRow(11));
    EXPECT_EQ(draws, (std::vector<int>{4, 100})) << "a later one only by chance";
    Manager().PurchaseSkin(*rows->GetDataRow(10));
    EXPECT_EQ(draws, (std::vector<int>{4, 100, 4})) << "a three-star item always speaks";
    // Random is static and the lambda holds the local draws by reference, so it must be taken out
    // before the test returns.
    WardrobeManager::Random = nullptr;
    // The count is 3 because the silent second purchase is counted as well.
    EXPECT_EQ(nlohmann::json::parse(Settings().GetString("WardrobeProxy", "{}"))["skinBuyCount"]["2003"], 3);
}

TEST_F(WardrobeManagerTest, TheBubbleLineFollowsItsWeights) {
    // Weights 1, 1 and 2 over the draws 0 to 3; all zero always gives the third line.
    const int lines[] = {WardrobeManager::BubbleLine(0, 1, 1), WardrobeManager::BubbleLine(1, 1, 1),
                         WardrobeManager::BubbleLine(2, 1, 1), WardrobeManager::BubbleLine(3, 1, 1),
                         WardrobeManager::BubbleLine(0, 0, 0)};
    EXPECT_EQ(std::vector<int>(std::begin(lines), std::end(lines)), (std::vector<int>{1, 2, 3, 3, 3}));
}

// Sets up the story side of the wardrobe: which story line unlocks which character, and how far
// the player has come.
class WardrobeRulesTest : public MakeoverTest {
  protected:
    void SetUp() override {
        Rows("CharacterDirSys",
             "|1|2003|1|t|0|i|1|1|2003\n|2|2001|1|t|0|i|2|2|2001\n|3|2003|1|t|0|i|3|1|0\n");
        MakeoverTest::SetUp();
        // The player's order of story lines: chapter n plays the n-th entry. It is set after the
        // base SetUp because the model belongs to the started game.
        Model().StoryLineConfig = {1, 2, 3, 4, 5, 6, 7};
    }
    // The rules read the chapter from the user model and the level from the preferences, so a test
    // has to set both places.
    void At(int chapter, int level) {
        Model().ChapterID = chapter;
        Engine::Preferences::SetInt(ILevelProgress::kNextLevel, level);
    }
};

TEST_F(WardrobeRulesTest, TheWardrobeOpensAtTheSixthChapterAndLevel46) {
    // The middle cases miss one condition each. The last shows that being further on in both
    // numbers does not open the wardrobe either.
    const struct {
        int chapter, level;
        bool active;
    } cases[] = {{6, 46, true}, {5, 46, false}, {6, 45, false}, {9, 99, false}};
    for (const auto& c : cases) {
        At(c.chapter, c.level);
        EXPECT_EQ(WardrobeNewPlayerManager::IsWardrobeActive(), c.active) << c.chapter << " " << c.level;
    }
}

TEST_F(WardrobeRulesTest, TheTrialIsOfferedOnceWithItsMoney) {
    At(6, 46);
    EXPECT_TRUE(WardrobeNewPlayerManager::Instance().TryShowWardrobeTrial());
    EXPECT_EQ(Model().MoneyCount, 500);
    EXPECT_FALSE(WardrobeNewPlayerManager::Instance().TryShowWardrobeTrial());
    Restart();
    // Progress is set again after the restart, so that the refusal comes from the stored flag and
    // not from a wardrobe that is closed.
    At(6, 46);
    EXPECT_FALSE(WardrobeNewPlayerManager::Instance().TryShowWardrobeTrial()) << "once per install";
    EXPECT_EQ(Model().MoneyCount, 500);
}

// The offer's flag and its money are one write: while the trial is being given nothing of it is on
// disk yet, so a kill then keeps neither; afterwards (a kill later) both are there.
TEST_F(WardrobeRulesTest, TheTrialsFlagAndItsMoneyReachTheDiskInOneWrite) {
    At(6, 46);
    // Empty until the listener runs, which keeps "the event never came" apart from "the flag was
    // not on disk".
    std::optional<bool> flagOnDiskMidway;
    EventManager::Instance().AddEventListener(
        Constant::Event::UserDataMoneyChangeNotify, EventDelegate(this, "trial", [&](const EventArgs&) {
            // A second store on the same database sees what has been written, not what the running
            // game still holds in memory. A missing record parses to null and a missing member
            // counts as true, so both mean that the offer is not yet stored.
            Framework::SettingStore disk;
            ASSERT_TRUE(disk.Open(Engine::Preferences::Database()));
            const nlohmann::json one = nlohmann::json::parse(disk.GetString("WardrobeOneProxy", "null"));
            flagOnDiskMidway = one.is_object() && !one.value("IsFirstShowWardrobeTrail", true);
        }));
    ASSERT_TRUE(WardrobeNewPlayerManager::Instance().TryShowWardrobeTrial());
    // Without this check a money change that sent no event would leave the test proving nothing.
    ASSERT_TRUE(flagOnDiskMidway.has_value());
    EXPECT_FALSE(*flagOnDiskMidway) << "the flag was written before its money";
    KillAndRestart();
    EXPECT_EQ(Model().MoneyCount, 500);
    EXPECT_FALSE(ProxyManager::WardrobeOneProxy()->Model().IsFirstShowWardrobeTrail);
}

TEST_F(WardrobeRulesTest, TheTrialWaitsForAGuideThatHasNotStarted) {
    At(6, 46);
    WardrobeOneProxy& one = *ProxyManager::WardrobeOneProxy();
    // A step other than 0 holds the offer back, and so does a finished guide whose step is 0
    // again. The two are checked one at a time because either is enough.
    one.SetGuideStep(10000000);
    EXPECT_FALSE(WardrobeNewPlayerManager::Instance().TryShowWardrobeTrial());
    one.SetGuideStep(0);
    one.GuideFinish();
    EXPECT_FALSE(WardrobeNewPlayerManager::Instance().TryShowWardrobeTrial());
    // A refusal must not use the offer up: no money is given and the flag still allows a later
    // try.
    EXPECT_EQ(Model().MoneyCount, 0);
    EXPECT_TRUE(one.Model().IsFirstShowWardrobeTrail);
}

TEST_F(WardrobeRulesTest, APlayerBeforeTheFirstChapterIsNew) {
    At(0, 1);
    WardrobeNewPlayerManager::Instance().CheckIsNewPlayer();
    EXPECT_EQ(Engine::Preferences::GetInt(WardrobeNewPlayerManager::kHavsCheckedNewPlayer), 1);
    EXPECT_TRUE(ProxyManager::WardrobeOneProxy()->Model().IsNewPlayer);
    // By chapter 3 the player has passed chapter 1, which unlocks 2003, so a fresh decision would
    // say "not new". The stored 1 keeps the first answer.
    At(3, 1);
    WardrobeNewPlayerManager::Instance().CheckIsNewPlayer();
    EXPECT_TRUE(ProxyManager::WardrobeOneProxy()->Model().IsNewPlayer) << "decided once";
}

TEST_F(WardrobeRulesTest, ChaptersReachedUnlockTheirCharacters) {
    At(2, 1);
    // At chapter 2 just chapter 1 counts as passed, which gives 2003. The second call includes the
    // current chapter, adds 2001 and does not list 2003 twice.
    WardrobeNewPlayerManager::Instance().UnlockCharactersOfPassedChapters();
    EXPECT_EQ(ProxyManager::WardrobeProxy()->Model().unlockCharactersList, (std::vector<int32_t>{2003}));
    WardrobeNewPlayerManager::Instance().UnlockCharactersUpToCurrentChapter();
    EXPECT_EQ(ProxyManager::WardrobeProxy()->Model().unlockCharactersList,
              (std::vector<int32_t>{2003, 2001}));
    WardrobeNewPlayerManager::Instance().CheckIsNewPlayer();
    EXPECT_FALSE(ProxyManager::WardrobeOneProxy()->Model().IsNewPlayer) << "chapter 1 unlocks a character";
    EXPECT_EQ(Engine::Preferences::GetInt(WardrobeNewPlayerManager::kHavsCheckedNewPlayer), 1);
    EXPECT_FALSE(Engine::Preferences::HasKey(WardrobeNewPlayerManager::kClearOldUserNotInExp1Data))
        << "the reference group never clears";
}

TEST_F(WardrobeRulesTest, TheExperimentGroupClearsOldUnlocksOnlyWhenNoPassedChapterUnlocks) {
    // The switches are static and outlast this test, so the last line puts the reference group
    // back.
    ABExperimentManager::SetWardrobeSwitches(true, ABExperimentGroup::Exp_1);
    WardrobeProxy& wardrobe = *ProxyManager::WardrobeProxy();
    wardrobe.Model().unlockCharactersList = {2003, 2001};
    At(6, 46);
    WardrobeNewPlayerManager::Instance().CheckIsNewPlayer();
    EXPECT_EQ(wardrobe.Model().unlockCharactersList.size(), 2u) << "passed chapters 1 and 2 unlock";
    EXPECT_FALSE(Engine::Preferences::HasKey(WardrobeNewPlayerManager::kClearOldUserNotInExp1Data))
        << "asked again at the next start";

    Model().StoryLineConfig = {3, 4, 5, 7, 8, 6};
    WardrobeNewPlayerManager::Instance().CheckIsNewPlayer();
    EXPECT_TRUE(wardrobe.Model().unlockCharactersList.empty());
    EXPECT_EQ(Engine::Preferences::GetInt(WardrobeNewPlayerManager::kClearOldUserNotInExp1Data), 1);
    // The list is filled again under the same conditions. That it stays shows the key, and not the
    // story lines, stopping a second clearing.
    wardrobe.Model().unlockCharactersList = {2001};
    WardrobeNewPlayerManager::Instance().CheckIsNewPlayer();
    EXPECT_EQ(wardrobe.Model().unlockCharactersList, (std::vector<int32_t>{2001})) << "cleared once";
    ABExperimentManager::SetWardrobeSwitches(true, ABExperimentGroup::Ref);
}

}  // namespace
