#pragma once
// The game server: JSON posts answered in the envelope {"data", "error_code", "msg"} (error_code 0
// is a success), and the bundle and picture files under /files/. Sessions are named by the
// auth_token cookie; the server keeps only their hashes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/server/HttpFront.h"
#include "app/server/RateLimiter.h"
#include "app/server/ServerMetrics.h"
#include "app/server/ServerStore.h"

namespace DrelkServer {

// Codes of refused requests, in the envelope's error_code.
namespace ErrorCode {
constexpr int kBadRequest = 1001;
constexpr int kTooManyRequests = 1002;
constexpr int kBadCredential = 1101;
constexpr int kCredentialExpired = 1102;
constexpr int kNonceReplayed = 1103;
constexpr int kUnknownLoginType = 1104;
constexpr int kNoSession = 1201;
constexpr int kSessionExpired = 1202;
constexpr int kStaleRevision = 1301;
constexpr int kStoreFailed = 1500;
}  // namespace ErrorCode

struct ServerSettings {
    std::string db;           // a SQLite file, or a PostgreSQL connection URI
    int dbConnections = 8;    // PostgreSQL only
    std::string filesDir;     // served under /files/; bundles.json there is the bundle list
    std::string platformKey;  // HMAC keys of the sign-in stand-ins' credentials
    std::string socialKey;
    int64_t sessionSeconds = 30 * 86400;
    int64_t clockSkewSeconds = 300;  // a credential issued this far in the future still counts
    FrontLimits http;
    // Guest logins (each makes an account): from one client address and from all, a minute.
    double guestsPerAddressMinute = 10;
    double guestsPerMinute = 600;
    // A guest account that never uploaded is removed this many days after it was made.
    int guestDays = 30;
};

class GameServer {
  public:
    explicit GameServer(ServerSettings settings);
    bool Open(std::string& error);
    // Binds "HOST:PORT" (port 0 picks one); `bound` names the address taken.
    bool Bind(const std::string& hostPort, std::string& bound, std::string& error);
    bool Start(std::string& error);
    // SIGTERM's way out: new requests are refused (503) while those in flight finish, within the
    // drain bound; true when none was cut off.
    bool Drain();
    void Stop();

    // One request answered, its route's body read: what the front calls for each request, and
    // what the fuzz target calls without a socket.
    HttpAnswer Dispatch(const HttpRequest& req);

    // Seconds since 1970, replaceable in tests of the server itself.
    std::function<int64_t()> now;

  private:
    using Json = nlohmann::json;
    struct Reply {
        Json data;  // null: no data
        int errorCode = 0;
        std::string msg;
        int status = 200;
        int retryAfter = 0;
    };
    static Reply Ok(Json data) { return Reply{std::move(data), 0, {}}; }
    using Handler = std::function<Reply(const Json& body, const HttpRequest& req)>;

    void Route(const std::string& path, Handler handler);
    Reply Login(const Json& body, const HttpRequest& req);
    // Null when the guest may have an account; else the refusal.
    std::optional<Reply> GuestRefusal(const std::string& client);
    HttpAnswer Health();
    HttpAnswer File(const std::string& path);
    Reply Logout(const HttpRequest& req, bool deleteAccount);
    Reply InfoUpdate(const Json& body, const HttpRequest& req);
    Reply BundleList();
    Reply StoryGift();
    Reply Localization(const Json& body);
    Reply CollectEmail(const Json& body);
    Reply ClientInfo(const Json& body);
    // The account of the request's session, or a refusal in `refusal`.
    int64_t SessionOf(const HttpRequest& req, Reply& refusal);
    std::string NewSession(int64_t account);

    ServerSettings m_Settings;
    std::unique_ptr<ServerStore> m_Store;
    ServerMetrics m_Metrics;
    std::map<std::string, Handler> m_Routes;
    RateLimiter m_GuestsByAddress;
    RateLimiter m_Guests;
    std::atomic<int64_t> m_LastGuestSweep{0};
    HttpFront m_Http;
};

}  // namespace DrelkServer
