#pragma once
// The server response cache; its hook before the first request has nothing to do.
namespace DrelkGame {

class HttpResponseCache {
  public:
    static void PreRequest() {}
};

}  // namespace DrelkGame
