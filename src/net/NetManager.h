#pragma once
// Every request to the game server: a JSON POST to the base address joined with a path, with the
// cookie (the session token while signed in) and "X-TS-Sec" headers and a 5 s time-out. The reply
// must be a JSON envelope of at most 1 MiB; anything else is a failed request (logged). Exactly
// one of the two callbacks runs, on the main thread, in a later frame.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "net/NetResponse.h"

namespace DrelkGame {

// A request body, written once when the post is made.
struct NetBody {
    NetBody(const nlohmann::json& j) : text(j.dump()) {}          // NOLINT: implicit on purpose
    NetBody(const nlohmann::ordered_json& j) : text(j.dump()) {}  // NOLINT
    std::string text;
};

class NetManager {
  public:
    static constexpr int CONST_TIME_OUT_SECOND = 5;  // design name
    static constexpr size_t kMaxReplyBytes = 1 << 20;

    // Extra cookie pairs, sent in this order after the token.
    using CookieDic = std::vector<std::pair<std::string, std::string>>;
    // True when the reply is acceptable; the reply may be none.
    template <class T>
    using ResponseCheckAction = std::function<bool(const NetResponse<T>* response)>;
    using RetryAction = std::function<void()>;
    template <class T>
    using Resolve = std::function<void(const NetResponse<T>& response)>;
    using Reject = std::function<void(const std::string& error)>;

    // The session token while one is held, else "null".
    static std::string GetToken();
    // The cookie header: auth_token=TOKEN while signed in ("null" otherwise), then the pairs.
    static std::string CookieText(const CookieDic* cookies);
    // Runs `action` once after `secondDelay` seconds of game time.
    static void RetryDelay(float secondDelay, RetryAction action);

    // The envelope before its data is typed.
    struct Envelope {
        int error_code = 0;  // design name
        std::string msg;
        nlohmann::json data;  // null when absent
    };
    // `envelope` is null on a failure, with `error` saying why.
    using EnvelopeDone = std::function<void(const Envelope* envelope, const std::string& error)>;
    // Posts and reads the envelope; a failed transfer is repeated `retries` times, `delay` apart.
    static void Send(const std::string& path, std::shared_ptr<const std::string> body, int retries,
                     float delay, const CookieDic* cookies, EnvelopeDone done);
    // Reads a reply's body (already known to be a 2xx JSON answer) into the envelope.
    static bool ReadEnvelope(const std::string& body, Envelope& envelope, std::string& error);

    template <class T>
    static void Post(const std::string& path, const NetBody& requestBody, int retries,
                     float retrySecondsDelay, ResponseCheckAction<T> responseCheckAction,
                     const CookieDic* cookieDic, Resolve<T> resolve, Reject reject) {
        auto body = std::make_shared<const std::string>(requestBody.text);
        PostText<T>(path, std::move(body), retries, retrySecondsDelay, std::move(responseCheckAction),
                    cookieDic, std::move(resolve), std::move(reject));
    }
    template <class T>
    static void Post(const std::string& path, const NetBody& requestBody, int retries,
                     float retrySecondsDelay, Resolve<T> resolve, Reject reject) {
        Post<T>(path, requestBody, retries, retrySecondsDelay, nullptr, nullptr, std::move(resolve),
                std::move(reject));
    }

  private:
    template <class T>
    static bool Typed(const std::string& path, const Envelope& e, NetResponse<T>& out, std::string& error) {
        out.error_code = e.error_code;
        out.msg = e.msg;
        if (e.data.is_null()) return true;
        try {
            out.data = e.data.get<T>();
        } catch (const std::exception& ex) {
            error = "its data does not read: " + std::string(ex.what());
            Engine::Log::Warning(Engine::Str("NetManager: the reply of ", path, " is refused: ", error));
            return false;
        }
        return true;
    }

    template <class T>
    static void PostText(const std::string& path, std::shared_ptr<const std::string> body, int retries,
                         float delay, ResponseCheckAction<T> check, const CookieDic* cookies,
                         Resolve<T> resolve, Reject reject) {
        Send(path, body, retries, delay, cookies, [=](const Envelope* envelope, const std::string& error) {
            if (!envelope) {
                if (reject) reject(error);
                return;
            }
            NetResponse<T> response;
            std::string why;
            if (!Typed(path, *envelope, response, why)) {
                if (reject) reject(why);
                return;
            }
            if (retries < 1 || !check || check(&response)) {
                if (resolve) resolve(response);
                return;
            }
            // Rejected by the caller's check: posted again later, without the cookie pairs.
            RetryDelay(delay,
                       [=] { PostText<T>(path, body, retries - 1, delay, check, nullptr, resolve, reject); });
        });
    }
};

}  // namespace DrelkGame
