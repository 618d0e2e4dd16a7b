#pragma once
// The one writer of the player's record (UserModel), saved in the setting store under "UserProxy".
// Every operation that changes the record saves the whole record before it returns; currency and
// life events are raised after that save, with an empty argument array.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/model/ChangeSectionType.h"
#include "player/model/UserModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class DRCharacters;
struct UserLoginResponse;

class UserProxy : public BaseProxy {
  public:
    using NewPlayerGuideStep = UserModel::NewPlayerGuideStep;

    static constexpr const char* kUserActiveDayDate = "user_active_day_date";

    // Restores the stored record, or makes a new player's record and saves it at once; then
    // moves the legacy skin paths into character 1 when no character has a record yet.
    explicit UserProxy(const std::string& proxyName = std::string(), std::any data = std::any());

    UserModel& Model() { return ModelAs<UserModel>(); }

    void OnRegister() override {}
    bool Save() override;

    // Currencies: the count may be negative; the balance is clamped at 0 and never refused.
    void AddCoin(int32_t count, bool notify);
    void AddSliverCoin(int32_t count, bool notify);  // design name
    void AddCrystal(int32_t count, bool notify);
    void AddDiamond(int32_t count, bool notify);
    void AddMoney(int32_t count, bool notify);
    // Lives: no clamp, always raises UserDataLiveChangeNotify.
    void AddLive(int32_t count);
    void SetReadyToMinusLive(bool readyTo);

    // Chapter, tasks and story line.
    void SetChapterID(int32_t id);
    void SetTaskListGroupID(int32_t id);
    void ResetGroupID();
    void ResetChapterData();
    void AddFinishTask(int32_t id);
    // Pays for a task and records it as finished in one save, so a kill can take neither the coins
    // without the task nor the reverse. False (nothing changes) when the coins are short.
    bool PayForTask(int32_t taskId, int32_t price);
    // The first shown cost of a task wins.
    void AddShownTask(const std::string& id, int32_t cost);
    void RemoveShownTask(const std::string& id);
    void SetSceneStatus(UserModel::Status status);
    // Stores the flag, saves, and raises AllStoryReachEnd whatever the value.
    void SetIsReachAllStroyEnd(bool finish);  // design name
    void SetAddStepCount();
    void AddStoryLineHistory(int32_t storyPartID);
    void ReplaceStoryLineHistory(const std::vector<int32_t>& list);
    void AddStoryLineConfig(int32_t line);
    void ClearStoryLineConfig();
    void SetStoryLineId(int32_t id);
    // The place in the story part being read (the talk shown last); a place in another chapter
    // forgets the choices paid there. One save.
    void SetStoryPlace(int32_t chapterId, int32_t sceneIndex, const std::string& talkId);
    // Takes the coins of a paid choice and records the choice and the place with them, in one
    // save, so a kill right after charges nothing twice. False (nothing taken) when the player
    // has fewer coins.
    bool PayStoryChoice(int32_t cost, int32_t chapterId, int32_t sceneIndex, const std::string& talkId,
                        const std::string& choiceKey);
    // The same for a chat's paid reply, in diamonds.
    bool PayStoryReply(int32_t diamonds, int32_t chapterId, int32_t sceneIndex, const std::string& talkId,
                       const std::string& replyKey);
    void ClearStoryPlace();

    // Guide groups: the step of a group is (status mod next) div cur x cur.
    bool CheckNewUserGuideStatus(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,
                                 NewPlayerGuideStep nextDimen);
    bool CheckNewUserGuideStatusAtLeast(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,
                                        NewPlayerGuideStep nextDimen);
    // Advances the group by one step when it is exactly at `status`; saves either way.
    void CompleteNewUserGuide(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,
                              NewPlayerGuideStep nextDimen);
    void SetNewUserGuideStatus(NewPlayerGuideStep status);

    // Account login.
    void SaveUserId(const std::string& userId, const std::string& loginType);
    void ClearLoginData();
    bool IsLoginUser();
    // Applies the player data of a login response: the whole of it or, on an error, none of it
    // (false then).
    bool SaveLoginData(const UserLoginResponse& response);
    // Saves the record and the pending preferences in one transaction.
    bool SaveWithPreferences();
    // Rebuilds the story line once login data is applied (the new chapter, the received story
    // line id); the story area registers it at start-up.
    static inline std::function<void(int32_t chapterId, int32_t storyLineId)> StoryLineRebuilder;

    // The player's day number, 1 on the day of the first call.
    int GetActiveDay();

    // Purchase-locked task skins.
    void AddIAPLockID(int32_t id);
    void RemoveIAPLockID(int32_t id);

    // Character records.
    CharacterRef GetCharacter(int32_t ID);
    void SetCharacter(int32_t ID, CharacterRef model);
    void SwitchCharacter(int32_t Id);
    const DRCharacters* GetCurrentDRCharacter();
    void AddCharacterInChapter(int32_t chapterID, CharacterRef model);
    // None when the chapter has no record.
    CharacterRef GetCharacterModelInChapter(int32_t chapterID);

    // Skin paths by section and slot.
    void SetSkinPath(int32_t characterID, ChangeSectionType type, int32_t skinType,
                     const std::string& skinPath);
    std::string GetSkinPath(int32_t CharacterID, ChangeSectionType type, int32_t skinType,
                            const CharacterModel* characterModel = nullptr);
    void SetNeedToRemoveSkin(int32_t charactID, const std::vector<std::string>& extraSkinList);
    void SetEquipSkin(int32_t charactID, const std::vector<std::string>& epuipSkin);
    void SetIsInMasking(int32_t characID, bool isInMasking);

    // The current character.
    void SetDinnerSkinPath(int32_t processType, const std::string& skinPath);
    std::string GetDinnerSkinPath(int32_t processType);
    void SetRestaurantType(int32_t type);
    void SetBackgroundName(const std::string& name);
    void SetPumpkinSkinPath(PumkinProcessType processType, const std::string& skinPath);
    void SetPumkinShapeType(int32_t type);  // design name
    void SetChooseDressType(int32_t type);
    void SetDyeDressType(int32_t type);
    void SetFabricType(int32_t type);
    void AddSpecialSpineSkin(const std::string& skin);
    void RemoveSpecialSpineSkin(const std::string& skin);
    void AddSpecialClickSpineSkin(const std::string& skin);
    void RemoveSpecialClickSpineSkin(const std::string& skin);
    void AddNeedToRemoveUnderTakeType(int32_t type);
    void AddNeedToRemoveUnderTakeMakeUpType(int32_t type);

    // Clearing skins of a character.
    void ClearSkinData(int32_t chararcID);
    void ClearEquipmentSkinData(int32_t chararcID);
    void ClearFaceSkinData(int32_t chararcID);
    void ClearRivurovExtraSkin(int32_t characterID);

    // The wardrobe calls it; nothing to do.
    void ResetModel(int32_t /*id*/) {}
    // Maps the story skins of the character the skin manager shows to wardrobe skins of `id`.
    void RelaceModel(int32_t id);  // design name
    // The same from a given source record.
    void RelaceModel(int32_t id, const CharacterModel& source);  // design name

  private:
    // Adds count to a clamped currency, saves, and raises the event when asked.
    void AddClamped(int32_t& field, int32_t count, bool notify, int eventId);
    static int32_t GuideStep(int32_t value, NewPlayerGuideStep currrentDimen, NewPlayerGuideStep nextDimen);
    // Moves the legacy paths of the first heroine into character 1.
    void UpgradeLegacyData();
    // The dinner scene of the current character's background (SwitchCharacter).
    void UpdateDinnerSkin();
    CharacterModel& Current();
};

}  // namespace DrelkGame
