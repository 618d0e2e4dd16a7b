#pragma once
// The REST client's default cookie header. The game plays offline until the server connection
// exists, so there is no token to set yet.
namespace DrelkGame {

class RestCookieSetup {
  public:
    static void SetDefaultCookie() {}
};

}  // namespace DrelkGame
