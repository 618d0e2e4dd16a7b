#pragma once
// An account provider of the login engine: it signs the player in and hands the credential to
// the callback of SignIn; failures and cancels go to the login engine (or nowhere).
#include <functional>
#include <string>

#include "net/LoginRecords.h"

namespace DrelkGame {

class LoginProviderBase {
  public:
    using SignInCallback = std::function<void(const LoginAuthResult& result)>;
    virtual ~LoginProviderBase() = default;
    virtual void Tick() {}
    virtual void Logout() {}
    virtual void SignIn(SignInCallback callback) { (void)callback; }
    virtual void Init() {}
    virtual void HandleBridgeData(const std::string& data) { (void)data; }
};

}  // namespace DrelkGame
