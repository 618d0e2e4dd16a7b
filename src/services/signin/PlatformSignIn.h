#pragma once
// The phone platform's own account sign-in. The game makes a manager, asks it to sign in, and
// pumps it every frame: results are delivered only inside Pump, so a manager that is no longer
// pumped never answers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {

enum class SignInScope { FullName, Email };

struct PersonName {
    std::string givenName;
    std::string familyName;
};

struct PlatformCredential {
    std::string userId;
    std::optional<std::string> email;        // only with the Email scope, and when the player shares it
    std::optional<PersonName> fullName;      // only with the FullName scope
    std::vector<uint8_t> identityToken;      // UTF-8 text as bytes; never to be logged
    std::vector<uint8_t> authorizationCode;  // UTF-8 text as bytes; never to be logged
};

struct SignInError {
    // Codes of the local platform; the game only logs them.
    static constexpr int kUnknown = 1000;
    static constexpr int kCancelled = 1001;
    static constexpr int kFailed = 1004;
    int code = kUnknown;
    std::string message;
};

class PlatformSignInManager {
  public:
    virtual ~PlatformSignInManager() = default;
    // Runs with a reason text when the platform withdraws the game's access to the account.
    virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) = 0;
    // Exactly one of the two callbacks runs later, inside Pump.
    virtual void SignIn(const std::vector<SignInScope>& scopes,
                        std::function<void(const PlatformCredential&)> onSuccess,
                        std::function<void(const SignInError&)> onError) = 0;
    virtual void Pump() = 0;
};

class PlatformSignIn {
  public:
    virtual ~PlatformSignIn() = default;
    virtual bool IsSupported() const = 0;
    // Nullptr when the platform does not support sign-in.
    virtual std::unique_ptr<PlatformSignInManager> CreateManager() = 0;

    static PlatformSignIn& Default();
    // Installs a replacement; nullptr drops it, and the next Default() builds a fresh local one.
    static void SetDefault(std::shared_ptr<PlatformSignIn> signIn);
};

// Text of a byte token (the tokens are UTF-8 text).
inline std::string TokenText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace Services
