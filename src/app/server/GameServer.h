#pragma once
// The game server: JSON posts answered in the envelope {"data", "error_code", "msg"} (error_code 0
// is a success), and the bundle and picture files under /files/. Sessions are named by the
// auth_token cookie; the server keeps only their hashes.
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/server/ServerStore.h"

namespace DrelkServer {

// Codes of refused requests, in the envelope's error_code.
namespace ErrorCode {
constexpr int kBadRequest = 1001;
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
    size_t maxBodyBytes = 1 << 20;
};

class GameServer {
  public:
    explicit GameServer(ServerSettings settings);
    bool Open(std::string& error);
    // Binds 127.0.0.1:port (0 picks one); the port, or -1.
    int Bind(int port);
    void Listen();
    // Ends Listen; does nothing before Listen has started.
    void Stop();
    bool IsRunning() const { return m_Http.is_running(); }

    // Seconds since 1970, replaceable in tests of the server itself.
    std::function<int64_t()> now;

  private:
    using Json = nlohmann::json;
    struct Reply {
        Json data;  // null: no data
        int errorCode = 0;
        std::string msg;
    };
    static Reply Ok(Json data) { return Reply{std::move(data), 0, {}}; }
    using Handler = std::function<Reply(const Json& body, const httplib::Request& req)>;

    void Route(const std::string& path, Handler handler);
    Reply Login(const Json& body);
    Reply Logout(const httplib::Request& req, bool deleteAccount);
    Reply InfoUpdate(const Json& body, const httplib::Request& req);
    Reply BundleList();
    Reply StoryGift();
    Reply Localization(const Json& body);
    Reply CollectEmail(const Json& body);
    Reply ClientInfo(const Json& body);
    // The account of the request's session, or a refusal in `refusal`.
    int64_t SessionOf(const httplib::Request& req, Reply& refusal);
    std::string NewSession(int64_t account);

    ServerSettings m_Settings;
    std::unique_ptr<ServerStore> m_Store;
    std::set<std::string> m_Routes;
    httplib::Server m_Http;
};

}  // namespace DrelkServer
