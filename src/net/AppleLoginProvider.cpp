/*
 * Runs the platform's sign-in through one manager, which exists just where the platform supports
 * it. Init has to come first: until it has made the manager, Tick and SignIn return at once.
 * SignIn then starts a request, and its answer becomes a LoginAuthResult for the caller.
 */
#include "net/AppleLoginProvider.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"

namespace DrelkGame {

void AppleLoginProvider::Init() {
    Services::PlatformSignIn& platform = Services::PlatformSignIn::Default();
    if (platform.IsSupported()) appleAuthManager = platform.CreateManager();
    InitializeLoginMenu();
}

void AppleLoginProvider::InitializeLoginMenu() {
    if (!appleAuthManager) return;
    appleAuthManager->SetCredentialsRevokedCallback([](const std::string& reason) {
        Engine::Log::Info(Engine::Str("AppleLoginProvider: the platform revoked the credentials: ", reason));
        Engine::Preferences::DeleteKey(kAppleUserId);
    });
}

void AppleLoginProvider::Tick() {
    if (appleAuthManager) appleAuthManager->Pump();
}

void AppleLoginProvider::SignIn(SignInCallback callback) {
    if (!appleAuthManager) return;
    appleAuthManager->SignIn(
        {Services::SignInScope::FullName, Services::SignInScope::Email},
        [callback](const Services::PlatformCredential& c) {
            // Stored before the callback runs, so the id is already in the preferences when the
            // caller reacts.
            Engine::Preferences::SetString(kAppleUserId, c.userId);
            LoginAuthResult r;
            r.loginType = "apple";
            r.accountToken = Services::TokenText(c.identityToken);
            r.userIdentifier = c.userId;
            r.authorizationCode = Services::TokenText(c.authorizationCode);
            // Name and email are optional; one that is left out stays an empty string.
            if (c.fullName) r.name = c.fullName->familyName;
            if (c.email) r.email = *c.email;
            if (callback) callback(r);
        },
        [](const Services::SignInError& e) {
            // An error ends here in the log; callback is not called.
            Engine::Log::Warning(Engine::Str("AppleLoginProvider: sign-in error ", e.code, ": ", e.message));
        });
}

}  // namespace DrelkGame
