/*
 * Answers the game's HTTP calls for accounts, sessions, saved progress, texts and files. Open has
 * to succeed before Start, because it opens the store and fills the route table that requests are
 * looked up in. Dispatch answers GET and HEAD itself and hands the JSON body of a POST to its
 * route's handler, whose Reply it wraps as data, error_code and msg. Login turns a guest or a
 * signed credential into an account and a session token; later calls bring the token in a cookie,
 * and SessionOf finds the account by its hash.
 */
#include "app/server/GameServer.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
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

// The id the client sees is worked out from the account number: account 1 is "1000001".
std::string UserIdOf(int64_t account) {
    return std::to_string(1000000 + account);
}

// The value of auth_token in the Cookie header; empty when there is none.
std::string CookieToken(const HttpRequest& req) {
    std::string cookie = req.cookie;
    size_t pos = 0;
    while (pos < cookie.size()) {
        // The header is cut at semicolons and the spaces before each pair are dropped: "a=1;
        // auth_token=xyz" gives "a=1", then "auth_token=xyz", and the answer is "xyz".
        size_t end = cookie.find(';', pos);
        if (end == std::string::npos) end = cookie.size();
        std::string pair = cookie.substr(pos, end - pos);
        size_t start = pair.find_first_not_of(' ');
        if (start != std::string::npos) pair = pair.substr(start);
        // 11 is the length of "auth_token=". The first such cookie wins, and one with an empty
        // value reads the same as none.
        if (pair.rfind("auth_token=", 0) == 0) return pair.substr(11);
        pos = end + 1;
    }
    return {};
}

// `out` is left untouched on false, so a caller can ignore the result for an optional field and
// keep its default.
bool Text(const Json& body, const char* key, std::string& out) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

// The limits and m_Http are built from m_Settings, so the class has to declare m_Settings before
// them: members are initialized in the order of declaration. The limits are set per minute and
// divided by 60 to a rate per second, so 60 a minute becomes one a second.
GameServer::GameServer(ServerSettings settings)
    : now(SystemNow),
      m_Settings(std::move(settings)),
      // A minute's worth may come at once.
      m_GuestsByAddress(m_Settings.guestsPerAddressMinute / 60, m_Settings.guestsPerAddressMinute),
      m_Guests(m_Settings.guestsPerMinute / 60, m_Settings.guestsPerMinute),
      m_Http(m_Settings.http, m_Metrics) {}

bool GameServer::Open(std::string& error) {
    m_Store = OpenServerStore(m_Settings.db, m_Settings.dbConnections, error);
    if (!m_Store) return false;
    // The callback reads m_Store through `this`, so it is set only once the store is open.
    m_Metrics.pool = [this] { return m_Store->PoolUse(); };
    // An empty folder setting is allowed and means that no files are served; a folder that is
    // named has to exist.
    if (!m_Settings.filesDir.empty() && !std::filesystem::is_directory(m_Settings.filesDir)) {
        error = "no folder " + m_Settings.filesDir;
        return false;
    }
    // Paths are matched whole. Logout and unsubscribe share one method, and the flag decides
    // whether the account goes with the session.
    Route("/a/gb/open/user/login", [this](const Json& b, const HttpRequest& r) { return Login(b, r); });
    Route("/a/gb/open/user/logout", [this](const Json&, const HttpRequest& r) { return Logout(r, false); });
    Route("/a/gb/open/user/unsubscribe",
          [this](const Json&, const HttpRequest& r) { return Logout(r, true); });
    Route("/a/gb/open/user/info-update",
          [this](const Json& b, const HttpRequest& r) { return InfoUpdate(b, r); });
    Route("/a/fit/game/system/current_time", [this](const Json&, const HttpRequest&) {
        return Ok(Json{{"timestamp", now()}});
    });
    Route("/a/gb/open/app-resource/config", [this](const Json&, const HttpRequest&) { return BundleList(); });
    Route("/a/gb/open/story-gift/get", [this](const Json&, const HttpRequest&) { return StoryGift(); });
    Route("/a/gb/open/localization", [this](const Json& b, const HttpRequest&) { return Localization(b); });
    Route("/a/gb/open/user/info/collect",
          [this](const Json& b, const HttpRequest&) { return CollectEmail(b); });
    Route("/a/gb/open/player/updata", [this](const Json& b, const HttpRequest&) { return ClientInfo(b); });
    return true;
}

bool GameServer::Bind(const std::string& hostPort, std::string& bound, std::string& error) {
    return m_Http.Bind(hostPort, bound, error);
}

bool GameServer::Start(std::string& error) {
    return m_Http.Start([this](const HttpRequest& req) { return Dispatch(req); },
                        // A body is read only for a route that takes one.
                        [this](const std::string& method, const std::string& path) {
                            return method == "POST" && m_Routes.count(path) > 0;
                        },
                        [this](const std::string& path) -> std::string {
                            // Reduces a path to a name from a fixed set: "/files/a/b.png" becomes
                            // "/files" and an unknown path "other", so the number of names does
                            // not grow with what callers ask for.
                            if (m_Routes.count(path) || path == "/healthz" || path == "/metrics") return path;
                            return path.rfind("/files/", 0) == 0 ? "/files" : "other";
                        },
                        error);
}

// Health answers 503 while the HTTP side is draining. The result is that of the wait for the drain
// to end.
bool GameServer::Drain() {
    m_Http.Drain();
    return m_Http.WaitDrained();
}

void GameServer::Stop() {
    m_Http.Stop();
}

void GameServer::Route(const std::string& path, Handler handler) {
    // A second handler for the same path replaces the first. The table is filled in Open, before
    // Start, and Dispatch reads it without a lock.
    m_Routes[path] = std::move(handler);
}

HttpAnswer GameServer::Dispatch(const HttpRequest& req) {
    if (req.method == "GET" || req.method == "HEAD") {
        if (req.path == "/healthz") return Health();
        // The seven characters of "/files/" are cut off below, so File gets "a.png" for
        // "/files/a.png". Without a files folder the request falls through to the 404.
        if (req.path == "/metrics") return Answered(200, m_Metrics.Text(), "text/plain; version=0.0.4");
        if (req.path.rfind("/files/", 0) == 0 && !m_Settings.filesDir.empty())
            return File(req.path.substr(7));
        return Answered(404, "", "text/plain");
    }
    auto route = m_Routes.find(req.path);
    if (req.method != "POST" || route == m_Routes.end()) return Answered(404, "", "text/plain");
    // With exceptions turned off, broken JSON gives a discarded value, which is no object. It gets
    // the same 400 as a valid list or number.
    Json body = Json::parse(req.body, nullptr, false);
    Reply reply;
    HttpAnswer answer;
    if (!body.is_object()) {
        answer.status = 400;
        reply = Reply{nullptr, ErrorCode::kBadRequest, "the body is no JSON object"};
    } else {
        reply = route->second(body, req);
        // The HTTP status comes from the Reply, beside the error code in the body; GuestRefusal
        // sets both a status and a wait, which becomes the Retry-After header.
        answer.status = reply.status;
        if (reply.retryAfter > 0)
            answer.headers.emplace_back("Retry-After", std::to_string(reply.retryAfter));
    }
    answer.body = Json{{"data", reply.data}, {"error_code", reply.errorCode}, {"msg", reply.msg}}.dump();
    return answer;
}

HttpAnswer GameServer::Health() {
    // Draining is tested first, so a server on its way out says so without asking the store.
    if (m_Http.Draining()) return Answered(503, "draining", "text/plain");
    std::string reason;
    if (!m_Store->Healthy(reason)) return Answered(503, reason, "text/plain");
    return Answered(200, "ok", "text/plain");
}

// A file of the files folder; a path that would leave it, or names a hidden file, is not found.
HttpAnswer GameServer::File(const std::string& path) {
    namespace fs = std::filesystem;
    HttpAnswer missing = Answered(404, "", "text/plain");
    std::stringstream parts(path);
    // The leading dot covers "." and ".." as well as hidden names, and an empty part comes from a
    // doubled slash or one at the start.
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part[0] == '.') return missing;
    std::error_code ec;
    const fs::path root = fs::canonical(m_Settings.filesDir, ec);
    // canonical resolves symbolic links, so the comparison below sees where the file really lies
    // and a link that leads out of the folder is not followed.
    const fs::path file = fs::canonical(root / path, ec);
    if (ec || !fs::is_regular_file(file, ec)) return missing;
    // The slash at the end is needed: without it "/srv/files2/a" would count as inside
    // "/srv/files".
    const std::string rootText = root.string() + "/";
    if (file.string().compare(0, rootText.size(), rootText) != 0) return missing;
    HttpAnswer answer;
    // The open descriptor goes out with the answer and is not closed here. O_CLOEXEC keeps it from
    // programs this process may start.
    answer.fileFd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (answer.fileFd < 0) return missing;
    answer.fileSize = fs::file_size(file, ec);
    const std::string ext = file.extension().string();
    // The comparison is case-sensitive, so ".PNG" goes out as plain bytes, like other unlisted
    // endings.
    answer.contentType = ext == ".json"   ? "application/json"
                         : ext == ".png"  ? "image/png"
                         : ext == ".jpg"  ? "image/jpeg"
                         : ext == ".webp" ? "image/webp"
                                          : "application/octet-stream";
    return answer;
}

// Gives nothing when the guest may come in, else a finished 429 reply with the wait in seconds.
std::optional<GameServer::Reply> GameServer::GuestRefusal(const std::string& client) {
    int retryAfter = 0;
    const char* passed = nullptr;
    // The address is asked first, and a refusal there ends the test, so one busy address does not
    // use up the allowance all guests share. That shared limit is kept under the single key "".
    if (!m_GuestsByAddress.Take(client, retryAfter))
        passed = "guest_address";
    else if (!m_Guests.Take("", retryAfter))
        passed = "guest_global";
    if (!passed) return std::nullopt;
    m_Metrics.Limited(passed);
    Reply refusal{nullptr, ErrorCode::kTooManyRequests, "too many new guests; try again later"};
    refusal.status = 429;
    refusal.retryAfter = retryAfter;
    return refusal;
}

// Makes a token for the account and stores its session; an empty result means failure.
std::string GameServer::NewSession(int64_t account) {
    std::string token = SignedToken::NewNonce() + SignedToken::NewNonce();
    // The two nonces have to come to 64 characters together; another length means that one was not
    // made, and no session is stored.
    if (token.size() != 64) return {};
    const int64_t t = now();
    // The store gets only the SHA-256 of the token, and the token itself goes to the caller.
    // SessionOf hashes the cookie in the same way, so the two have to stay alike.
    if (!m_Store->AddSession(SignedToken::Sha256Hex(token), account, t + m_Settings.sessionSeconds, t))
        return {};
    return token;
}

// Both branches leave an account number and a login status, from which one common end makes the
// session and the answer. Refusals return before a session exists.
GameServer::Reply GameServer::Login(const Json& body, const HttpRequest& req) {
    std::string loginType, accountToken, userIdentifier;
    if (!Text(body, "login_type", loginType) || !Text(body, "account_token", accountToken))
        return {nullptr, ErrorCode::kBadRequest, "login_type and account_token are texts"};
    // The result is ignored because the field is optional here; only the "apple" branch compares
    // it, and a missing one is then an empty text.
    Text(body, "user_identifier", userIdentifier);
    const int64_t t = now();
    int64_t account = 0;
    int loginStatus = 0;
    if (loginType == "unity") {
        // A guest carries no identity: every guest login is a new account, so they are bounded.
        if (auto refusal = GuestRefusal(req.client)) return *refusal;
        // Swept once a minute, not at every login: the sweep reads every old guest's row.
        if (int64_t last = m_LastGuestSweep;
            t - last >= 60 && m_LastGuestSweep.compare_exchange_strong(last, t))
            m_Store->PurgeAbandonedGuests(t - int64_t(m_Settings.guestDays) * 86400);
        // A guest has no subject to be found by again, so the session token is what leads back to
        // this account.
        account = m_Store->CreateAccount(loginType, std::nullopt, t);
        // 1 says that this call made the account, 0 that it was there before.
        loginStatus = 1;
    } else if (loginType == "apple" || loginType == "facebook") {
        const std::string& key = loginType == "apple" ? m_Settings.platformKey : m_Settings.socialKey;
        // The key follows the login type, so a credential signed with one key does not pass for
        // the other type unless the two settings are equal.
        auto claims = Services::SignedToken::Verify(accountToken, key);
        if (!claims || claims->subject.empty() || claims->nonce.empty())
            return {nullptr, ErrorCode::kBadCredential, "the credential does not check"};
        if (loginType == "apple" && claims->subject != userIdentifier)
            return {nullptr, ErrorCode::kBadCredential, "the credential names another account"};
        // A credential is out of time from the very second it expires. Its issue time may lie
        // ahead by the allowed skew: with 30 seconds and t at 1000, 1030 passes and 1031 does not.
        if (claims->expiresAt <= t || claims->issuedAt > t + m_Settings.clockSkewSeconds)
            return {nullptr, ErrorCode::kCredentialExpired, "the credential is out of its time"};
        // This comes after the other checks, so a credential they refuse does not use up its
        // nonce. The nonce is kept past the expiry, after which the time check above refuses the
        // credential anyway.
        if (!m_Store->RememberNonce(claims->nonce, claims->expiresAt + m_Settings.clockSkewSeconds, t))
            return {nullptr, ErrorCode::kNonceReplayed, "the credential was used before"};
        account = m_Store->FindAccount(loginType, claims->subject);
        if (account == 0) {
            // Two processes can both find no account and both try to make it. The one that gets 0
            // looks again, finds the other's account and reports it as an existing one, with
            // status 0.
            account = m_Store->CreateAccount(loginType, claims->subject, t);
            loginStatus = 1;
            // Another process made it a moment ago.
            if (account == 0 && (account = m_Store->FindAccount(loginType, claims->subject)) != 0)
                loginStatus = 0;
        }
    } else {
        return {nullptr, ErrorCode::kUnknownLoginType, "unknown login_type"};
    }
    // An account that was not made and a session that was not stored end in the same error.
    std::string token = account > 0 ? NewSession(account) : std::string();
    if (token.empty()) return {nullptr, ErrorCode::kStoreFailed, "the account could not be stored"};
    // Only a login that has its session is counted.
    m_Metrics.Login(loginType == "unity" ? "guest" : loginType);
    Json data = {{"auth_token", token},
                 {"login_status", loginStatus},
                 {"login_type", loginType},
                 {"user_id", UserIdOf(account)},
                 {"revision", 0}};
    // An account without a snapshot keeps revision 0, the same base InfoUpdate assumes when the
    // client sends none.
    if (auto snapshot = m_Store->LoadSnapshot(account)) {
        data["revision"] = snapshot->revision;
        Json info = Json::parse(snapshot->userInfo, nullptr, false);
        // Stored text that does not parse is left out, while its revision still goes to the
        // client.
        if (info.is_object()) data["user_info"] = info;
    }
    return Ok(data);
}

// Gives the account for the cookie's token, or a value of 0 or less with `refusal` filled in.
// Callers test for `<= 0`, so kSessionStoreFailed must not be positive. A request without a token
// never reaches the store.
int64_t GameServer::SessionOf(const HttpRequest& req, Reply& refusal) {
    std::string token = CookieToken(req);
    int64_t account = token.empty() ? 0 : m_Store->SessionAccount(SignedToken::Sha256Hex(token), now());
    if (account == 0) refusal = {nullptr, ErrorCode::kNoSession, "no session"};
    if (account == -1) refusal = {nullptr, ErrorCode::kSessionExpired, "the session has expired"};
    if (account == kSessionStoreFailed) refusal = {nullptr, ErrorCode::kStoreFailed, "the store failed"};
    return account;
}

GameServer::Reply GameServer::Logout(const HttpRequest& req, bool deleteAccount) {
    Reply refusal;
    int64_t account = SessionOf(req, refusal);
    if (account <= 0) return refusal;
    // Without the delete flag only the session of this request's cookie ends; the account's other
    // sessions are not touched.
    bool ok = deleteAccount ? m_Store->DeleteAccount(account)
                            : m_Store->DeleteSession(SignedToken::Sha256Hex(CookieToken(req)));
    if (!ok) return {nullptr, ErrorCode::kStoreFailed, "the store failed"};
    return Ok(Json{{"auth_token", ""}});
}

GameServer::Reply GameServer::InfoUpdate(const Json& body, const HttpRequest& req) {
    Reply refusal;
    int64_t account = SessionOf(req, refusal);
    if (account <= 0) return refusal;
    auto info = body.find("user_info");
    auto revision = body.find("revision");
    if (info == body.end() || !info->is_object())
        return {nullptr, ErrorCode::kBadRequest, "user_info is an object"};
    // A missing revision counts as 0, the base of a client that has no saved copy; one that is not
    // a whole number is refused.
    int64_t base = 0;
    if (revision != body.end()) {
        if (!revision->is_number_integer()) return {nullptr, ErrorCode::kBadRequest, "revision is a number"};
        base = revision->get<int64_t>();
    }
    std::string device;
    // A device name that is no text or is longer than 64 bytes is dropped and the save goes on
    // without it.
    if (auto d = body.find("device");
        d != body.end() && d->is_string() && d->get_ref<const std::string&>().size() <= 64)
        device = d->get<std::string>();
    Snapshot stored;
    // `stored` comes back with the new revision after a save, or with the server's copy when the
    // base is old. If two devices both start from revision 5 and one saves, the other's upload is
    // stale and it gets that copy to choose from.
    switch (m_Store->SaveSnapshot(account, base, device, info->dump(), now(), stored)) {
        case SaveResult::Saved:
            return Ok(Json{{"revision", stored.revision}});
        case SaveResult::Stale: {
            m_Metrics.StaleUpload();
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

// The file is read at each call, so a changed list goes out without a restart. No folder, no file
// and a broken file all give the empty list, and only the broken one is logged.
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
    // A list or a bare value is refused as well as broken JSON, because the answer passes the
    // object on as it stands.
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
    // The length limit keeps the file name short, and an empty name would otherwise ask for a file
    // called just ".json".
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
    // The name is checked before it becomes part of a path, so a slash or a dot never gets that
    // far.
    if (!Text(body, "language", language) || !IsLanguageName(language))
        return {nullptr, ErrorCode::kBadRequest, "language is not a language name"};
    // Starts as an empty list, so a missing folder, a missing file or a broken one still gives a
    // successful answer with no texts.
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

// Both fields have to be there as texts, but either may be empty; one that is not has to look like
// a language name. The values are checked and then dropped.
GameServer::Reply GameServer::ClientInfo(const Json& body) {
    std::string language, device;
    if (!Text(body, "language", language) || !Text(body, "device_language", device) ||
        (!language.empty() && !IsLanguageName(language)) || (!device.empty() && !IsLanguageName(device)))
        return {nullptr, ErrorCode::kBadRequest, "languages are not language names"};
    return Ok(nullptr);
}

}  // namespace DrelkServer
