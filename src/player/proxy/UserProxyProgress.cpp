// UserProxy: chapter, tasks, story line, guide groups, the account login and the active day.
#include <algorithm>
#include <exception>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "foundations/io/LogSecretFilter.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "framework/setting/SettingComponent.h"
#include "player/model/UserLoginResponse.h"
#include "player/proxy/UserProxy.h"
#include "player/util/BoundedCommandLog.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "tracking/FailedReportStore.h"
#include "tracking/ILevelProgress.h"
#include "tracking/PlayerEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// The one key under which SaveLoginData adds, looks up and removes its record, so the delayed
// check and the apply talk about the same entry.
constexpr const char* kLoginLoad = "login_load";

// A linear search; the callers use it to keep their id lists free of duplicates.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The record a received character becomes; fields the server does not send stay empty.
CharacterRef FromServer(const CharactersDicItem& item) {
    auto c = std::make_shared<CharacterModel>();
    c->characID = item.id;
    c->characName = item.characName;
    c->hairSkinPath = item.hairSkinPath;
    c->lipstickSkinPath = item.lipstickSkinPath;
    c->eyebrowSkinPath = item.eyebrowSkinPath;
    c->eyeShadowSkinPath = item.eyeShadowSkinPath;
    c->clothSkinPath = item.clothSkinPath;
    c->pantsSkinPath = item.pantsSkinPath;
    c->shoesSkinPath = item.shoesSkinPath;
    c->bagSkin = item.bagSkin;
    c->dressSkin = item.dressSkin;
    c->earringSkin = item.earringSkin;
    c->necklaceSkin = item.necklaceSkin;
    c->faceSkin = item.faceSkin;
    c->braceletSkin = item.braceletSkin;
    c->hasShaveLegHair = item.hasShaveLegHair;
    c->needRemoveExtraSkinList = item.needRemoveExtraSkinList;
    c->blushSkinPath = item.blushSkinPath;
    c->coatSkin = item.coatSkin;
    c->backgroundName = item.backgroundName;
    c->DinnerCandleSkin = item.DinnerCandleSkin;
    c->DinnerRoseSkin = item.DinnerRoseSkin;
    c->DinnerScenesSkin = item.DinnerScenesSkin;
    c->DinnerWineSkin = item.DinnerWineSkin;
    c->RestaurantType = item.RestaurantType;
    c->glassSkin = item.glassSkin;
    c->sockSkin = item.sockSkin;
    // The two sides name this field differently: the server's needRemoveUnderTakeType fills the
    // model's needRemoveUnderTakeDressType.
    c->needRemoveUnderTakeDressType = item.needRemoveUnderTakeType;
    c->needRemoveUnderTakeMakeUpType = item.needRemoveUnderTakeMakeUpType;
    return c;
}

// Why the player data cannot be taken as it is; empty when it can.
std::string Unusable(const LoginUserInfo& info) {
    // The first problem found is the one returned. A coin value of -5 with 10 diamonds gives
    // "negative balance (coin -5, diamond 10)"; zero balances pass.
    if (info.diamond < 0 || info.coin < 0)
        return Str("negative balance (coin ", info.coin, ", diamond ", info.diamond, ")");
    // SaveLoginData casts this number straight to UserModel::Status, so only 0 and 1 may get
    // through.
    if (info.status != 0 && info.status != 1) return Str("unknown home status ", info.status);
    if (info.ThreeMatchLevel < 0) return Str("negative match level ", info.ThreeMatchLevel);
    // The character list is optional, and a response without it passes. An id of 0 is accepted.
    if (info.CharactersDic)
        for (const CharactersDicItem& c : *info.CharactersDic)
            if (c.id < 0) return Str("negative character id ", c.id);
    return {};
}

}  // namespace

void UserProxy::SetChapterID(int32_t id) {
    Model().ChapterID = id;
    Save();
}

void UserProxy::SetTaskListGroupID(int32_t id) {
    Model().TaskListGroupID = id;
    Save();
}

void UserProxy::ResetGroupID() {
    Model().TaskListGroupID = 0;
    Save();
}

// Empties the per-chapter state but leaves ChapterID as it is; a caller that moves on sets the new
// chapter with SetChapterID.
void UserProxy::ResetChapterData() {
    UserModel& m = Model();
    m.FinishTaskIDs.clear();
    m.TaskListGroupID = 0;
    Current().cacheSpecialClickSpineSkinList.clear();
    Current().cacheSpecialSpineSkinList.clear();
    Save();
}

// Has no Save of its own: RemoveShownTask erases the task's shown cost and saves, which also
// covers the finished list.
void UserProxy::AddFinishTask(int32_t id) {
    std::vector<int32_t>& finished = Model().FinishTaskIDs;
    if (!Contains(finished, id)) finished.push_back(id);
    RemoveShownTask(std::to_string(id));
}

// Takes the coins, marks the task finished and drops its shown cost under a single Save, so the
// payment and its result are stored together. With 500 coins and a price of 300, 200 remain; with
// 200 coins it returns false and changes nothing.
bool UserProxy::PayForTask(int32_t taskId, int32_t price) {
    UserModel& m = Model();
    if (price > m.CoinCount) return false;
    // A price below zero takes nothing, so it cannot add coins.
    m.CoinCount -= std::max(price, 0);
    if (!Contains(m.FinishTaskIDs, taskId)) m.FinishTaskIDs.push_back(taskId);
    m.ShownTaskCost.erase(std::to_string(taskId));
    Save();
    BoundedCommandLog::AppendMessage("金币变化：" + std::to_string(-price));
    // Sent after the balance is changed and saved, so a listener that reads the model sees the new
    // amount.
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
    return true;
}

void UserProxy::AddShownTask(const std::string& id, int32_t cost) {
    // emplace keeps an entry that already exists, so the cost first recorded for a task stays
    // until RemoveShownTask erases it.
    Model().ShownTaskCost.emplace(id, cost);
    Save();
}

void UserProxy::RemoveShownTask(const std::string& id) {
    Model().ShownTaskCost.erase(id);
    Save();
}

void UserProxy::SetStoryPlace(int32_t chapterId, int32_t sceneIndex, const std::string& talkId) {
    UserModel& m = Model();
    // Paid choices belong to one chapter. Moving from scene 1 to scene 2 of chapter 3 keeps them;
    // going to chapter 4 drops them. The comparison has to come before the new chapter id is
    // stored.
    if (m.storyPlaceChapterId != chapterId) m.storyPaidChoices.clear();
    m.storyPlaceChapterId = chapterId;
    m.storyPlaceSceneIndex = sceneIndex;
    m.storyPlaceTalkId = talkId;
    Save();
}

// Charges coins for a story choice and records the place and the paid key in the same Save, so a
// restart finds the payment and the choice together. Returns false with nothing changed when the
// cost is negative or above the balance; a cost of 0 or one equal to the balance goes through.
bool UserProxy::PayStoryChoice(int32_t cost, int32_t chapterId, int32_t sceneIndex, const std::string& talkId,
                               const std::string& choiceKey) {
    UserModel& m = Model();
    if (cost < 0 || m.CoinCount < cost) return false;
    m.CoinCount -= cost;
    // Cleared before the push below, or the key just paid for would be lost with those of the
    // previous chapter.
    if (m.storyPlaceChapterId != chapterId) m.storyPaidChoices.clear();
    m.storyPlaceChapterId = chapterId;
    m.storyPlaceSceneIndex = sceneIndex;
    m.storyPlaceTalkId = talkId;
    m.storyPaidChoices.push_back(choiceKey);
    Save();
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
    BoundedCommandLog::AppendMessage("金币变化：" + std::to_string(-cost));
    return true;
}

// The diamond counterpart of PayStoryChoice, with the same checks and the same order. Both put
// their keys into storyPaidChoices, so a reply key and a choice key must differ for a reader to
// tell them apart.
bool UserProxy::PayStoryReply(int32_t diamonds, int32_t chapterId, int32_t sceneIndex,
                              const std::string& talkId, const std::string& replyKey) {
    UserModel& m = Model();
    if (diamonds < 0 || m.DiamondCount < diamonds) return false;
    m.DiamondCount -= diamonds;
    if (m.storyPlaceChapterId != chapterId) m.storyPaidChoices.clear();
    m.storyPlaceChapterId = chapterId;
    m.storyPlaceSceneIndex = sceneIndex;
    m.storyPlaceTalkId = talkId;
    m.storyPaidChoices.push_back(replyKey);
    Save();
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataDiamondChangeNotify, {});
    return true;
}

void UserProxy::ClearStoryPlace() {
    UserModel& m = Model();
    // With no chapter and no paid choices the place counts as already clear, and the write is
    // skipped.
    if (m.storyPlaceChapterId == 0 && m.storyPaidChoices.empty()) return;
    m.storyPlaceChapterId = 0;
    m.storyPlaceSceneIndex = 0;
    m.storyPlaceTalkId.clear();
    m.storyPaidChoices.clear();
    Save();
}

void UserProxy::SetSceneStatus(UserModel::Status status) {
    Model().status = status;
    Save();
}

void UserProxy::SetIsReachAllStroyEnd(bool finish) {
    Model().IsReachAllStroyEnd = finish;
    Save();
    // Sent for false as well as true, so a listener has to look at the flag and not take the event
    // alone as the end of the story.
    EventManager::Instance().NotifyEvent(Constant::Event::AllStoryReachEnd, {});
}

void UserProxy::SetAddStepCount() {
    ++Model().AddStepCount;
    Save();
}

void UserProxy::AddStoryLineHistory(int32_t storyPartID) {
    std::vector<int32_t>& history = Model().StroyLineHistroy;
    // A repeated part returns before Save; AddStoryLineConfig, by contrast, saves even when the
    // line is already listed.
    if (Contains(history, storyPartID)) return;
    history.push_back(storyPartID);
    Save();
}

void UserProxy::ReplaceStoryLineHistory(const std::vector<int32_t>& list) {
    // The list is taken as it comes, without the duplicate check that AddStoryLineHistory makes.
    Model().StroyLineHistroy = list;
    Save();
}

void UserProxy::AddStoryLineConfig(int32_t line) {
    std::vector<int32_t>& config = Model().StoryLineConfig;
    if (!Contains(config, line)) config.push_back(line);
    Save();
}

void UserProxy::ClearStoryLineConfig() {
    Model().StoryLineConfig.clear();
    Save();
}

void UserProxy::SetStoryLineId(int32_t id) {
    Model().StoryLineID = id;
    Save();
}

// Reads one digit group out of a number that packs several guides. The remainder by nextDimen cuts
// off the higher groups, and dividing and multiplying by currrentDimen clears the lower ones. For
// value 40230 with dimensions 100 and 10000: 40230 % 10000 = 230, 230 / 100 = 2, 2 * 100 = 200.
int32_t UserProxy::GuideStep(int32_t value, NewPlayerGuideStep currrentDimen, NewPlayerGuideStep nextDimen) {
    const int32_t cur = static_cast<int32_t>(currrentDimen);
    const int32_t next = static_cast<int32_t>(nextDimen);
    // Either dimension at zero would divide by zero; -1 matches no status of zero or above.
    if (cur <= 0 || next <= 0) return -1;
    return value % next / cur * cur;
}

bool UserProxy::CheckNewUserGuideStatus(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,
                                        NewPlayerGuideStep nextDimen) {
    return GuideStep(static_cast<int32_t>(Model().newUserGuideStatus), currrentDimen, nextDimen) ==
           static_cast<int32_t>(status);
}

// Compares within the one group, so progress in a higher group does not count: 40230 with
// dimensions 100 and 10000 is at least 200 but not at least 300.
bool UserProxy::CheckNewUserGuideStatusAtLeast(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,
                                               NewPlayerGuideStep nextDimen) {
    return GuideStep(static_cast<int32_t>(Model().newUserGuideStatus), currrentDimen, nextDimen) >=
           static_cast<int32_t>(status);
}

void UserProxy::CompleteNewUserGuide(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,
                                     NewPlayerGuideStep nextDimen) {
    // Moves the group on by one unit, and only from the given status, so completing the same step
    // twice advances once. With dimensions 100 and 10000 and status 200, 40230 becomes 40330; a
    // second call reads 300 and leaves it.
    if (CheckNewUserGuideStatus(status, currrentDimen, nextDimen))
        Model().newUserGuideStatus = static_cast<NewPlayerGuideStep>(
            static_cast<int32_t>(Model().newUserGuideStatus) + static_cast<int32_t>(currrentDimen));
    Save();
}

// Replaces the whole packed number, the groups of other guides included.
void UserProxy::SetNewUserGuideStatus(NewPlayerGuideStep status) {
    Model().newUserGuideStatus = status;
    Save();
}

void UserProxy::SaveUserId(const std::string& userId, const std::string& loginType) {
    Model().loginUserID = userId;
    Model().loginType = loginType;
    Save();
}

// Removes only the identity, after which IsLoginUser returns false; progress and balances stay in
// the record.
void UserProxy::ClearLoginData() {
    Model().loginUserID.clear();
    Model().loginType.clear();
    Save();
}

bool UserProxy::IsLoginUser() {
    return !Model().loginUserID.empty();
}

// Takes over a login response. Player data is checked first, then built in a copy, swapped into
// the model, and written together with the match level. Returns false only when Unusable rejects
// the data, in which case the live model is untouched and no balance events are sent.
bool UserProxy::SaveLoginData(const UserLoginResponse& response) {
    // The written form of the response carries no token (see UserLoginResponse); from now on no
    // log shows it either.
    LogSecretFilter::AddSecret(response.auth_token);
    PlayerEventTracker::TrackLoginStep("SaveLoginData_Before", nlohmann::json(response).dump());
    // Without player data only the identity is taken over, and the local progress stays as it is.
    if (!response.user_info) {
        Model().loginUserID = response.user_id;
        Model().loginType = response.login_type;
        PlayerEventTracker::TrackLoginLoadResult("3");
    } else {
        const LoginUserInfo& info = *response.user_info;
        // Marks the load as under way. The successful path removes the record at its end, and the
        // delayed check below treats a record that is still there as a failed load.
        FailedReportStore::AddRecord(kLoginLoad, "");
        // Still held after 3 s only when the sync below did not finish: reported once.
        CoroutineHelper::Instance()->DoActionDelay(3.0f, [] {
            if (!FailedReportStore::HasRecord(kLoginLoad)) return;
            PlayerEventTracker::TrackLoginLoadResult("1");
            FailedReportStore::RemoveRecord(kLoginLoad);
        });
        if (std::string why = Unusable(info); !why.empty()) {
            Log::Error(Str("UserProxy: the login data of user ", response.user_id, " is not applied: ", why));
            // Leaves the record in place on purpose of the delayed check, which then reports the
            // result "1".
            return false;
        }
        // Applied to a copy and committed whole. The copy shares character records with the
        // live record; received characters replace records, they never edit one.
        UserModel next = Model();
        next.loginUserID = response.user_id;
        next.loginType = response.login_type;
        next.DiamondCount = info.diamond;
        next.CoinCount = info.coin;
        next.ChapterID = info.ChapterID;
        // A story line of 0 keeps the local one, though the rebuilder below still receives the 0
        // as sent.
        if (info.StoryLineID != 0) next.StoryLineID = info.StoryLineID;
        next.TaskListGroupID = info.TaskListGroupID;
        // A missing list keeps the local finished tasks, while a list that is present but empty
        // replaces them with none.
        if (info.FinishTaskIDs) next.FinishTaskIDs = *info.FinishTaskIDs;
        next.newUserGuideStatus = static_cast<NewPlayerGuideStep>(info.newUserGuideStatus);
        // Unusable has already limited this to 0 or 1.
        next.status = static_cast<UserModel::Status>(info.status);
        next.IsReachAllStroyEnd = info.IsReachAllStroyEnd;
        if (info.CharactersDic) {
            // Received characters are merged by id: those the server does not mention stay, and of
            // two items with one id the later wins.
            for (const CharactersDicItem& item : *info.CharactersDic) {
                CharacterRef record = FromServer(item);
                next.CharactersDic[std::to_string(item.id)] = record;
                // The current character and its dictionary entry share one record, so a change
                // through either shows in both. When no item has the current id, the previous
                // current character stays.
                if (info.CurrentCharacterID == item.id) next.CurrentCharacter = record;
            }
        }
        // The story line rebuild saves on its way; held in one batch, nothing reaches the disk
        // before the level and the record below, so a kill keeps the whole apply or none of it.
        ProgressSave::Batch oneWrite;
        Model() = std::move(next);
        // Runs after the swap because the rebuild has to work on the new model, not the old one.
        if (StoryLineRebuilder) StoryLineRebuilder(Model().ChapterID, info.StoryLineID);
        // The level lives with the tile game's progress, which keeps it in this preference. The
        // record and the preferences go in one write, so a kill keeps both or neither.
        Engine::Preferences::SetInt(ILevelProgress::kNextLevel, info.ThreeMatchLevel);
        PlayerEventTracker::TrackLoginStep("SaveLoginData_After", nlohmann::json(Model()).dump());
        SaveWithPreferences();
        PlayerEventTracker::TrackLoginLoadResult("2");
        FailedReportStore::RemoveRecord(kLoginLoad);
        Log::Info(Str("UserProxy: the server's player data of user ", response.user_id, " is applied"));
    }
    // Both paths that return true end here, so the balance displays refresh even if the amounts
    // are the same.
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
    EventManager::Instance().NotifyEvent(Constant::Event::UserDataDiamondChangeNotify, {});
    return true;
}

// Puts the model into the setting store, then has the store write it together with the
// preferences. Without a store, or when it does not take the model, this falls back to the plain
// Save. A failed write does not roll the model back.
bool UserProxy::SaveWithPreferences() {
    Framework::SettingComponent* settings = Settings();
    if (!settings || !settings->SetObject(ProxyName(), Model())) return Save();
    if (settings->SaveWithPreferences()) return true;
    Log::Error("UserProxy: the record and the preferences could not be written; the change stays in memory");
    return false;
}

// Counts days from the stored first day, which is day 1. The first call stores that day, so the
// count begins when this is first asked.
int UserProxy::GetActiveDay() {
    Framework::SettingComponent* settings = Settings();
    if (!settings) return 1;
    const DateTime today = TimeUtility::GetTodayMidnight();
    const std::string stored = settings->GetString(kUserActiveDayDate, "");
    std::optional<DateTime> first = stored.empty() ? std::nullopt : DateTimeText::ParseJson(stored);
    if (!first) {
        // An unreadable date counts as today, never as the start of the calendar.
        if (!stored.empty())
            Log::Error(
                Str("UserProxy: \"", kUserActiveDayDate, "\" holds no date (", stored, "); today is day 1"));
        // Midnight is stored instead of the current time, so the day number changes at midnight
        // and not at the hour of the first call.
        settings->SetString(kUserActiveDayDate,
                            DateTimeText::ToJson(DateTime(today.Ticks(), DateTimeKind::Local)));
        return 1;
    }
    // Whole days are counted by integer division. A first day of 1 March at midnight and a present
    // of 3 March 10:00 give 2 full days, hence day 3. A clock set back before the first day gives
    // a negative count, which is raised to 0 and so yields day 1.
    const int64_t days = (DateTime::Now().Ticks() - first->Ticks()) / DateTime::TicksPerDay;
    return static_cast<int>(std::max<int64_t>(days, 0)) + 1;
}

}  // namespace DrelkGame
