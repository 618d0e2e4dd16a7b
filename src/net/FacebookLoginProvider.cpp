/*
 * Signs the player in through the social SDK and passes the access token on as a LoginAuthResult.
 * InitSdk starts the SDK or, if it already runs, just reports the app as active. SignIn parks the
 * caller's callback in the single instance, and both the SDK's result and bridge data reach it
 * through CompleteWithAccessToken. Failures and cancels go to UserLoginEngine instead.
 */
#include "net/FacebookLoginProvider.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "net/UserLoginEngine.h"
#include "services/core/ServiceSettings.h"
#include "services/signin/SocialLogin.h"

namespace DrelkGame {

FacebookLoginProvider& FacebookLoginProvider::Instance() {
    static FacebookLoginProvider provider;
    return provider;
}

void FacebookLoginProvider::InitSdk() {
    Services::SocialLogin& sdk = Services::SocialLogin::Default();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.SetAppIds({Services::ServiceSettings::Get<std::string>("social", "appId", "")});
    // The app id has to be set before Init. Neither lambda captures anything; the first finds the
    // provider through Instance().
    sdk.Init([] { FacebookLoginProvider::Instance().OnInitComplete(); },
             [](bool shown) { OnGameVisibilityChanged(shown); });
}

void FacebookLoginProvider::OnInitComplete() {
    Services::SocialLogin& sdk = Services::SocialLogin::Default();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        Engine::Log::Info("FacebookLoginProvider: the social login did not start");
}

void FacebookLoginProvider::OnGameVisibilityChanged(bool isGameShown) {
    // A time scale of 0 halts scaled game time while the game is hidden; 1 lets it run again.
    Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void FacebookLoginProvider::SignIn(SignInCallback callback) {
    // There is one slot, so a second SignIn replaces the callback of the first, and a result goes
    // to whichever is held when it arrives.
    pendingCallback = std::move(callback);
    Services::SocialLogin::Default().LogInWithReadPermissions(
        {"public_profile", "email"}, [](const Services::SocialLoginResult& result) {
            Services::SocialLogin& sdk = Services::SocialLogin::Default();
            if (!sdk.IsLoggedIn() || !result.token) {
                // No token with an empty error text is taken as a cancel, with a text as a
                // failure.
                if (!result.error.empty()) {
                    Engine::Log::Info(Engine::Str("FacebookLoginProvider: the login failed: ", result.error));
                    UserLoginEngine::OnAuthFail();
                } else {
                    Engine::Log::Info("FacebookLoginProvider: the player cancelled the login");
                    UserLoginEngine::OnAuthCancel();
                }
                return;
            }
            auto token = sdk.CurrentAccessToken();
            std::string granted;
            // Each name brings its own leading space, so the log ends like "granted public_profile
            // email".
            for (const std::string& p : token->permissions) granted += " " + p;
            Engine::Log::Info(
                Engine::Str("FacebookLoginProvider: logged in as ", token->userId, ", granted", granted));
            FacebookLoginProvider::Instance().CompleteWithAccessToken(token->tokenString);
        });
}

void FacebookLoginProvider::CompleteWithAccessToken(const std::string& token) {
    // Bridge data can come without a SignIn before it; the token is then dropped.
    if (!pendingCallback) return;
    LoginAuthResult r;
    r.loginType = "facebook";
    r.accountToken = token;
    pendingCallback(r);
}

void FacebookLoginProvider::HandleBridgeData(const std::string& data) {
    CompleteWithAccessToken(data);
}

void FacebookLoginProvider::Logout() {
    Services::SocialLogin::Default().LogOut();
}

}  // namespace DrelkGame
