#pragma once
// Requests to the game server, in the small local form until the server connection exists: the
// token is the text "null" (so never empty), and with no server configured every post is
// rejected on the next frame, as a failed request would be.
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "net/NetResponse.h"

namespace DrelkGame {

class NetManager {
  public:
    static std::string GetToken() { return "null"; }

    template <class T>
    using Resolve = std::function<void(const NetResponse<T>& response)>;
    using Reject = std::function<void(const std::string& error)>;

    // Posts `requestBody` to the server's base address joined with `path`; exactly one of the two
    // callbacks runs, later, on the main thread.
    template <class T>
    static void Post(const std::string& path, const nlohmann::json& requestBody, int retries,
                     float retrySecondsDelay, Resolve<T> resolve, Reject reject) {
        (void)requestBody;
        (void)retries;
        (void)retrySecondsDelay;
        (void)resolve;
        Engine::Log::Info(Engine::Str("NetManager: no game server; the post to ", path, " fails"));
        Engine::MainThreadQueue::Post([reject = std::move(reject), path] {
            if (reject) reject("no game server for " + path);
        });
    }
};

}  // namespace DrelkGame
