#pragma once
// The player's saved record: currencies, lives, story and task progress, characters with their
// skins, the new-player guide status and the account login. Saved under "UserProxy" as one JSON
// object, one member per field named as the field; dictionaries keyed by the decimal id; enums as
// integers; characters as nested objects.
//
// Character records are shared: the makeover scenes edit the record UserProxy hands out in place,
// and CurrentCharacter is the CharactersDic record of its id once SwitchCharacter has run. The
// saved form holds copies only, so after a restore the two are separate records again.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "player/model/CharacterModel.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

using CharacterRef = std::shared_ptr<CharacterModel>;

struct UserModel {
    enum class Status : int32_t { DressUp = 0, Story = 1 };

    // Several tutorials packed into one integer: each owns a digit group whose unit is its
    // current dimension; its step is (status mod next) div cur x cur.
    enum class NewPlayerGuideStep : int32_t {
        // main guide (1, 100)
        TastBtnClick = 0,  // design name
        TaskItemClick = 1,
        MatchGameEntry1 = 2,
        MatchGameEntry2 = 3,
        TaskBtnClick2 = 4,
        TaskItemClick2 = 5,
        Completed = 6,
        WilleyOfficeTask1_1 = 7,  // design name
        WileyOfficeTaskItem1 = 8,
        WileyOfficeCompleted = 9,
        // board booster (100, 1000)
        BoardBoosterUnlockNotMeet = 0,
        BoardBoosterUnlock = 100,
        BoardBoosterUnlockCompleted = 200,
        // win streak (1000, 10000)
        WinStreakStartGuide = 0,
        WinStreakStartGuideBox = 1000,
        WinStreakStartGuideMoveBox = 2000,
        ConsecutiveSuccessStartCompleted = 3000,
        // season pass (10000, 100000)
        VelmoraSeasonStart = 0,
        VelmoraSeasonFirstReward = 10000,
        VelmoraSeasonBeatLevel = 20000,
        VelmoraSeasonClickVip = 30000,
        VelmoraSeasonCompleted = 40000,
        // daily task (100000, 1000000)
        DailyTaskGuide = 0,
        // thirty-day sign-in (1000000, 10000000)
        ThirtyDaySignFirstReward = 0,
        ThirtyDaySignClose = 1000000,
        ThirtyDaySignEntryGuide = 2000000,
        // wardrobe (10000000, 100000000)
        Wardro1 = 0,
        Wardro2 = 10000000,
        Wardro3 = 20000000,
        Wardro4 = 30000000,
        Wardro5 = 40000000,
        // tile collection (100000000, 1000000000)
        CollectTile = 100000000,
        // the group units
        Dimen1 = 1,
        Dimen2 = 100,
        Dimen3 = 1000,
        Dimen4 = 10000,
        Dimen5 = 100000,
        Dimen6 = 1000000,
        Dimen7 = 10000000,
        Dimen8 = 100000000,
        Dimen9 = 1000000000,
    };

    int32_t CoinCount = 0;        // design name
    int32_t SliverCoinCount = 0;  // design name
    int32_t CrystalCount = 0;     // design name
    int32_t DiamondCount = 0;     // design name
    int32_t MoneyCount = 0;       // design name
    // No clamp: rewards may lift it above the cap, callers may take it below 0.
    int32_t LiveCount = 0;  // design name
    // A tile level was started and a life is owed if it is lost or left.
    bool ReadyToMinusLive = false;       // design name
    int32_t ChapterID = 0;               // design name
    int32_t TaskListGroupID = 0;         // design name
    std::vector<int32_t> FinishTaskIDs;  // design name
    // Coin cost of a task as first shown, by task id.
    std::map<std::string, int32_t> ShownTaskCost;                        // design name
    std::map<std::string, CharacterRef> CharactersDic;                   // design name
    CharacterRef CurrentCharacter = std::make_shared<CharacterModel>();  // design name
    Status status = Status::DressUp;
    NewPlayerGuideStep newUserGuideStatus = NewPlayerGuideStep::TastBtnClick;
    bool IsReachAllStroyEnd = false;  // design name
    // Legacy paths of the first heroine from before characters had records; read only by the
    // upgrade at restore.
    std::string eyebrowSkinPath;
    std::string eyeShadowSkinPath;
    std::string hairSkinPath;
    std::string necklaceSkin;
    std::string earringSkin;
    std::string blushSkinPath;
    std::string lipstickSkinPath;
    std::string clothSkinPath;
    std::string pantsSkinPath;
    std::string shoesSkinPath;
    std::string bagSkin;
    std::string dressSkin;
    std::string faceSkin;
    std::string braceletSkin;
    bool hasShaveLegHair = false;
    // Empty when not signed in.
    std::string loginUserID;
    std::string loginType;
    // Task skin ids locked behind a purchase, no repeats, in the order locked.
    std::vector<int32_t> IAPLockTaskItemIDList;  // design name
    // The character as dressed at the end of a chapter, by chapter id.
    std::map<std::string, CharacterRef> CharacterModelList;  // design name
    // Story parts played, in order, no repeats.
    std::vector<int32_t> StroyLineHistroy;  // design name
    std::vector<int32_t> StoryLineConfig;   // design name
    int32_t StoryLineID = 0;                // design name
    int32_t AddStepCount = 0;               // design name
    // The place in the story part being read, saved with the coins a choice there cost (one
    // write), so a kill loses no paid choice and charges none twice: the chapter (0 for none),
    // the scene entry and the talk shown last, and the choices paid in the part.
    int32_t storyPlaceChapterId = 0;
    int32_t storyPlaceSceneIndex = 0;
    std::string storyPlaceTalkId;
    std::vector<std::string> storyPaidChoices;

    // The lives cap: 5 plus the extra lives of the player's active VIP levels. Not stored; read
    // afresh at every use.
    static int32_t MAX_LIVE_POINT();  // design name

    // Equal saved forms: character records are compared by content, not by identity.
    bool operator==(const UserModel& o) const;
    // The same record with character records of its own (the saved form's view of it).
    UserModel DeepCopy() const;

    // The fields that are plain values, in declaration order (characters are handled apart).
    template <class Self, class V>
    static void PlainFields(Self& m, V&& v);
};

template <class Self, class V>
void UserModel::PlainFields(Self& m, V&& v) {
    v("CoinCount", m.CoinCount);
    v("SliverCoinCount", m.SliverCoinCount);
    v("CrystalCount", m.CrystalCount);
    v("DiamondCount", m.DiamondCount);
    v("MoneyCount", m.MoneyCount);
    v("LiveCount", m.LiveCount);
    v("ReadyToMinusLive", m.ReadyToMinusLive);
    v("ChapterID", m.ChapterID);
    v("TaskListGroupID", m.TaskListGroupID);
    v("FinishTaskIDs", m.FinishTaskIDs);
    v("ShownTaskCost", m.ShownTaskCost);
    v("IsReachAllStroyEnd", m.IsReachAllStroyEnd);
    v("eyebrowSkinPath", m.eyebrowSkinPath);
    v("eyeShadowSkinPath", m.eyeShadowSkinPath);
    v("hairSkinPath", m.hairSkinPath);
    v("necklaceSkin", m.necklaceSkin);
    v("earringSkin", m.earringSkin);
    v("blushSkinPath", m.blushSkinPath);
    v("lipstickSkinPath", m.lipstickSkinPath);
    v("clothSkinPath", m.clothSkinPath);
    v("pantsSkinPath", m.pantsSkinPath);
    v("shoesSkinPath", m.shoesSkinPath);
    v("bagSkin", m.bagSkin);
    v("dressSkin", m.dressSkin);
    v("faceSkin", m.faceSkin);
    v("braceletSkin", m.braceletSkin);
    v("hasShaveLegHair", m.hasShaveLegHair);
    v("loginUserID", m.loginUserID);
    v("loginType", m.loginType);
    v("IAPLockTaskItemIDList", m.IAPLockTaskItemIDList);
    v("StroyLineHistroy", m.StroyLineHistroy);
    v("StoryLineConfig", m.StoryLineConfig);
    v("StoryLineID", m.StoryLineID);
    v("AddStepCount", m.AddStepCount);
    v("storyPlaceChapterId", m.storyPlaceChapterId);
    v("storyPlaceSceneIndex", m.storyPlaceSceneIndex);
    v("storyPlaceTalkId", m.storyPlaceTalkId);
    v("storyPaidChoices", m.storyPaidChoices);
}

void to_json(nlohmann::json& j, const UserModel& m);
void from_json(const nlohmann::json& j, UserModel& m);

}  // namespace DrelkGame
