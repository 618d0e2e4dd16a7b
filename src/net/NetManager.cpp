/*
 * Posts JSON to the game server and turns each reply into an Envelope. Send builds the request,
 * checks the answer in order (size, transfer, content type, envelope) and either calls done with
 * the envelope or tries again through RetryDelay until no retries are left. The session token
 * comes from AuthTokenStore and the address from NetConstant, both read anew for each transfer, so
 * a retry follows a change of either.
 */
#include "net/NetManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/JsonBounds.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/time/WallClock.h"
#include "foundations/coroutine/CoroutineHelper.h"
#include "framework/core/Components.h"
#include "framework/webrequest/WebRequestComponent.h"
#include "net/AuthTokenStore.h"
#include "net/NetConstant.h"

namespace DrelkGame {
namespace {

std::string Lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Only the header's key is lowered, so name must be given in lower case. The first match wins; no
// match gives an empty string.
std::string HeaderOf(const Framework::WebRequestResult& r, const std::string& name) {
    for (const auto& [key, value] : r.headers)
        if (Lower(key) == name) return value;
    return {};
}

// Hands done its failure through the main thread queue instead of calling it from within Send.
void FailLater(NetManager::EnvelopeDone done, std::string error) {
    Engine::MainThreadQueue::Post([done = std::move(done), error = std::move(error)] {
        if (done) done(nullptr, error);
    });
}

}  // namespace

std::string NetManager::GetToken() {
    std::string token = AuthTokenStore::Token();
    return token.empty() ? std::string("null") : token;
}

// Token "abc" with the pair lang=en gives "auth_token=abc; lang=en". Signed out, the text starts
// with a bare "null" in place of the auth_token pair.
std::string NetManager::CookieText(const CookieDic* cookies) {
    std::string token = AuthTokenStore::Token();
    std::string text = token.empty() ? std::string("null") : "auth_token=" + token;
    if (cookies)
        for (const auto& [key, value] : *cookies) text += "; " + key + "=" + value;
    return text;
}

void NetManager::RetryDelay(float secondDelay, RetryAction action) {
    CoroutineHelper::Instance()->DoActionDelay(secondDelay, std::move(action));
}

// On false, error says why and envelope may be partly filled, so use it only after true. Missing
// or null error_code and msg keep the defaults of a new Envelope.
bool NetManager::ReadEnvelope(const std::string& body, Envelope& envelope, std::string& error) {
    if (body.size() > kMaxReplyBytes) {
        error = "the reply is over 1 MiB";
        return false;
    }
    // A player's snapshot (the login's user_info) nests a dozen levels at most.
    static const Engine::JsonBounds kBounds{kMaxReplyBytes, 48, 500000};
    // Checked on the raw text, before the parser builds a tree from it.
    if (std::string why = kBounds.Check(body); !why.empty()) {
        error = "the reply " + why;
        return false;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value.
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded()) {
        error = "the reply is no JSON";
        return false;
    }
    if (!j.is_object()) {
        error = "the reply is no JSON object";
        return false;
    }
    envelope = Envelope{};
    if (auto it = j.find("error_code"); it != j.end() && !it->is_null()) {
        if (!it->is_number_integer()) {
            error = "its error_code is no number";
            return false;
        }
        // Cut to an int, a code of 2^32 would read as a success.
        if (!Engine::JsonFits<int>(*it)) {
            error = "its error_code " + it->dump() + " is out of range";
            return false;
        }
        envelope.error_code = it->get<int>();
    }
    if (auto it = j.find("msg"); it != j.end() && !it->is_null()) {
        if (!it->is_string()) {
            error = "its msg is no text";
            return false;
        }
        envelope.msg = it->get<std::string>();
    }
    if (auto it = j.find("data"); it != j.end()) envelope.data = *it;
    return true;
}

// body must not be null; it is shared so that retries send the same text. cookies may be null and
// is read only during this call. retries counts the repeats after the first transfer: 2 allows
// three in all, each repeat delay seconds after a failure. A missing server address is not
// retried.
void NetManager::Send(const std::string& path, std::shared_ptr<const std::string> body, int retries,
                      float delay, const CookieDic* cookies, EnvelopeDone done) {
    const std::string base = NetConstant::URL();
    auto* web = Framework::Components::Get<Framework::WebRequestComponent>();
    if (base.empty() || !web) {
        Engine::Log::Info(Engine::Str("NetManager: no game server; the post to ", path, " fails"));
        FailLater(std::move(done), "no game server for " + path);
        return;
    }
    Framework::WebRequestInfo info;
    info.uri = base + path;
    info.body = *body;
    info.timeoutSeconds = static_cast<float>(CONST_TIME_OUT_SECOND);
    // Cut off past the limit rather than read whole and refused.
    info.maxBodyBytes = kMaxReplyBytes;
    info.headers.emplace_back("Content-Type", "application/json");
    info.headers.emplace_back("cookie", CookieText(cookies));
    // The device clock, never the server's; left out at or before the first second of 1970.
    const int64_t seconds = Engine::WallClock::UtcNowSeconds();
    if (seconds >= 1) info.headers.emplace_back("X-TS-Sec", std::to_string(seconds));
    // A repeated transfer carries the same cookie pairs.
    auto pairs = std::make_shared<const CookieDic>(cookies ? *cookies : CookieDic{});
    web->AddWebRequest(std::move(info), {}, [=](const Framework::WebRequestResult& r) {
        std::string error;
        Envelope envelope;
        if (r.tooLarge) {
            error = "the reply is over 1 MiB";
        } else if (!r.success) {
            // The content type is searched for "json", so "application/json; charset=utf-8" passes
            // and a missing header does not.
            error = r.timedOut ? "no answer in time" : r.error;
        } else if (Lower(HeaderOf(r, "content-type")).find("json") == std::string::npos) {
            error = "the reply is no JSON (" + HeaderOf(r, "content-type") + ")";
        } else if (ReadEnvelope(r.body, envelope, error)) {
            // A readable envelope ends the post even if its error_code reports an error; judging
            // the code is left to done.
            if (done) done(&envelope, {});
            return;
        }
        Engine::Log::Warning(Engine::Str("NetManager: the post to ", path, " failed: ", error));
        if (retries < 1) {
            if (done) done(nullptr, error);
            return;
        }
        // The lambda holds pairs, which keeps the pointer valid until the repeated Send has made
        // its own copy.
        RetryDelay(delay, [=] { Send(path, body, retries - 1, delay, pairs.get(), done); });
    });
}

}  // namespace DrelkGame
