// UserLoginEngine: the upload of the player's progress and what its answer asks.
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "net/AuthTokenStore.h"
#include "net/NetManager.h"
#include "net/UserLoginEngine.h"
#include "player/proxy/UserProxy.h"
#include "services/signin/SignedToken.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Both codes get the same treatment in OnUploadAnswered: the device signs out on its own side and
// keeps its progress.
constexpr int kNoSession = 1201;
constexpr int kSessionExpired = 1202;

// Copies one character field by field into the form the upload carries. A field added to
// CharacterModel reaches the server only once it is copied here too. Two names differ between the
// sides: characID becomes id, and needRemoveUnderTakeDressType becomes needRemoveUnderTakeType.
CharactersDicItem ItemOf(const CharacterModel& c) {
    CharactersDicItem i;
    i.id = c.characID;
    i.characName = c.characName;
    i.ResourcePath = c.ResourcePath;
    i.hairSkinPath = c.hairSkinPath;
    i.blushSkinPath = c.blushSkinPath;
    i.lipstickSkinPath = c.lipstickSkinPath;
    i.eyebrowSkinPath = c.eyebrowSkinPath;
    i.eyeShadowSkinPath = c.eyeShadowSkinPath;
    i.clothSkinPath = c.clothSkinPath;
    i.pantsSkinPath = c.pantsSkinPath;
    i.shoesSkinPath = c.shoesSkinPath;
    i.bagSkin = c.bagSkin;
    i.dressSkin = c.dressSkin;
    i.earringSkin = c.earringSkin;
    i.necklaceSkin = c.necklaceSkin;
    i.coatSkin = c.coatSkin;
    i.faceSkin = c.faceSkin;
    i.braceletSkin = c.braceletSkin;
    i.backgroundName = c.backgroundName;
    i.hasShaveLegHair = c.hasShaveLegHair;
    i.needRemoveExtraSkinList = c.needRemoveExtraSkinList;
    i.needRemoveUnderTakeType = c.needRemoveUnderTakeDressType;
    i.needRemoveUnderTakeMakeUpType = c.needRemoveUnderTakeMakeUpType;
    i.DinnerScenesSkin = c.DinnerScenesSkin;
    i.DinnerRoseSkin = c.DinnerRoseSkin;
    i.DinnerWineSkin = c.DinnerWineSkin;
    i.DinnerCandleSkin = c.DinnerCandleSkin;
    i.RestaurantType = c.RestaurantType;
    i.glassSkin = c.glassSkin;
    i.sockSkin = c.sockSkin;
    return i;
}

}  // namespace

// Creates the id on first use and saves it at once, so that later runs name the same device. A
// stored value that is not 32 characters long counts as absent and is replaced.
std::string UserLoginEngine::DeviceId() {
    std::string id = Engine::Preferences::GetString(kDeviceKey, "");
    if (id.size() == 32) return id;
    id = Services::SignedToken::NewNonce();
    Engine::Preferences::SetString(kDeviceKey, id);
    Engine::Preferences::Save();
    return id;
}

// Without a user proxy the result is a default snapshot, not the player's progress, which is why
// UploadLocalData checks for the proxy before it calls this.
LoginUserInfo UserLoginEngine::BuildLoginUserInfo() {
    LoginUserInfo info;
    auto user = ProxyManager::userProxy();
    if (!user) return info;
    const UserModel& m = user->Model();
    info.diamond = m.DiamondCount;
    info.coin = m.CoinCount;
    // Chapters are sent as 1 or more: a stored 0 goes out as 1, while 5 stays 5.
    info.ChapterID = m.ChapterID < 1 ? 1 : m.ChapterID;
    info.TaskListGroupID = m.TaskListGroupID;
    info.FinishTaskIDs = m.FinishTaskIDs;
    info.newUserGuideStatus = static_cast<int32_t>(m.newUserGuideStatus);
    // A missing current character is read as 0 and then raised to 1 like any other id below 1.
    const int32_t current = m.CurrentCharacter ? m.CurrentCharacter->characID : 0;
    info.CurrentCharacterID = current < 1 ? 1 : current;
    info.status = static_cast<int32_t>(m.status);
    info.IsReachAllStroyEnd = m.IsReachAllStroyEnd;
    info.ThreeMatchLevel = ILevelProgress::Level();
    std::vector<CharactersDicItem> characters;
    // The map may hold null records, and those are left out. The id sent comes from the record
    // itself, not from its map key.
    for (const auto& [id, record] : m.CharactersDic)
        if (record) characters.push_back(ItemOf(*record));
    info.CharactersDic = std::move(characters);
    info.StoryLineID = m.StoryLineID;
    return info;
}

void UserLoginEngine::UploadLocalData(const std::string& source) {
    auto user = ProxyManager::userProxy();
    if (!user) {
        GameEventTracker::TrackLoginStep("UploadLocalData_NullProxy", "", source);
        return;
    }
    if (!user->IsLoginUser()) {
        GameEventTracker::TrackLoginStep("UploadLocalData_NoLogin", "", source);
        return;
    }
    // One upload at a time, so that each names the revision the one before it made.
    if (m_UploadInFlight) {
        // Only the latest source is kept: three requests during one upload lead to one more
        // upload, not three. No progress is lost, because the snapshot is built when that upload
        // starts.
        m_QueuedUpload = source;
        return;
    }
    GameEventTracker::TrackLoginStep("UploadLocalData_BeforeRequest", "", source);
    // Set before the post, so that an answer arriving inside the call could still clear it; set
    // afterwards, it would then block later uploads.
    m_UploadInFlight = true;
    UploadUserInfoRequest request;
    request.user_info = BuildLoginUserInfo();
    // A device that has never synchronised names revision 0.
    request.revision = Engine::Preferences::GetInt(kRevisionKey, 0);
    request.device = DeviceId();
    NetManager::Post<UserLoginResponse>(
        kUploadPath, request.ToJson(), 0, 2.0f,
        [source](const NetResponse<UserLoginResponse>& response) {
            UserLoginEngine::Instance()->OnUploadAnswered(&response, source);
        },
        [source](const std::string& error) {
            Log::Info(Str("UserLoginEngine: the upload (", source, ") failed: ", error));
            UserLoginEngine::Instance()->OnUploadAnswered(nullptr, source);
        });
}

// Takes the answer in a fixed order: free the upload slot, store the new revision, deal with a
// refusal or a lost session, start the queued upload, and last run what waits in m_AfterUpload. A
// null response means the request itself failed; stored revision and session then stay as they
// are.
void UserLoginEngine::OnUploadAnswered(const NetResponse<UserLoginResponse>* response,
                                       const std::string& source) {
    m_UploadInFlight = false;
    auto user = ProxyManager::userProxy();
    if (response && response->IsSuccess()) {
        GameEventTracker::TrackLoginStep("UploadLocalData_Request_Success", "", source);
        // Stored before the queued upload starts below, so if this answer brings revision 8, the
        // next upload names 8. An answer without a positive revision leaves the stored one alone.
        if (response->data && response->data->revision > 0) {
            Engine::Preferences::SetInt(kRevisionKey, static_cast<int>(response->data->revision));
            Engine::Preferences::Save();
        }
    } else {
        GameEventTracker::TrackLoginStep("UploadLocalData_Request_Error", "", source);
    }
    // A logout waiting on this upload ends the session, so there is no choice left to offer:
    // the server keeps its copy and the phone its own.
    if (response && response->error_code == kStaleRevision && response->data && response->data->user_info &&
        user && user->IsLoginUser() && m_AfterUpload.empty()) {
        // Another device saved since: the device keeps its own progress and the player chooses.
        Log::Info(Str("UserLoginEngine: the server holds newer progress (revision ", response->data->revision,
                      "); the player chooses"));
        // The offer takes a login response, so the refusal's copy is completed with the account
        // id, login type and token that the device already holds.
        UserLoginResponse copy = *response->data;
        copy.user_id = user->Model().loginUserID;
        copy.login_type = user->Model().loginType;
        copy.auth_token = AuthTokenStore::Token();
        copy.login_status = 0;
        // Dropped so that no queued upload goes out before the player has chosen. This comes ahead
        // of the offer, so an upload queued by the offer itself would survive.
        m_QueuedUpload.reset();
        OfferServerCopy(copy, "StaleUpload_Keep", false);
    } else if (response && (response->error_code == kNoSession || response->error_code == kSessionExpired) &&
               user && user->IsLoginUser()) {
        Log::Warning("UserLoginEngine: the server no longer knows this session; signed out (progress kept)");
        AuthTokenStore::Clear();
        user->ClearLoginData();
        m_QueuedUpload.reset();
        // Sent after the token and the login data are cleared, so that listeners find the player
        // already signed out.
        EventManager::Instance().NotifyEvent(Constant::Event::UserLoginStatusChanged, {});
    }
    // The queue is emptied before the call because UploadLocalData may fill it again. If a new
    // upload starts, the waiting callbacks stay for its answer; if it declines, for instance
    // because the player is now signed out, they run below.
    if (m_QueuedUpload) {
        std::string next = *m_QueuedUpload;
        m_QueuedUpload.reset();
        UploadLocalData(next);
        if (m_UploadInFlight) return;
    }
    // Swapped out first, since a callback may call AfterUpload again and would otherwise grow the
    // vector during the loop.
    std::vector<std::function<void()>> after;
    after.swap(m_AfterUpload);
    for (auto& f : after) f();
}

// Runs next at once when no upload is running or queued, otherwise after the last of them is
// answered. It runs after a failed upload as well, so next must not assume that the server has the
// latest progress.
void UserLoginEngine::AfterUpload(std::function<void()> next) {
    if (!m_UploadInFlight && !m_QueuedUpload) {
        next();
        return;
    }
    m_AfterUpload.push_back(std::move(next));
}

}  // namespace DrelkGame
