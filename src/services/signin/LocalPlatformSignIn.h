#pragma once
// Platform sign-in on this computer. Settings ("signIn" section):
//   "supported"       false: the platform offers no sign-in (default true)
//   "outcome"         "success" (default), "fail" or "cancel"
//   "latencySeconds"  time until the answer may be pumped (default 0.3)
//   "userId", "email", "givenName", "familyName": the account; an empty or null email or name
//                     is not shared
//   "errorMessage"    text of a failure
//   "tokenKey"        the key the identity token is signed with (HMAC-SHA256; the game server
//                     reads the same setting); without one the sign-in fails
//   "tokenSeconds"    how long an identity token counts (default 600)
// Tokens are made fresh for every sign-in (each with a new nonce) and never written to the log.
#include <memory>
#include <string>

#include "services/signin/PlatformSignIn.h"

namespace Services {

class LocalPlatformSignIn final : public PlatformSignIn {
  public:
    LocalPlatformSignIn();
    bool IsSupported() const override;
    std::unique_ptr<PlatformSignInManager> CreateManager() override;

    // The platform withdraws the game's access: every manager hears it at its next Pump.
    void RevokeCredentials(const std::string& reason);
    // Sign-ins asked for so far (tests check what a flow did).
    int SignInRequests() const;

    struct Registry;

  private:
    std::shared_ptr<Registry> m_Registry;
};

}  // namespace Services
