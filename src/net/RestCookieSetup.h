#pragma once
// The REST client's default cookie: "auth_token=" and the session token (or "null"). Every post
// of NetManager carries its own cookie header built the same way at the moment it is sent, so a
// sign-in or sign-out between two posts is always seen; this keeps the last default for callers
// that read it.
#include <string>

#include "net/NetManager.h"

namespace DrelkGame {

class RestCookieSetup {
  public:
    static void SetDefaultCookie() { s_DefaultCookie = "auth_token=" + NetManager::GetToken(); }
    static const std::string& DefaultCookie() { return s_DefaultCookie; }

  private:
    static inline std::string s_DefaultCookie;
};

}  // namespace DrelkGame
