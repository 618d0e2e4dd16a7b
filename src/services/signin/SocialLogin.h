#pragma once
// The social network login: started once with the game's app id, then logs the player in with
// read permissions and keeps the access token. Callbacks run on the main thread in a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Services {

struct SocialAccessToken {
    std::string tokenString;  // never to be logged
    std::string userId;
    std::vector<std::string> permissions;  // granted
    int64_t expiresUtcSeconds = 0;
};

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;                       // empty unless the login failed
    std::optional<SocialAccessToken> token;  // set when logged in
};

class SocialLogin {
  public:
    virtual ~SocialLogin() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetAppIds(const std::vector<std::string>& appIds) = 0;
    // `onInitComplete` runs once the start has been tried (check IsInitialized). `onGameShown`
    // runs with false when the network's screens cover the game and with true when they leave.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
    // The result callback runs once.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;

    static SocialLogin& Default();
    // Installs a replacement; nullptr drops it, and the next Default() builds a fresh local one.
    static void SetDefault(std::shared_ptr<SocialLogin> login);
};

}  // namespace Services
