#pragma once
// The social network login on this computer. Settings ("social" section):
//   "init"               "ok" (default) or "fail"; the start also fails without an app id
//   "outcome"            "success" (default), "fail" or "cancel"
//   "latencySeconds"     time the player spends in the login screens (default 0.5)
//   "userId"             the account (default "10000000000001")
//   "declinedPermissions" permissions the player does not grant, e.g. ["email"]
//   "errorMessage"       text of a failure
//   "tokenDays"          how long a token lasts (default 60)
//   "tokenKey"           the key the token is signed with (HMAC-SHA256; the game server reads the
//                        same setting); without one the login fails
// The token is made fresh for every login (each with a new nonce) and never written to the log.
#include <optional>
#include <string>
#include <vector>

#include "services/device/PendingCalls.h"
#include "services/signin/SocialLogin.h"

namespace Services {

class LocalSocialLogin final : public SocialLogin {
  public:
    bool IsInitialized() const override { return m_Initialized; }
    void SetAppIds(const std::vector<std::string>& appIds) override { m_AppIds = appIds; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) override;
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> onResult) override;
    bool IsLoggedIn() const override { return m_Token.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return m_Token; }
    void LogOut() override;

    int Activations() const { return m_Activations; }
    const std::vector<std::string>& AppIds() const { return m_AppIds; }

  private:
    std::vector<std::string> m_AppIds;
    bool m_Initialized = false;
    bool m_LoginOpen = false;
    int m_Activations = 0;
    std::function<void(bool)> m_OnGameShown;
    std::optional<SocialAccessToken> m_Token;
    PendingCalls m_Pending;
};

}  // namespace Services
