#pragma once
// The social network login: one instance for the run, started at launch with the app id of the
// settings ("social" section, "appId").
#include "net/LoginProviderBase.h"

namespace DrelkGame {

class FacebookLoginProvider : public LoginProviderBase {
  public:
    static FacebookLoginProvider& Instance();

    void InitSdk();
    void Logout() override;
    void SignIn(SignInCallback callback) override;
    void Init() override {}
    void HandleBridgeData(const std::string& data) override;
    bool HasPendingCallback() const { return static_cast<bool>(pendingCallback); }
    // A new run (tests).
    void Reset() { pendingCallback = nullptr; }

  private:
    void OnInitComplete();
    static void OnGameVisibilityChanged(bool isGameShown);
    void CompleteWithAccessToken(const std::string& token);
    SignInCallback pendingCallback;  // design name
};

}  // namespace DrelkGame
