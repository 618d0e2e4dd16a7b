/*
 * Drives the user proxy through its public calls and compares the player's model in memory, the
 * record saved in the settings and the events raised. Currency, guide, task, skin and character
 * calls change the model and save it; Restart then loads that record again. A login takes a longer
 * path: the server's response is checked, applied to the model, the characters and the level,
 * written as one whole and announced through the coin and diamond events. Characters are shared
 * records, so a test that compares states before and after takes a deep copy first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "foundations/io/CommandMessageLog.h"
#include "foundations/io/LogSecretFilter.h"
#include "player/model/UserLoginResponse.h"
#include "player/proxy/UserProxy.h"
#include "support/PlayerTestFixture.h"
#include "tracking/FailedReportStore.h"
#include "tracking/ILevelProgress.h"

using namespace DrelkGame;
using Step = UserModel::NewPlayerGuideStep;
using Section = ChangeSectionType;

namespace {

class UserProxyTest : public PlayerTest {};

TEST_F(UserProxyTest, AFirstStartSavesTheNewPlayersRecord) {
    nlohmann::json saved = SavedUserRecord();
    EXPECT_EQ(saved["CoinCount"], 100);
    EXPECT_EQ(saved["LiveCount"], 5);
    EXPECT_EQ(saved["status"], 1);
    EXPECT_EQ(saved["DiamondCount"], 0);
    EXPECT_TRUE(saved["CharactersDic"].empty()) << "the upgrade itself does not save";
    // Any saving call would do here: the diamond is added for its save, and false keeps the event
    // quiet. The save carries character 1, which until now was in memory alone.
    User().AddDiamond(1, false);
    saved = SavedUserRecord();
    ASSERT_TRUE(saved["CharactersDic"].contains("1"));
    EXPECT_EQ(saved["CharactersDic"]["1"]["characID"], 1);
    EXPECT_EQ(saved["CharactersDic"]["1"]["hairSkinPath"], "");
}

// Touches many kinds of fields, then compares the reloaded model with a copy taken beforehand. The
// comparison goes by content, since the character records are new objects after the restart.
TEST_F(UserProxyTest, TheRecordReadsBackEqualAfterARestart) {
    UserModel& m = Model();
    User().AddCoin(250, false);
    User().AddLive(-2);
    User().SetChapterID(4);
    User().AddFinishTask(101);
    User().AddShownTask("102", 300);
    User().AddStoryLineHistory(3);
    User().AddStoryLineConfig(4);
    User().SetNewUserGuideStatus(static_cast<Step>(1006));
    User().SaveUserId("u-1", "guest");
    User().AddIAPLockID(7001);
    User().SetSkinPath(2, Section::ChangeSectionTypeMakeUp, 0, "hair/long");
    User().SwitchCharacter(2);
    User().AddSpecialSpineSkin("spine-a");
    // Chapter 4 gets a clone, so its character is a record apart from number 2 in the dictionary
    // and later changes to one do not show in the other.
    User().AddCharacterInChapter(4, std::make_shared<CharacterModel>(User().GetCharacter(2)->Clone()));
    User().SetSceneStatus(UserModel::Status::DressUp);
    // A plain copy would go on sharing the character records with the live model, so the state is
    // detached before the restart.
    const UserModel before = m.DeepCopy();

    Restart();
    EXPECT_EQ(Model(), before);
    // The skin was added after SwitchCharacter(2) and without naming a character, so it belongs to
    // the current one.
    EXPECT_EQ(Model().CurrentCharacter->cacheSpecialSpineSkinList, std::vector<std::string>{"spine-a"});
    // The saved form holds copies: after the restart the current character is a record of its own
    // until SwitchCharacter makes it the dictionary's record again.
    EXPECT_NE(Model().CurrentCharacter, Model().CharactersDic.at("2"));
    // With two separate records, a change to the current character does not reach the dictionary.
    // SwitchCharacter(2) joins them again, and from then on both names lead to one object.
    Model().CurrentCharacter->hatSkin = "hat";
    EXPECT_EQ(Model().CharactersDic.at("2")->hatSkin, "");
    User().SwitchCharacter(2);
    EXPECT_EQ(Model().CurrentCharacter, Model().CharactersDic.at("2"));
}

// Runs one currency change per row and checks the same field in memory, in the saved record and at
// the moment the event is raised.
TEST_F(UserProxyTest, CurrenciesClampAtZeroSaveThenRaiseTheirEvent) {
    struct Case {
        const char* name;
        std::function<void(UserProxy&)> op;
        std::function<int32_t(const UserModel&)> field;
        int32_t expected;
        int eventId;         // 0: none
        // The log holds the amount asked for, not the amount applied: taking 150 from 100 coins
        // ends at 0, yet the entry says -150.
        const char* logged;  // nullptr: no log entry
    };
    using E = Constant::Event;
    // Rows run in order on one saved record, so a balance left by one row is the start of the next
    // row that uses it. A false flag silences the event but not the coin log, as the last row
    // shows.
    const std::vector<Case> cases = {
        {"coins below zero", [](UserProxy& u) { u.AddCoin(-150, true); },
         [](const UserModel& m) { return m.CoinCount; }, 0, E::UserDataCoinChangeNotify, "金币变化：-150"},
        {"diamonds quietly", [](UserProxy& u) { u.AddDiamond(5, false); },
         [](const UserModel& m) { return m.DiamondCount; }, 5, 0, nullptr},
        {"silver coins", [](UserProxy& u) { u.AddSliverCoin(7, true); },
         [](const UserModel& m) { return m.SliverCoinCount; }, 7, E::UserDataSliverChangeNotify,
         "金币变化：7"},
        {"crystals", [](UserProxy& u) { u.AddCrystal(3, true); },
         [](const UserModel& m) { return m.CrystalCount; }, 3, E::UserDataCrystalChangeNotify, "水晶变化：3"},
        {"cash below zero", [](UserProxy& u) { u.AddMoney(-1, true); },
         [](const UserModel& m) { return m.MoneyCount; }, 0, E::UserDataMoneyChangeNotify, nullptr},
        {"lives have no clamp", [](UserProxy& u) { u.AddLive(-6); },
         [](const UserModel& m) { return m.LiveCount; }, -1, E::UserDataLiveChangeNotify, nullptr},
        {"lives do not wrap up",
         [](UserProxy& u) {
             // The row before leaves -1 lives, so the start is set by hand: 5 + INT32_MAX does not
             // fit in 32 bits and has to stop at INT32_MAX.
             u.Model().LiveCount = 5;
             u.AddLive(INT32_MAX);
         },
         [](const UserModel& m) { return m.LiveCount; }, INT32_MAX, E::UserDataLiveChangeNotify, nullptr},
        {"lives do not wrap down",
         [](UserProxy& u) {
             // The same at the other end: -1 + INT32_MIN lies one below the range and has to stay
             // at INT32_MIN.
             u.Model().LiveCount = -1;
             u.AddLive(INT32_MIN);
         },
         [](const UserModel& m) { return m.LiveCount; }, INT32_MIN, E::UserDataLiveChangeNotify, nullptr},
        {"coins do not wrap", [](UserProxy& u) { u.AddCoin(INT32_MAX, false); },
         [](const UserModel& m) { return m.CoinCount; }, INT32_MAX, 0, "金币变化：2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Events and log entries from the restart or an earlier row would spoil the counts below,
        // so both are emptied just before the change.
        raised.clear();
        Engine::Preferences::DeleteKey(CommandMessageLog::kKey);
        // The handler sees the change already saved.
        int32_t savedAtEvent = -12345;
        if (c.eventId)
            EventManager::Instance().AddEventListener(
                c.eventId, EventDelegate(this, "saved", [&](const EventArgs& args) {
                    EXPECT_TRUE(args.empty());
                    // Reads the stored record from inside the handler. If the event came before
                    // the save, this would pick up the old balance.
                    savedAtEvent = c.field(SavedUserRecord().get<UserModel>());
                }));
        c.op(User());
        EXPECT_EQ(c.field(Model()), c.expected);
        EXPECT_EQ(c.field(SavedUserRecord().get<UserModel>()), c.expected);
        // The row's own event must come exactly once and the other watched ones not at all; with
        // an eventId of 0 none may come.
        for (int id : kWatched) EXPECT_EQ(Raised(id), id == c.eventId ? 1 : 0) << "event " << id;
        if (c.eventId) {
            EXPECT_EQ(savedAtEvent, c.expected);
        }
        const std::string log = Engine::Preferences::GetString(CommandMessageLog::kKey, "");
        if (c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        } else {
            EXPECT_EQ(log, "");
        }
    }
}

// The record once kept one set of skin paths for the player. Loading moves them into character 1
// if at least one of the fourteen is empty, and leaves the dictionary empty if all are set.
TEST_F(UserProxyTest, LegacySkinPathsMoveIntoCharacterOneOnlyWhenOneIsMissing) {
    for (bool allSet : {true, false}) {
        SCOPED_TRACE(allSet ? "all fourteen set" : "one missing");
        UserModel legacy;
        for (std::string* p :
             {&legacy.hairSkinPath, &legacy.blushSkinPath, &legacy.lipstickSkinPath, &legacy.eyebrowSkinPath,
              &legacy.eyeShadowSkinPath, &legacy.clothSkinPath, &legacy.pantsSkinPath, &legacy.shoesSkinPath,
              &legacy.bagSkin, &legacy.dressSkin, &legacy.earringSkin, &legacy.necklaceSkin,
              &legacy.braceletSkin, &legacy.faceSkin})
            *p = "old";
        if (!allSet) legacy.bagSkin.clear();
        legacy.hasShaveLegHair = true;
        // Puts the old form under the proxy's own key and saves it before the restart, because the
        // move happens while the record is loaded.
        Settings().SetObject("UserProxy", legacy);
        ASSERT_TRUE(Settings().Save());
        Restart();
        if (allSet) {
            EXPECT_TRUE(Model().CharactersDic.empty());
        } else {
            ASSERT_EQ(Model().CharactersDic.count("1"), 1u);
            const CharacterModel& first = *Model().CharactersDic.at("1");
            EXPECT_EQ(first.characID, 1);
            EXPECT_EQ(first.hairSkinPath, "old");
            // The gap is copied as it is: the empty path that set off the move stays empty in
            // character 1, beside the thirteen that were filled.
            EXPECT_EQ(first.bagSkin, "");
            EXPECT_TRUE(first.hasShaveLegHair);
        }
    }
}

// One number holds several guide groups, each in its own decimal digits. cur and next mark where a
// group begins and ends, and the checks look at that group alone.
TEST_F(UserProxyTest, GuideGroupsAdvanceOneStepAtATime) {
    struct Check {
        int32_t status, value, cur, next;
        bool exact, atLeast;
    };
    // The results fit (value % next) / cur compared with the same sum for status. 30006 % 100 is
    // 6, so it matches step 6; 7 is past 6, so just the second check holds. 1006 % 10000 / 1000 is
    // 1, which matches 1000 but falls short of 2000.
    for (const Check& c : std::vector<Check>{{6, 6, 1, 100, true, true},
                                             {6, 106, 1, 100, true, true},
                                             {6, 30006, 1, 100, true, true},
                                             {6, 7, 1, 100, false, true},
                                             {1000, 1006, 1000, 10000, true, true},
                                             {2000, 1006, 1000, 10000, false, false}}) {
        SCOPED_TRACE(c.value);
        User().SetNewUserGuideStatus(static_cast<Step>(c.value));
        EXPECT_EQ(User().CheckNewUserGuideStatus(static_cast<Step>(c.status), static_cast<Step>(c.cur),
                                                 static_cast<Step>(c.next)),
                  c.exact);
        EXPECT_EQ(User().CheckNewUserGuideStatusAtLeast(static_cast<Step>(c.status), static_cast<Step>(c.cur),
                                                        static_cast<Step>(c.next)),
                  c.atLeast);
    }
    // Completing the step lifts the thousands digit from 1 to 2 and keeps the 6 of the lowest
    // group, so 1006 becomes 2006.
    User().SetNewUserGuideStatus(static_cast<Step>(1006));
    User().CompleteNewUserGuide(Step::WinStreakStartGuideBox, Step::Dimen3, Step::Dimen4);
    EXPECT_EQ(static_cast<int>(Model().newUserGuideStatus), 2006);
    // Completing the same step again must not push the group on to 3.
    User().CompleteNewUserGuide(Step::WinStreakStartGuideBox, Step::Dimen3, Step::Dimen4);
    EXPECT_EQ(static_cast<int>(Model().newUserGuideStatus), 2006);
    EXPECT_EQ(SavedUserRecord()["newUserGuideStatus"], 2006);
}

// Follows task 5 through being shown and finished twice. The cost map is keyed by text and the
// finished list by number, so "5" and 5 have to meet.
TEST_F(UserProxyTest, TasksKeepTheFirstShownCostAndDropItWhenFinished) {
    User().AddShownTask("5", 300);
    // The first cost stays, so a later price of 900 does not replace the 300 the player was shown.
    User().AddShownTask("5", 900);
    EXPECT_EQ(Model().ShownTaskCost.at("5"), 300);
    User().AddFinishTask(5);
    // Being shown again after it was finished must leave no cost behind at the end, and the second
    // finish must not list 5 twice.
    User().AddShownTask("5", 400);
    User().AddFinishTask(5);
    EXPECT_EQ(Model().FinishTaskIDs, std::vector<int32_t>{5});
    EXPECT_TRUE(Model().ShownTaskCost.empty());
    EXPECT_TRUE(SavedUserRecord()["ShownTaskCost"].empty());
    // The event is raised even though the value passed is false.
    User().SetIsReachAllStroyEnd(false);
    EXPECT_EQ(Raised(Constant::Event::AllStoryReachEnd), 1);
}

// Builds a response with values unlike those of a new player, so that a field that was not applied
// shows up. Its characters come as a list with ids, while the model keeps them in a dictionary
// keyed by the id as text.
UserLoginResponse ServerResponse() {
    return nlohmann::json::parse(R"({
        "auth_token": "SECRET-TOKEN-42", "login_status": 1, "login_type": "social", "user_id": "acct-9",
        "user_info": {"diamond": 321, "coin": 654, "ChapterID": 3, "TaskListGroupID": 2,
                      "FinishTaskIDs": [11, 12], "newUserGuideStatus": 1006, "CurrentCharacterID": 2,
                      "status": 0, "IsReachAllStroyEnd": true, "ThreeMatchLevel": 37, "StoryLineID": 0,
                      "CharactersDic": [
                          {"id": 2, "characName": "Mina", "hairSkinPath": "hair/bob", "coatSkin": "coat/red",
                           "needRemoveUnderTakeType": [1, 2], "needRemoveUnderTakeMakeUpType": [7],
                           "RestaurantType": 3, "ResourcePath": "not/copied"}]}
    })")
        .get<UserLoginResponse>();
}

TEST_F(UserProxyTest, ALoginAppliesTheServersPlayerDataWhole) {
    // Gives the device a story line other than 0, so that keeping it can be told from taking the
    // server's 0.
    User().SetStoryLineId(8);
    raised.clear();
    User().SaveLoginData(ServerResponse());
    EXPECT_EQ(LogSecretFilter::Mask("cookie for SECRET-TOKEN-42 sent"), "cookie for *** sent")
        << "once known, the login token is masked in every log";
    LogSecretFilter::ClearSecrets();
    const UserModel& m = Model();
    EXPECT_EQ(m.loginUserID, "acct-9");
    EXPECT_EQ(m.loginType, "social");
    EXPECT_EQ(m.DiamondCount, 321);
    EXPECT_EQ(m.CoinCount, 654);
    EXPECT_EQ(m.ChapterID, 3);
    EXPECT_EQ(m.StoryLineID, 8) << "a story line of 0 keeps the local one";
    EXPECT_EQ(m.FinishTaskIDs, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(m.status, UserModel::Status::DressUp);
    EXPECT_TRUE(m.IsReachAllStroyEnd);
    // The response's ThreeMatchLevel is kept by the level progress, not by the user model.
    EXPECT_EQ(ILevelProgress::Level(), 37);
    const CharacterModel& mina = *m.CharactersDic.at("2");
    EXPECT_EQ(mina.hairSkinPath, "hair/bob");
    EXPECT_EQ(mina.coatSkin, "coat/red");
    // The server's needRemoveUnderTakeType lands in a field with another name, whereas the make-up
    // list keeps its own.
    EXPECT_EQ(mina.needRemoveUnderTakeDressType, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(mina.needRemoveUnderTakeMakeUpType, std::vector<int32_t>{7});
    // ResourcePath was filled in the response but is not taken over.
    EXPECT_EQ(mina.ResourcePath, "");
    // CurrentCharacterID 2 makes the current character the dictionary's own record, not a copy as
    // after a restart.
    EXPECT_EQ(m.CurrentCharacter, m.CharactersDic.at("2"));
    EXPECT_EQ(SavedUserRecord()["CoinCount"], 654);
    // Exactly these two events are recorded, coins before diamonds.
    EXPECT_EQ(order, (std::vector<int>{Constant::Event::UserDataCoinChangeNotify,
                                       Constant::Event::UserDataDiamondChangeNotify}));
    EXPECT_FALSE(FailedReportStore::HasRecord("login_load"));
}

// The story line rebuild saves on its way (as the real one does): a kill inside it must find the
// device's record on disk, not the server's coins beside the device's level.
TEST_F(UserProxyTest, AKillDuringTheLoginApplyKeepsTheWholeServerCopyOrNoneOfIt) {
    Engine::Preferences::SetInt(ILevelProgress::kNextLevel, 4);
    // A change of 0 is made just for the save that comes with it.
    User().AddCoin(0, false);  // the device's level and record on disk
    const int32_t deviceCoins = Model().CoinCount;
    nlohmann::json midway;
    // Stands in for the rebuild that runs in the middle of the apply. AddStoryLineHistory would
    // normally save at once, so the record read right after it shows whether that save was held
    // back.
    UserProxy::StoryLineRebuilder = [this, &midway](int32_t, int32_t) {
        User().AddStoryLineHistory(9);
        midway = SavedUserRecord();
    };
    User().SaveLoginData(ServerResponse());
    // The hook belongs to the class and holds a reference to the local midway, so it must be gone
    // before this test returns.
    UserProxy::StoryLineRebuilder = nullptr;
    EXPECT_EQ(midway["CoinCount"], deviceCoins) << "nothing of the apply is on disk before all of it";
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, 654);
    // The entry added inside the hook was held back, not lost: it reaches the disk with the rest
    // of the apply.
    EXPECT_EQ(Model().StroyLineHistroy.back(), 9);
    EXPECT_EQ(ILevelProgress::Level(), 37) << "the level came in the same write";
}

TEST_F(UserProxyTest, TheLoginTokenReachesNoLogAndNoTracker) {
    // Debug lines are let through so that the search below covers them too. The level is set for
    // the whole program, so it goes back to Info straight after the login.
    Engine::Log::SetMinLevel(Engine::LogLevel::Debug);
    User().SaveLoginData(ServerResponse());
    Engine::Log::SetMinLevel(Engine::LogLevel::Info);
    for (const std::string& line : allLogs)
        EXPECT_EQ(line.find("SECRET-TOKEN-42"), std::string::npos) << line;
    for (const auto& [name, props] : analytics->events)
        EXPECT_EQ(props.dump().find("SECRET-TOKEN-42"), std::string::npos) << name;
    // Turning the response back into JSON leaves the token out, so dumping the whole object does
    // not reveal it.
    EXPECT_EQ(nlohmann::json(ServerResponse()).dump().find("SECRET-TOKEN-42"), std::string::npos);
}

TEST_F(UserProxyTest, UnusableLoginDataChangesNothingAndIsReportedOnce) {
    UserLoginResponse response = ServerResponse();
    // One negative amount is enough to refuse the whole response, though the rest is the same data
    // that the login test applies.
    response.user_info->coin = -5;
    const UserModel before = Model().DeepCopy();
    const nlohmann::json savedBefore = SavedUserRecord();
    raised.clear();
    User().SaveLoginData(response);
    EXPECT_EQ(Model(), before);
    EXPECT_EQ(SavedUserRecord(), savedBefore);
    EXPECT_EQ(CountLogs("is not applied"), 1);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(FailedReportStore::HasRecord("login_load"));
    // The failure is first kept in the store and sent later; 3.2 seconds are enough for that to
    // happen.
    Seconds(3.2);
    EXPECT_FALSE(FailedReportStore::HasRecord("login_load")) << "the failed sync is reported and cleared";
}

// Without user_info there is nothing to apply: the account is known in memory, the saved record
// keeps its empty loginUserID, and the two currency events are still raised.
TEST_F(UserProxyTest, ALoginWithoutPlayerDataSavesNothing) {
    UserLoginResponse response;
    response.user_id = "acct-2";
    response.login_type = "platform";
    User().SaveLoginData(response);
    EXPECT_EQ(Model().loginUserID, "acct-2");
    EXPECT_TRUE(User().IsLoginUser());
    EXPECT_EQ(SavedUserRecord()["loginUserID"], "");
    EXPECT_EQ(order, (std::vector<int>{Constant::Event::UserDataCoinChangeNotify,
                                       Constant::Event::UserDataDiamondChangeNotify}));
    User().ClearLoginData();
    EXPECT_FALSE(User().IsLoginUser());
}

TEST_F(UserProxyTest, TheActiveDayCountsCalendarDaysAndSurvivesADamagedDate) {
    // 2026-01-01 00:00 UTC; noon keeps the test clear of local midnights in any zone.
    clock->Advance(12 * 3600.0);
    // Asking twice on one day must not count it twice.
    EXPECT_EQ(User().GetActiveDay(), 1);
    EXPECT_EQ(User().GetActiveDay(), 1);
    clock->Advance(24 * 3600.0);
    EXPECT_EQ(User().GetActiveDay(), 2);
    // Overwrites the stored date behind the proxy's back. The next call finds no date in it, warns
    // once and starts again at day 1.
    Settings().SetString(UserProxy::kUserActiveDayDate, "not a date");
    EXPECT_EQ(User().GetActiveDay(), 1);
    EXPECT_EQ(CountLogs("holds no date"), 1);
    clock->Advance(24 * 3600.0);
    EXPECT_EQ(User().GetActiveDay(), 2) << "the damaged date was replaced by today";
}

// Section and slot together choose the field. Some slots can be written but not read, some exist
// for one character alone, and an unknown slot reads as an empty path.
TEST_F(UserProxyTest, SkinSlotsWriteAndReadTheirFields) {
    struct Case {
        int32_t character;
        Section section;
        int32_t writeSlot;
        int32_t readSlot;
        std::string expected;  // read back through readSlot
    };
    using S = Section;
    // In the row for character 1 the path goes in through slot 7 and comes out through slot 52, so
    // both lead to the same field; character 3 has nothing at slot 7.
    for (const Case& c :
         std::vector<Case>{{2, S::ChangeSectionTypeMakeUp, 14, 0, "path"},  // a hair tool stores the hair
                           {2, S::ChangeSectionTypeMakeUp, 14, 14, ""},     // but is not a read slot
                           {3, S::ChangeSectionTypeMakeUp, 7, 7, ""},       // face only for the first heroine
                           {1, S::ChangeSectionTypeMakeUp, 7, 52, "path"},
                           {4, S::ChangeSectionTypeDressUp, 36, 36, "path"},  // mask
                           {4, S::ChangeSectionTypeDressUp, 6, 6, ""},        // no such slot
                           {5, S::ChangeSectionTypeRoom, 1, 1, "path"},
                           {5, S::ChangeSectionTypeFurniture, 6, 6, "path"},
                           {5, S::ChangeSectionTypeFurniture, 7, 7, ""}}) {
        SCOPED_TRACE(std::to_string(c.character) + "/" + std::to_string(static_cast<int>(c.section)) + "/" +
                     std::to_string(c.writeSlot));
        // Characters 2, 4 and 5 come up in several rows, so the record is cleared first to keep an
        // older path from passing for this row's.
        User().ClearSkinData(c.character);
        User().SetSkinPath(c.character, c.section, c.writeSlot, "path");
        EXPECT_EQ(User().GetSkinPath(c.character, c.section, c.readSlot), c.expected);
    }
    // Slot 13 stores no path: it sets the shaved-legs flag, and the text passed is ignored.
    User().SetSkinPath(1, S::ChangeSectionTypeMakeUp, 13, "ignored");
    EXPECT_TRUE(Model().CharactersDic.at("1")->hasShaveLegHair);
    EXPECT_EQ(SavedUserRecord()["CharactersDic"]["1"]["hasShaveLegHair"], true);
    // Reading a character that has no record makes and saves one.
    EXPECT_EQ(User().GetSkinPath(9, S::ChangeSectionTypeDressUp, 0), "");
    EXPECT_TRUE(SavedUserRecord()["CharactersDic"].contains("9"));
}

// Holds on to the shared record of character 6, so what the proxy does to that character can be
// read from it directly.
TEST_F(UserProxyTest, TheCurrentCharactersDinnerAndClearing) {
    CharacterRef dinner = User().GetCharacter(6);
    dinner->backgroundName = "bg_dinner2";
    dinner->hasShaveLegHair = true;
    // Making the character current turns its old background name into dinner settings: bg_dinner2
    // ends as RestaurantType 3 with the scene below, and the name is emptied.
    User().SwitchCharacter(6);
    EXPECT_EQ(dinner->RestaurantType, 3);
    EXPECT_EQ(dinner->DinnerScenesSkin, "scenes/scenes2-3");
    EXPECT_EQ(dinner->backgroundName, "");

    // The dinner calls take no character id and act on the current one, hence the switch above.
    // Slot 2 is the rose; slot 5 is no slot, so writing it leaves the saved record as it was.
    User().SetDinnerSkinPath(2, "rose");
    const nlohmann::json savedBefore = SavedUserRecord();
    User().SetDinnerSkinPath(5, "nothing");
    EXPECT_EQ(SavedUserRecord(), savedBefore);
    EXPECT_EQ(User().GetDinnerSkinPath(5), "");

    User().SetSkinPath(6, Section::ChangeSectionTypeDressUp, 0, "shirt");
    User().SetEquipSkin(6, {"a"});
    User().SetChooseDressType(2);
    // Clearing takes the clothes, the equipped skins and the chosen dress type, but keeps the
    // dinner scene, the rose and the shaved-legs flag.
    User().ClearSkinData(6);
    EXPECT_EQ(dinner->clothSkinPath, "");
    EXPECT_TRUE(dinner->cacheEquipSkinList.empty());
    EXPECT_EQ(dinner->dressChooseType, 0);
    EXPECT_EQ(dinner->DinnerScenesSkin, "scenes/scenes2-3");
    EXPECT_EQ(dinner->DinnerRoseSkin, "rose");
    EXPECT_TRUE(dinner->hasShaveLegHair);
}

}  // namespace
