#pragma once
// Platform sign-in. Its results arrive only inside Tick (the login engine pumps it each frame).
// "AppleUserId" keeps the platform account's id; a revoked credential deletes it.
#include <memory>

#include "net/LoginProviderBase.h"
#include "services/signin/PlatformSignIn.h"

namespace DrelkGame {

class AppleLoginProvider : public LoginProviderBase {
  public:
    static constexpr const char* kAppleUserId = "AppleUserId";

    void Tick() override;
    void SignIn(SignInCallback callback) override;
    void Init() override;
    bool HasManager() const { return appleAuthManager != nullptr; }

  private:
    void InitializeLoginMenu();
    std::unique_ptr<Services::PlatformSignInManager> appleAuthManager;  // design name
};

}  // namespace DrelkGame
