// Every route of the game server with a body from the input, answered as the front answers a
// request (GameServer::Dispatch), on a store in a temporary SQLite file and without a socket. The
// first byte picks the route, whether the request carries a live session, and whether a credential
// the server can check takes the place of the body's "account_token": "signed". Whatever the body,
// the answer is the envelope, and a refusal is an error code, never a success.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/server/GameServer.h"
#include "fuzz/FuzzSupport.h"
#include "services/signin/SignedToken.h"

using namespace DrelkServer;
using nlohmann::json;

namespace {

const char* const kRoutes[] = {"/a/gb/open/user/login",           "/a/gb/open/user/logout",
                               "/a/gb/open/user/unsubscribe",     "/a/gb/open/user/info-update",
                               "/a/fit/game/system/current_time", "/a/gb/open/app-resource/config",
                               "/a/gb/open/story-gift/get",       "/a/gb/open/localization",
                               "/a/gb/open/user/info/collect",    "/a/gb/open/player/updata"};
constexpr size_t kRouteCount = sizeof(kRoutes) / sizeof(kRoutes[0]);
const std::string kPlatformKey = "fuzz-platform-key";
const std::string kSocialKey = "fuzz-social-key";

int64_t s_Now = 1767225600;

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

GameServer& Server() {
    static GameServer* server = [] {
        const std::string files = Fuzz::Folder() + "/files";
        std::filesystem::create_directories(files + "/localization");
        Write(
            files + "/bundles.json",
            R"({"data": [{"resource_id": 1, "resource_filename": "a.bundle", "version": 2}], "recommended_app_version": 10})");
        Write(files + "/story_gift.json", R"({"id": 3, "reward": [{"type": 1, "count": 50}]})");
        Write(files + "/localization/English.json", R"([{"id": 1, "text": "Hi {0}", "map": []}])");
        ServerSettings settings;
        settings.db = Fuzz::Folder() + "/server.db";
        settings.filesDir = files;
        settings.platformKey = kPlatformKey;
        settings.socialKey = kSocialKey;
        // Each input that needs a session signs a guest in first: no bound on guests here.
        settings.guestsPerAddressMinute = 0;
        settings.guestsPerMinute = 0;
        auto* s = new GameServer(settings);  // never freed: the exit handler removes its folder
        std::string error;
        if (!s->Open(error)) {
            std::fprintf(stderr, "server_routes: %s\n", error.c_str());
            std::abort();
        }
        // An hour an input: old guests, sessions and nonces expire, so the file stays small.
        s->now = [] { return s_Now; };
        return s;
    }();
    return *server;
}

HttpAnswer Post(const std::string& path, std::string body, const std::string& cookie = {}) {
    HttpRequest req;
    req.method = "POST";
    req.path = path;
    req.client = "10.0.0.1";
    req.cookie = cookie;
    req.body = std::move(body);
    return Server().Dispatch(req);
}

// The envelope of an answer; traps when the answer is none.
json Envelope(const HttpAnswer& answer) {
    json j = json::parse(answer.body, nullptr, false);
    if (!j.is_object() || !j.contains("data") || !j["error_code"].is_number_integer() ||
        !j["msg"].is_string())
        __builtin_trap();
    return j;
}

std::string GuestCookie() {
    json j = Envelope(Post(kRoutes[0], R"({"login_type": "unity", "account_token": ""})"));
    const json& token = j["data"].is_object() ? j["data"]["auth_token"] : json();
    return token.is_string() ? "auth_token=" + token.get<std::string>() : std::string();
}

// The body with a credential the server can check in place of "account_token": "signed".
std::string WithCredential(const std::string& body) {
    json j = json::parse(body, nullptr, false);
    if (!j.is_object()) return body;
    auto token = j.find("account_token");
    if (token == j.end() || *token != "signed") return body;
    Services::TokenClaims claims;
    auto subject = j.find("user_identifier");
    claims.subject =
        subject != j.end() && subject->is_string() ? subject->get<std::string>() : "fuzz-subject";
    claims.nonce = Services::SignedToken::NewNonce();
    claims.issuedAt = s_Now;
    claims.expiresAt = s_Now + 600;
    // The input's "login_type" may be any kind of value: compare, never convert.
    auto type = j.find("login_type");
    const bool platform = type != j.end() && *type == "apple";
    *token = Services::SignedToken::Sign(claims, platform ? kPlatformKey : kSocialKey);
    return j.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    if (size == 0) return 0;
    s_Now += 3600;
    const std::string path = kRoutes[(data[0] & 0x7f) % kRouteCount];
    const bool session = data[0] & 0x80;
    std::string body = WithCredential(Fuzz::Text(data + 1, size - 1));
    const std::string cookie = session ? GuestCookie() : std::string();
    HttpAnswer answer = Post(path, std::move(body), cookie);
    json envelope = Envelope(answer);
    if (answer.status != 200 && envelope["error_code"] == 0)
        __builtin_trap();  // a refusal that reads as a success
    return 0;
}
