/*
 * Plays the phone's account sign-in from the settings. A manager queues each request with a due
 * time, and its Pump hands out withdrawals of access first, then answers the requests that have
 * come due. The service and its managers share one Registry, which lists the live managers and
 * counts requests; managers enter it when built and leave it when destroyed. Successful answers
 * carry an identity token signed through SignedToken.
 */
#include "services/signin/LocalPlatformSignIn.h"

#include <algorithm>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "services/core/ServiceSettings.h"
#include "services/signin/SignedToken.h"

namespace Services {
namespace {
constexpr const char* kSection = "signIn";

// Appends 32 hex digits to the prefix, each from the low four bits of one draw, so "local-code."
// gives 43 bytes. The generator is seeded once and then shared by later calls.
std::vector<uint8_t> NewToken(const std::string& prefix) {
    static std::mt19937_64 gen{std::random_device{}()};
    static const char* hex = "0123456789abcdef";
    std::string s = prefix;
    for (int i = 0; i < 32; ++i) s += hex[gen() & 15];
    return {s.begin(), s.end()};
}

// Tells a missing key from a withheld one: without "email" the fallback is returned, but "email":
// null or an empty text gives nullopt, meaning not shared.
std::optional<std::string> SharedText(const nlohmann::json& section, const char* key, const char* fallback) {
    auto it = section.find(key);
    if (it == section.end()) return std::string(fallback);
    if (!it->is_string() || it->get<std::string>().empty()) return std::nullopt;
    return it->get<std::string>();
}

// Declared early because Registry stores pointers to it and has to be defined before the class
// body uses it.
class LocalManager;
}  // namespace

// The manager pointers do not own anything; they stay valid because each manager removes itself in
// its destructor.
struct LocalPlatformSignIn::Registry {
    std::vector<LocalManager*> managers;
    int requests = 0;
};

namespace {
class LocalManager final : public PlatformSignInManager {
  public:
    explicit LocalManager(std::shared_ptr<LocalPlatformSignIn::Registry> registry)
        : m_Registry(std::move(registry)) {
        m_Registry->managers.push_back(this);
    }
    // Clears the flag that a running Pump holds a share of, and leaves the list so that
    // RevokeCredentials cannot reach a dead manager.
    ~LocalManager() override {
        *m_Alive = false;
        auto& m = m_Registry->managers;
        m.erase(std::remove(m.begin(), m.end(), this), m.end());
    }

    void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) override {
        m_Revoked = std::move(callback);
    }

    void SignIn(const std::vector<SignInScope>& scopes,
                std::function<void(const PlatformCredential&)> onSuccess,
                std::function<void(const SignInError&)> onError) override {
        // Counted when asked for, whatever the answer turns out to be and even if it is never
        // pumped.
        m_Registry->requests++;
        Request r;
        r.due = Engine::Time::realtimeSinceStartupAsDouble() +
                ServiceSettings::Get<double>(kSection, "latencySeconds", 0.3);
        r.scopes = scopes;
        r.onSuccess = std::move(onSuccess);
        r.onError = std::move(onError);
        m_Requests.push_back(std::move(r));
    }

    void Pump() override {
        // A callback may replace (destroy) this manager; stop touching it then.
        auto alive = m_Alive;
        while (!m_RevokedReasons.empty()) {
            // Copied and removed before the callback runs, so a nested Pump does not deliver the
            // same reason twice.
            std::string reason = m_RevokedReasons.front();
            m_RevokedReasons.erase(m_RevokedReasons.begin());
            Engine::Log::Info("platform sign-in: the platform withdrew access to the account");
            if (m_Revoked) m_Revoked(reason);
            if (!*alive) return;
        }
        const double now = Engine::Time::realtimeSinceStartupAsDouble();
        // Only the front is examined, so answers keep the order of asking. If the latency setting
        // drops and the queue holds due times 10.3 and 10.1, nothing is answered at 10.2. The tiny
        // allowance absorbs rounding in the sums.
        while (!m_Requests.empty() && m_Requests.front().due <= now + 1e-9) {
            // Moved into a local so that the request and its callbacks outlive the queue entry,
            // and the manager too if a callback destroys it.
            Request r = std::move(m_Requests.front());
            m_Requests.erase(m_Requests.begin());
            Answer(r);
            if (!*alive) return;
        }
    }

    void Revoke(const std::string& reason) { m_RevokedReasons.push_back(reason); }

  private:
    struct Request {
        double due = 0;
        std::vector<SignInScope> scopes;
        std::function<void(const PlatformCredential&)> onSuccess;
        std::function<void(const SignInError&)> onError;
    };

    static bool Has(const std::vector<SignInScope>& scopes, SignInScope s) {
        return std::find(scopes.begin(), scopes.end(), s) != scopes.end();
    }

    // Reads the settings when the answer is due, not when it was asked for, so an outcome changed
    // in between still counts. Each path ends in at most one callback.
    void Answer(const Request& r) {
        auto section = ServiceSettings::Section(kSection);
        std::string outcome = section.value("outcome", std::string("success"));
        if (outcome != "success") {
            if (outcome != "cancel" && outcome != "fail")
                Engine::Log::Warning(
                    Engine::Str("platform sign-in: unknown outcome \"", outcome, "\"; failing"));
            SignInError e;
            if (outcome == "cancel") {
                e.code = SignInError::kCancelled;
                e.message = "The player cancelled the sign-in.";
            } else {
                // A misspelt outcome fails with the same message as "fail" but keeps its own code.
                e.code = outcome == "fail" ? SignInError::kFailed : SignInError::kUnknown;
                e.message = section.value("errorMessage", std::string("The sign-in failed."));
            }
            Engine::Log::Info(Engine::Str("platform sign-in: no account (", e.code, ": ", e.message, ")"));
            if (r.onError) r.onError(e);
            return;
        }
        PlatformCredential c;
        c.userId = section.value("userId", std::string("000001.local.player"));
        if (Has(r.scopes, SignInScope::Email)) c.email = SharedText(section, "email", "player@local.invalid");
        if (Has(r.scopes, SignInScope::FullName)) {
            auto given = SharedText(section, "givenName", "Local");
            auto family = SharedText(section, "familyName", "Player");
            // One shared part is enough for a name: an empty "givenName" with "familyName" Player
            // gives {"", "Player"}. With both withheld, fullName stays unset.
            if (given || family) c.fullName = PersonName{given.value_or(""), family.value_or("")};
        }
        // The identity token is signed with the platform's key (a setting) for the game server
        // to check, and carries a fresh nonce and a short life so that it cannot be replayed.
        const std::string key = section.value("tokenKey", std::string());
        // Sign returns an empty text for an empty key, so without this test a success would carry
        // an empty token.
        if (key.empty()) {
            Engine::Log::Warning("platform sign-in: no credential key in the settings; the sign-in fails");
            if (r.onError) r.onError(SignInError{SignInError::kFailed, "The sign-in is not set up."});
            return;
        }
        TokenClaims claims;
        claims.subject = c.userId;
        claims.nonce = SignedToken::NewNonce();
        claims.issuedAt = Engine::WallClock::UtcNowSeconds();
        // Both times are in whole seconds: issued at 1000 with the default life, the token expires
        // at 1600.
        claims.expiresAt = claims.issuedAt + section.value("tokenSeconds", int64_t{600});
        const std::string signedToken = SignedToken::Sign(claims, key);
        c.identityToken.assign(signedToken.begin(), signedToken.end());
        c.authorizationCode = NewToken("local-code.");
        Engine::Log::Info(Engine::Str("platform sign-in: signed in as ", c.userId));
        if (r.onSuccess) r.onSuccess(c);
    }

    // Shared ownership lets a manager outlive the service that made it.
    std::shared_ptr<LocalPlatformSignIn::Registry> m_Registry;
    // Held through a shared pointer so that Pump can still read the flag after the manager itself
    // is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::function<void(const std::string&)> m_Revoked;
    std::vector<std::string> m_RevokedReasons;
    std::vector<Request> m_Requests;
};
}  // namespace

LocalPlatformSignIn::LocalPlatformSignIn() : m_Registry(std::make_shared<Registry>()) {}

bool LocalPlatformSignIn::IsSupported() const {
    return ServiceSettings::Get<bool>(kSection, "supported", true);
}

std::unique_ptr<PlatformSignInManager> LocalPlatformSignIn::CreateManager() {
    // The setting is read on every call, so callers have to be ready for a null manager each time.
    if (!IsSupported()) return nullptr;
    return std::make_unique<LocalManager>(m_Registry);
}

void LocalPlatformSignIn::RevokeCredentials(const std::string& reason) {
    // Only queues the reason. No game callback runs inside the loop, so the manager list cannot
    // change under it; managers created later do not hear of this withdrawal.
    for (auto* m : m_Registry->managers) m->Revoke(reason);
}

int LocalPlatformSignIn::SignInRequests() const {
    return m_Registry->requests;
}

}  // namespace Services
