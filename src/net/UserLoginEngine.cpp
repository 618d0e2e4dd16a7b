/*
 * Signs the player in through a provider or as a guest, trades the result for an account and a
 * session token at the server, and settles whose progress the phone keeps. DoLogin leads to
 * ServerLogin and then LoginAction, which takes the account at once or lets the player choose
 * through OfferServerCopy. Logout starts an upload, waits for it and then shares PostSignOut with
 * Unsubscribe. The callbacks hold no pointer to the engine but look the instance up when they run,
 * since it can be replaced while a request or dialog is open.
 */
#include "net/UserLoginEngine.h"

#include <utility>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "net/AppleLoginProvider.h"
#include "net/AuthTokenStore.h"
#include "net/FacebookLoginProvider.h"
#include "net/NetManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"
#include "ui/UIManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

// ShowToast, when set, takes the key in place of the UI. Without a localization component the bare
// key is shown.
void UserLoginEngine::Toast(const char* key) {
    if (ShowToast) return ShowToast(key);
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    UIManager::Toast(localization ? localization->GetString(key) : std::string(key));
}

void UserLoginEngine::OpenDialog(UIFormType form, std::any data) {
    if (OpenForm) return OpenForm(form, std::move(data));
    UIExtension::OpenUIForm(UIExtension::UI(), form, std::move(data), true, false);
}

namespace {

// NetManager also resolves replies that carry an error code, so each handler has to ask this
// first. It needs error_code 0 and data: a success without data counts as unanswered.
template <class T>
bool Answered(const NetResponse<T>& r) {
    return r.HasData();
}

}  // namespace

void UserLoginEngine::InitInstance() {
    Instance();
    FacebookLoginProvider::Instance().InitSdk();
}

std::string UserLoginEngine::GetLoginTypeName(int32_t type) {
    if (type == LoginEngineAppleID) return "apple";
    if (type == LoginEngineTypeFaceBook) return "facebook";
    return "unity";
}

void UserLoginEngine::Login(int32_t type, int32_t sourceType, std::function<void()> action) {
    Instance()->DoLogin(type, sourceType, std::move(action));
}

void UserLoginEngine::DoLogin(int32_t type, int32_t sourceType, std::function<void()> action) {
    // One server login at a time: a second would race the first for the account and the token.
    if (m_LoginInFlight) {
        Log::Warning("UserLoginEngine: a login is under way; this one is refused");
        // Returns without running the action, so a caller must not count on hearing back.
        return;
    }
    // Source and type are set before the provider starts, because ServerLogin and OnAuthFail read
    // the type from here.
    currentSourceType = sourceType;
    currentLoginType = type;
    GameEventTracker::TrackLoginStep("LoginStart_" + GetLoginTypeName(type), "", std::to_string(sourceType));
    if (type != LoginEngineAppleID && type != LoginEngineTypeFaceBook) {
        // A guest has no provider to ask, so this fixed result goes straight to the server.
        LoginAuthResult guest{"unity", "1", "1", "1", "1", "1"};
        ServerLogin(guest, std::move(action), nullptr);
        return;
    }
    if (type == LoginEngineTypeFaceBook) {
        // The one instance lives for the run; the engine only shares it.
        currentLoginManager =
            std::shared_ptr<LoginProviderBase>(&FacebookLoginProvider::Instance(), [](LoginProviderBase*) {});
    } else {
        currentLoginManager = std::make_shared<AppleLoginProvider>();
    }
    currentLoginManager->Init();
    currentLoginManager->SignIn([action](const LoginAuthResult& result) {
        UserLoginEngine::Instance()->ServerLogin(result, action, nullptr);
    });
}

void UserLoginEngine::ServerLogin(const LoginAuthResult& result, std::function<void()> action,
                                  std::function<void()> fail) {
    // Needed besides the test in DoLogin: the flag goes up only here, after the provider's answer,
    // so two open sign-ins can both get this far. The later one is dropped and neither of its
    // callbacks runs.
    if (m_LoginInFlight) {
        Log::Warning("UserLoginEngine: a login is under way; this one is refused");
        return;
    }
    // Both callbacks below lower the flag first, and NetManager runs exactly one of them, so it
    // cannot stay up after the answer.
    m_LoginInFlight = true;
    UserLoginRequest request(result);
    // Copied so that a failure dialog names the type of this login, even if the engine has been
    // replaced by then.
    const int32_t type = currentLoginType;
    NetManager::Post<UserLoginResponse>(
        kLoginPath, request.ToJson(), 0, 2.0f,
        // The instance is looked up again: the answer may come after a new run replaced it.
        [action, fail, type](const NetResponse<UserLoginResponse>& response) {
            UserLoginEngine* self = UserLoginEngine::Instance();
            self->m_LoginInFlight = false;
            // An empty user id or token is refused even with error_code 0, so the log line below
            // can show a 0.
            if (!Answered(response) || response.data->user_id.empty() || response.data->auth_token.empty()) {
                Log::Warning(
                    Str("UserLoginEngine: the server refused the login (", response.error_code, ")"));
                OpenLoginFailDialog(type);
                if (fail) fail();
                return;
            }
            GameEventTracker::TrackLoginStep("receiveServerData_Success", "");
            self->LoginAction(*response.data);
            // Runs as soon as LoginAction returns. For a returning account the dialog has then
            // been requested, but the player need not have chosen yet.
            if (action) action();
        },
        [fail, type](const std::string& error) {
            UserLoginEngine::Instance()->m_LoginInFlight = false;
            Log::Warning(Str("UserLoginEngine: the login request failed: ", error));
            GameEventTracker::TrackLoginStep("receiveServerData_Error", "");
            OpenLoginFailDialog(type);
            if (fail) fail();
        });
}

// Status 0 with user_info offers the choice; status 0 without it, or status 1 with or without it,
// takes the account directly.
void UserLoginEngine::LoginAction(const UserLoginResponse& response) {
    // A returning account with saved progress: the player chooses; the toast follows the choice.
    if (response.login_status != 1 && response.user_info) {
        GameEventTracker::TrackLoginStep("receiveServerData_Success_Old_User", "");
        OfferServerCopy(response, "SecondLogin_CancelReplace_" + response.user_id, true);
        return;
    }
    // A new account, or one the server holds nothing for: the device's progress becomes its own.
    GameEventTracker::TrackLoginStep("receiveServerData_Success_New_User", "");
    TakeAccount(response, "firstLogin_" + response.user_id);
    Toast("30121");
}

// Ties the phone's own progress to the account. Without a user proxy nothing is stored or
// uploaded. The upload comes last, when the token, the revision and the user id are all in place.
void UserLoginEngine::TakeAccount(const UserLoginResponse& response, const std::string& uploadSource) {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    AuthTokenStore::SetToken(response.auth_token);
    // The account and the revision it starts from go in one write.
    Engine::Preferences::SetInt(kRevisionKey, static_cast<int>(response.revision));
    user->Model().loginUserID = response.user_id;
    user->Model().loginType = response.login_type;
    user->SaveWithPreferences();
    UploadLocalData(uploadSource);
}

// The response must have user_info, which is read here without a test; LoginAction checks it
// beforehand. Nothing is stored until the player picks a side, and both actions copy the response
// because the choice comes after this method has returned. keepSource labels the upload made when
// the phone's progress is kept.
void UserLoginEngine::OfferServerCopy(const UserLoginResponse& response, const std::string& keepSource,
                                      bool loginToast) {
    LoginReplaceUserDataDialogData data;
    data.coin = response.user_info->coin;
    data.threeMatchLevel = response.user_info->ThreeMatchLevel;
    data.cancelAction = [response, keepSource, loginToast] {
        UserLoginEngine* self = UserLoginEngine::Instance();
        self->TakeAccount(response, keepSource);
        // Sent after the account is in place, so listeners that read the login state find the new
        // one.
        EventManager::Instance().NotifyEvent(Constant::Event::UserLoginStatusChanged, {});
        GameEventTracker::TrackLoginLoadResult("0");
        if (loginToast) Toast("30121");
    };
    data.replaceAction = [response, loginToast] {
        auto user = ProxyManager::userProxy();
        if (!user) return;
        // The old state is read before anything is overwritten, since the failure branch depends
        // on it. With revision 7 stored and 12 in the response, a failed save puts 7 back.
        const bool wasSignedIn = user->IsLoginUser();
        const int revision = Engine::Preferences::GetInt(kRevisionKey, 0);
        AuthTokenStore::SetToken(response.auth_token);
        // Stored in the same write as the server's progress (SaveLoginData saves both together).
        Engine::Preferences::SetInt(kRevisionKey, static_cast<int>(response.revision));
        if (!user->SaveLoginData(response)) {
            // The server's progress did not read, so nothing was taken: the phone keeps its own
            // and its place, and is told that the sign-in failed.
            Engine::Preferences::SetInt(kRevisionKey, revision);
            // On a phone that was signed out, a token left behind would go into the cookie of
            // later posts as if a session were held.
            if (!wasSignedIn) AuthTokenStore::Clear();
            OpenLoginFailDialog(UserLoginEngine::Instance()->currentLoginType);
            return;
        }
        EventManager::Instance().NotifyEvent(Constant::Event::UserLoginStatusChanged, {});
        if (loginToast) Toast("30121");
    };
    OpenDialog(UIFormType::LoginReplaceUserDataDialog, std::any(data));
}

// The upload is started before ServerLogout, which then waits for it. The provider is signed out
// right away, without waiting for the server's answer.
void UserLoginEngine::Logout(int32_t sourceType, std::function<void()> success, std::function<void()> fail) {
    UserLoginEngine* self = Instance();
    self->currentSourceType = sourceType;
    auto user = ProxyManager::userProxy();
    GameEventTracker::TrackLoginStep("LogoutAction_Start", user ? user->Model().loginType : "");
    self->UploadLocalData("Logout");
    self->ServerLogout(std::move(success), std::move(fail));
    if (self->currentLoginManager) self->currentLoginManager->Logout();
}

void UserLoginEngine::ServerLogout(std::function<void()> success, std::function<void()> fail) {
    auto user = ProxyManager::userProxy();
    if (!user || !user->IsLoginUser()) {
        // With nobody signed in, the failure is reported at once, before the call returns.
        if (fail) fail();
        return;
    }
    // The session must outlive the last upload, so the logout waits for its answer.
    AfterUpload([success, fail] { UserLoginEngine::Instance()->PostLogout(success, fail); });
}

void UserLoginEngine::PostLogout(std::function<void()> success, std::function<void()> fail) {
    // The event and toast are passed as the step after clearing, so they come before the caller's
    // success callback and find the account already gone.
    PostSignOut(kLogoutPath, std::move(success), std::move(fail), [] {
        EventManager::Instance().NotifyEvent(Constant::Event::UserLoginStatusChanged, {});
        Toast("30122");
    });
}

void UserLoginEngine::Unsubscribe(std::function<void()> success, std::function<void()> fail) {
    GameEventTracker::TrackLoginStep("UnsubscribeAction_Start", "");
    // Unlike Logout, this starts no upload, and it sends no event or toast of its own on success.
    PostSignOut(kUnsubscribePath, std::move(success), std::move(fail), nullptr);
}

void UserLoginEngine::PostSignOut(const char* path, std::function<void()> success, std::function<void()> fail,
                                  std::function<void()> afterClear) {
    auto user = ProxyManager::userProxy();
    // For a logout this repeats the test of ServerLogout, because the account may have changed
    // during the wait for the upload. For Unsubscribe it is the first test.
    if (!user || !user->IsLoginUser()) {
        if (fail) fail();
        return;
    }
    LogoutRequest request;
    request.login_type = user->Model().loginType;
    NetManager::Post<UserLogoutResponse>(
        path, request.ToJson(), 0, 2.0f,
        [success, fail, afterClear](const NetResponse<UserLogoutResponse>& response) {
            // The account and token are cleared only after a reply with data and error_code 0. Any
            // other outcome leaves the player signed in on this phone.
            if (!Answered(response)) {
                ShowRequestFailedToast();
                if (fail) fail();
                return;
            }
            if (auto u = ProxyManager::userProxy()) u->ClearLoginData();
            AuthTokenStore::Clear();
            if (afterClear) afterClear();
            if (success) success();
        },
        [fail](const std::string&) {
            ShowRequestFailedToast();
            if (fail) fail();
        });
}

void UserLoginEngine::HandleBridgeData(const std::string& data) {
    UserLoginEngine* self = Instance();
    // Data that arrives before a provider has been chosen is dropped.
    if (self->currentLoginManager) self->currentLoginManager->HandleBridgeData(data);
}

void UserLoginEngine::OnAuthFail() {
    UserLoginEngine* self = Instance();
    GameEventTracker::TrackLoginStep("AuthFail_" + GetLoginTypeName(self->currentLoginType), "");
    OpenLoginFailDialog(self->currentLoginType);
}

// A cancel is the player's own choice, so it is tracked but opens no failure dialog.
void UserLoginEngine::OnAuthCancel() {
    GameEventTracker::TrackLoginStep("AuthCancel_" + GetLoginTypeName(Instance()->currentLoginType), "");
}

void UserLoginEngine::OpenLoginFailDialog(int32_t type) {
    LoginFailDialogData data;
    data.loginType = static_cast<LoginEngineType>(type);
    OpenDialog(UIFormType::LoginFailDialog, std::any(data));
}

void UserLoginEngine::ShowRequestFailedToast() {
    Toast("30123");
}

void UserLoginEngine::Start() {
    UploadLocalData("Start");
}

void UserLoginEngine::Update() {
    if (currentLoginManager) currentLoginManager->Tick();
}

void UserLoginEngine::OnApplicationPause(bool paused) {
    // Uploads on the way to the background, not on the return.
    if (paused) UploadLocalData("Pause");
}

void UserLoginEngine::ResetState() {
    DestoryInstance();
    // The Facebook provider is a separate single instance that the engine merely shares, so
    // destroying the engine does not reset it.
    FacebookLoginProvider::Instance().Reset();
}

}  // namespace DrelkGame
