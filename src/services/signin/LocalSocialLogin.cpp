/*
 * Plays a social network login from the settings, with its delayed steps held in m_Pending. Init
 * has to succeed before activation or login is accepted. A login then reports the game as hidden,
 * waits the configured latency, reports it as shown again and builds its result from the settings
 * read at that moment. Success stores a signed token in m_Token; cancelling or failing clears the
 * one held before.
 */
#include "services/signin/LocalSocialLogin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/ServiceSettings.h"
#include "services/signin/SignedToken.h"

namespace Services {
namespace {
constexpr const char* kSection = "social";

}  // namespace

void LocalSocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) {
    m_OnGameShown = std::move(onGameShown);
    double seconds = ServiceSettings::Get<double>(kSection, "initSeconds", 0.1);
    m_Pending.After(seconds, [this, onInitComplete = std::move(onInitComplete)] {
        // Checked when the delay ends, so ids set after Init but before that moment still count. A
        // list holding only empty texts counts as no id.
        bool hasId =
            std::any_of(m_AppIds.begin(), m_AppIds.end(), [](const std::string& id) { return !id.empty(); });
        if (!hasId) {
            Engine::Log::Warning("social login: cannot start without an app id");
        } else if (ServiceSettings::Get<std::string>(kSection, "init", "ok") == "fail") {
            Engine::Log::Warning("social login: the service did not start");
        } else {
            m_Initialized = true;
        }
        // Runs after a failed start too, so the caller has to ask IsInitialized to learn how it
        // went.
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialLogin::ActivateApp() {
    if (!m_Initialized) {
        Engine::Log::Warning("social login: app activation before the service started; ignored");
        return;
    }
    ++m_Activations;
}

void LocalSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(const SocialLoginResult&)> onResult) {
    // Sends a refusal through the same queue as a real answer. It leaves m_Token alone and does
    // not hide the game.
    auto answerNow = [this, onResult](std::string error) {
        m_Pending.After(0, [onResult, error] {
            SocialLoginResult r;
            r.error = error;
            if (onResult) onResult(r);
        });
    };
    if (!m_Initialized) return answerNow("The login service has not started.");
    if (m_LoginOpen) return answerNow("A login is already in progress.");
    // Set right away, not in the queued step, so a second call before the answer is refused.
    m_LoginOpen = true;
    // The network's screens cover the game until the player is done with them.
    m_Pending.After(0, [this] {
        if (m_OnGameShown) m_OnGameShown(false);
    });
    double seconds = ServiceSettings::Get<double>(kSection, "latencySeconds", 0.5);
    m_Pending.After(seconds, [this, permissions, onResult] {
        // Cleared before any callback, so the game may start another login from inside its result
        // handler.
        m_LoginOpen = false;
        if (m_OnGameShown) m_OnGameShown(true);
        auto section = ServiceSettings::Section(kSection);
        std::string outcome = section.value("outcome", std::string("success"));
        SocialLoginResult r;
        const std::string key = section.value("tokenKey", std::string());
        // Signing with an empty key would give an empty token, so success is turned into a failure
        // before one is built.
        if (outcome == "success" && key.empty()) {
            Engine::Log::Warning("social login: no credential key in the settings; the login fails");
            outcome = "fail";
        }
        if (outcome == "success") {
            SocialAccessToken t;
            t.userId = section.value("userId", std::string("10000000000001"));
            // The 64-bit factor widens the product: 60 days are 5184000 seconds, and a 32-bit int
            // would overflow from 24856 days on.
            t.expiresUtcSeconds =
                Engine::WallClock::UtcNowSeconds() + section.value("tokenDays", 60) * int64_t{86400};
            // Signed for the game server to check, with a fresh nonce against replays.
            TokenClaims claims{t.userId, SignedToken::NewNonce(), Engine::WallClock::UtcNowSeconds(),
                               t.expiresUtcSeconds};
            t.tokenString = SignedToken::Sign(claims, key);
            auto declined = section.value("declinedPermissions", nlohmann::json::array());
            for (auto& p : permissions) {
                // Asking for public_profile and email with ["email"] declined grants
                // public_profile alone, and the login still succeeds, so callers must check the
                // granted list. A setting that is not an array declines nothing.
                bool refused =
                    declined.is_array() && std::find(declined.begin(), declined.end(), p) != declined.end();
                if (!refused) t.permissions.push_back(p);
            }
            m_Token = t;
            r.token = t;
            Engine::Log::Info(Engine::Str("social login: logged in as ", t.userId));
        } else {
            // A player who was logged in before this attempt is logged out by its failure or
            // cancellation.
            m_Token.reset();
            if (outcome == "cancel") {
                r.cancelled = true;
                Engine::Log::Info("social login: the player cancelled");
            } else {
                if (outcome != "fail")
                    Engine::Log::Warning(
                        Engine::Str("social login: unknown outcome \"", outcome, "\"; failing"));
                r.error = section.value("errorMessage", std::string("The login failed."));
                Engine::Log::Info(Engine::Str("social login: failed: ", r.error));
            }
        }
        if (onResult) onResult(r);
    });
}

void LocalSocialLogin::LogOut() {
    if (m_Token) Engine::Log::Info("social login: logged out");
    // Forgets the token only; the service stays started, and a login still open goes on to its
    // answer.
    m_Token.reset();
}

}  // namespace Services
