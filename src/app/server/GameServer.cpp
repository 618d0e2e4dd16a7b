#include "app/server/GameServer.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "services/signin/SignedToken.h"

namespace DrelkServer {
namespace {

using Json = nlohmann::json;
using Services::SignedToken;

int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string UserIdOf(int64_t account) {
    return std::to_string(1000000 + account);
}

// The value of auth_token in the Cookie header; empty when there is none.
std::string CookieToken(const httplib::Request& req) {
    std::string cookie = req.get_header_value("Cookie");
    size_t pos = 0;
    while (pos < cookie.size()) {
        size_t end = cookie.find(';', pos);
        if (end == std::string::npos) end = cookie.size();
        std::string pair = cookie.substr(pos, end - pos);
        size_t start = pair.find_first_not_of(' ');
        if (start != std::string::npos) pair = pair.substr(start);
        if (pair.rfind("auth_token=", 0) == 0) return pair.substr(11);
        pos = end + 1;
    }
    return {};
}

bool Text(const Json& body, const char* key, std::string& out) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

GameServer::GameServer(ServerSettings settings) : now(SystemNow), m_Settings(std::move(settings)) {}

bool GameServer::Open(std::string& error) {
    m_Store = OpenServerStore(m_Settings.db, m_Settings.dbConnections, error);
    if (!m_Store) return false;
    m_Http.set_payload_max_length(m_Settings.maxBodyBytes);
    m_Http.set_read_timeout(5, 0);
    m_Http.set_write_timeout(5, 0);
    // An idle kept-alive connection holds a worker (and a stop) no longer than this.
    m_Http.set_keep_alive_timeout(1);
    // Small answers go out at once, not held back for the client's acknowledgement.
    m_Http.set_tcp_nodelay(true);
    Route("/a/gb/open/user/login", [this](const Json& b, const httplib::Request&) { return Login(b); });
    Route("/a/gb/open/user/logout",
          [this](const Json&, const httplib::Request& r) { return Logout(r, false); });
    Route("/a/gb/open/user/unsubscribe",
          [this](const Json&, const httplib::Request& r) { return Logout(r, true); });
    Route("/a/gb/open/user/info-update",
          [this](const Json& b, const httplib::Request& r) { return InfoUpdate(b, r); });
    Route("/a/fit/game/system/current_time", [this](const Json&, const httplib::Request&) {
        return Ok(Json{{"timestamp", now()}});
    });
    Route("/a/gb/open/app-resource/config",
          [this](const Json&, const httplib::Request&) { return BundleList(); });
    Route("/a/gb/open/story-gift/get", [this](const Json&, const httplib::Request&) { return StoryGift(); });
    Route("/a/gb/open/localization",
          [this](const Json& b, const httplib::Request&) { return Localization(b); });
    Route("/a/gb/open/user/info/collect",
          [this](const Json& b, const httplib::Request&) { return CollectEmail(b); });
    Route("/a/gb/open/player/updata",
          [this](const Json& b, const httplib::Request&) { return ClientInfo(b); });
    if (!m_Settings.filesDir.empty() && !m_Http.set_mount_point("/files", m_Settings.filesDir)) {
        error = "no folder " + m_Settings.filesDir;
        return false;
    }
    // A body is read only for a route that takes one, and only up to the limit (see Route): a
    // chunked body has no length to refuse it by before it is read.
    m_Http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const bool carriesBody = req.method == "POST" || req.method == "PUT" || req.method == "PATCH" ||
                                 req.method == "PRI" || req.method == "DELETE";
        if (!carriesBody || m_Routes.count(req.path)) return httplib::Server::HandlerResponse::Unhandled;
        res.status = 404;
        res.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
    m_Http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // The path and the outcome only: bodies and cookies carry credentials.
        std::fprintf(stderr, "drelk-server: %s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
    return true;
}

int GameServer::Bind(int port) {
    if (port == 0) return m_Http.bind_to_any_port("127.0.0.1");
    return m_Http.bind_to_port("127.0.0.1", port) ? port : -1;
}

void GameServer::Listen() {
    m_Http.listen_after_bind();
}

void GameServer::Stop() {
    m_Http.stop();
}

void GameServer::Route(const std::string& path, Handler handler) {
    m_Routes.insert(path);
    const size_t limit = m_Settings.maxBodyBytes;
    m_Http.Post(path,
                [handler = std::move(handler), limit](const httplib::Request& req, httplib::Response& res,
                                                      const httplib::ContentReader& reader) {
                    std::string text;
                    bool over = false;
                    const bool whole = reader([&](const char* data, size_t length) {
                        if (text.size() + length > limit) {
                            over = true;
                            return false;
                        }
                        text.append(data, length);
                        return true;
                    });
                    Reply reply;
                    Json body = whole ? Json::parse(text, nullptr, false) : Json();
                    if (over || (!whole && res.status == 413)) {
                        // What is left of the body is never read: the connection ends with this answer.
                        res.status = 413;
                        res.set_header("Connection", "close");
                        reply = Reply{nullptr, ErrorCode::kBadRequest, "the body is over the limit"};
                    } else if (!body.is_object()) {
                        res.status = 400;
                        reply = Reply{nullptr, ErrorCode::kBadRequest, "the body is no JSON object"};
                    } else {
                        reply = handler(body, req);
                    }
                    Json out = {{"data", reply.data}, {"error_code", reply.errorCode}, {"msg", reply.msg}};
                    res.set_content(out.dump(), "application/json");
                });
}

std::string GameServer::NewSession(int64_t account) {
    std::string token = SignedToken::NewNonce() + SignedToken::NewNonce();
    if (token.size() != 64) return {};
    const int64_t t = now();
    if (!m_Store->AddSession(SignedToken::Sha256Hex(token), account, t + m_Settings.sessionSeconds, t))
        return {};
    return token;
}

GameServer::Reply GameServer::Login(const Json& body) {
    std::string loginType, accountToken, userIdentifier;
    if (!Text(body, "login_type", loginType) || !Text(body, "account_token", accountToken))
        return {nullptr, ErrorCode::kBadRequest, "login_type and account_token are texts"};
    Text(body, "user_identifier", userIdentifier);
    const int64_t t = now();
    int64_t account = 0;
    int loginStatus = 0;
    if (loginType == "unity") {
        // A guest carries no identity: every guest login is a new account.
        account = m_Store->CreateAccount(loginType, std::nullopt, t);
        loginStatus = 1;
    } else if (loginType == "apple" || loginType == "facebook") {
        const std::string& key = loginType == "apple" ? m_Settings.platformKey : m_Settings.socialKey;
        auto claims = Services::SignedToken::Verify(accountToken, key);
        if (!claims || claims->subject.empty() || claims->nonce.empty())
            return {nullptr, ErrorCode::kBadCredential, "the credential does not check"};
        if (loginType == "apple" && claims->subject != userIdentifier)
            return {nullptr, ErrorCode::kBadCredential, "the credential names another account"};
        if (claims->expiresAt <= t || claims->issuedAt > t + m_Settings.clockSkewSeconds)
            return {nullptr, ErrorCode::kCredentialExpired, "the credential is out of its time"};
        if (!m_Store->RememberNonce(claims->nonce, claims->expiresAt + m_Settings.clockSkewSeconds, t))
            return {nullptr, ErrorCode::kNonceReplayed, "the credential was used before"};
        account = m_Store->FindAccount(loginType, claims->subject);
        if (account == 0) {
            account = m_Store->CreateAccount(loginType, claims->subject, t);
            loginStatus = 1;
            // Another process made it a moment ago.
            if (account == 0 && (account = m_Store->FindAccount(loginType, claims->subject)) != 0)
                loginStatus = 0;
        }
    } else {
        return {nullptr, ErrorCode::kUnknownLoginType, "unknown login_type"};
    }
    std::string token = account > 0 ? NewSession(account) : std::string();
    if (token.empty()) return {nullptr, ErrorCode::kStoreFailed, "the account could not be stored"};
    Json data = {{"auth_token", token},
                 {"login_status", loginStatus},
                 {"login_type", loginType},
                 {"user_id", UserIdOf(account)},
                 {"revision", 0}};
    if (auto snapshot = m_Store->LoadSnapshot(account)) {
        data["revision"] = snapshot->revision;
        Json info = Json::parse(snapshot->userInfo, nullptr, false);
        if (info.is_object()) data["user_info"] = info;
    }
    return Ok(data);
}

int64_t GameServer::SessionOf(const httplib::Request& req, Reply& refusal) {
    std::string token = CookieToken(req);
    int64_t account = token.empty() ? 0 : m_Store->SessionAccount(SignedToken::Sha256Hex(token), now());
    if (account == 0) refusal = {nullptr, ErrorCode::kNoSession, "no session"};
    if (account == -1) refusal = {nullptr, ErrorCode::kSessionExpired, "the session has expired"};
    if (account == kSessionStoreFailed) refusal = {nullptr, ErrorCode::kStoreFailed, "the store failed"};
    return account;
}

GameServer::Reply GameServer::Logout(const httplib::Request& req, bool deleteAccount) {
    Reply refusal;
    int64_t account = SessionOf(req, refusal);
    if (account <= 0) return refusal;
    bool ok = deleteAccount ? m_Store->DeleteAccount(account)
                            : m_Store->DeleteSession(SignedToken::Sha256Hex(CookieToken(req)));
    if (!ok) return {nullptr, ErrorCode::kStoreFailed, "the store failed"};
    return Ok(Json{{"auth_token", ""}});
}

GameServer::Reply GameServer::InfoUpdate(const Json& body, const httplib::Request& req) {
    Reply refusal;
    int64_t account = SessionOf(req, refusal);
    if (account <= 0) return refusal;
    auto info = body.find("user_info");
    auto revision = body.find("revision");
    if (info == body.end() || !info->is_object())
        return {nullptr, ErrorCode::kBadRequest, "user_info is an object"};
    int64_t base = 0;
    if (revision != body.end()) {
        if (!revision->is_number_integer()) return {nullptr, ErrorCode::kBadRequest, "revision is a number"};
        base = revision->get<int64_t>();
    }
    std::string device;
    if (auto d = body.find("device");
        d != body.end() && d->is_string() && d->get_ref<const std::string&>().size() <= 64)
        device = d->get<std::string>();
    Snapshot stored;
    switch (m_Store->SaveSnapshot(account, base, device, info->dump(), now(), stored)) {
        case SaveResult::Saved:
            return Ok(Json{{"revision", stored.revision}});
        case SaveResult::Stale: {
            // The server's copy goes back so that the device can offer it.
            Json data = {{"revision", stored.revision}};
            Json copy = Json::parse(stored.userInfo, nullptr, false);
            if (copy.is_object()) data["user_info"] = copy;
            return {data, ErrorCode::kStaleRevision, "another device saved since"};
        }
        case SaveResult::Failed:
            break;
    }
    return {nullptr, ErrorCode::kStoreFailed, "the store failed"};
}

GameServer::Reply GameServer::BundleList() {
    Json list = {{"data", Json::array()}, {"recommended_app_version", 0}};
    if (m_Settings.filesDir.empty()) return Ok(list);
    std::ifstream in(m_Settings.filesDir + "/bundles.json");
    if (!in) return Ok(list);
    std::stringstream text;
    text << in.rdbuf();
    Json j = Json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        std::fprintf(stderr, "drelk-server: bundles.json is no JSON object; an empty list goes out\n");
        return Ok(list);
    }
    return Ok(j);
}

// The story gift on offer is the operator's file story_gift.json beside the bundles; without one
// the answer carries no data.
GameServer::Reply GameServer::StoryGift() {
    if (m_Settings.filesDir.empty()) return Ok(nullptr);
    std::ifstream in(m_Settings.filesDir + "/story_gift.json");
    if (!in) return Ok(nullptr);
    std::stringstream text;
    text << in.rdbuf();
    Json j = Json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        std::fprintf(stderr, "drelk-server: story_gift.json is no JSON object; no story gift goes out\n");
        return Ok(nullptr);
    }
    return Ok(j);
}

}  // namespace DrelkServer

namespace DrelkServer {

namespace {

// A language as the game names it ("English", "ChineseSimplified"): letters only, so that it can
// name a file without leaving the folder.
bool IsLanguageName(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

}  // namespace

// The server's texts of one language: <files>/localization/<Language>.json, a list of
// {"id", "text", "map"}; a language without a file has none.
GameServer::Reply GameServer::Localization(const Json& body) {
    std::string language;
    if (!Text(body, "language", language) || !IsLanguageName(language))
        return {nullptr, ErrorCode::kBadRequest, "language is not a language name"};
    Json list = Json::array();
    if (!m_Settings.filesDir.empty()) {
        std::ifstream in(m_Settings.filesDir + "/localization/" + language + ".json");
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            Json j = Json::parse(text.str(), nullptr, false);
            if (j.is_array())
                list = std::move(j);
            else
                std::fprintf(stderr, "drelk-server: localization/%s.json is not a list; no texts\n",
                             language.c_str());
        }
    }
    return Ok(Json{{"localization", list}});
}

// An address the player left: checked as the game checks it and not kept past the answer (the
// mailing itself is not ours to run here).
GameServer::Reply GameServer::CollectEmail(const Json& body) {
    std::string email;
    if (!Text(body, "email", email)) return {nullptr, ErrorCode::kBadRequest, "no email"};
    const size_t at = email.find('@');
    if (email.size() > 254 || at == std::string::npos || at == 0 ||
        email.find('.', at) == std::string::npos || email.find_first_of(" \t\r\n<>\"") != std::string::npos)
        return {nullptr, ErrorCode::kBadRequest, "not an e-mail address"};
    return Ok(nullptr);
}

GameServer::Reply GameServer::ClientInfo(const Json& body) {
    std::string language, device;
    if (!Text(body, "language", language) || !Text(body, "device_language", device) ||
        (!language.empty() && !IsLanguageName(language)) || (!device.empty() && !IsLanguageName(device)))
        return {nullptr, ErrorCode::kBadRequest, "languages are not language names"};
    return Ok(nullptr);
}

}  // namespace DrelkServer
