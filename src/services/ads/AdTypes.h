#pragma once
// What the ad mediation service hands to the game with its events.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Services {

enum class AdKind { Rewarded, Interstitial, Banner };

enum class BannerPosition { TopCenter, BottomCenter };

// Error codes of the mediation service.
namespace AdErrorCodes {
constexpr int kNoFill = 1001;
constexpr int kNetworkError = 1002;
constexpr int kNotInitialized = 1003;
constexpr int kNotReady = 1004;
constexpr int kDisplayFailed = 1005;
constexpr int kAlreadyShowing = 1006;
constexpr int kUnknownAdUnit = 1007;
}  // namespace AdErrorCodes

enum class NetworkLoadState { NotAttempted, Loaded, FailedToLoad };

// One ad network of the mediation waterfall, as it answered the last load.
struct NetworkResponse {
    std::string networkName;
    std::map<std::string, std::string> credentials;  // "placement_id" among them
    NetworkLoadState loadState = NetworkLoadState::NotAttempted;
    int64_t latencyMillis = 0;
    int errorCode = 0;
    std::string errorMessage;
};

struct AdInfo {
    std::string adUnitId;
    std::string format;  // "REWARDED", "INTER" or "BANNER"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;  // the game's placement text of the show
    std::string creativeId;
    double revenue = 0;  // US dollars for this impression
    std::string revenuePrecision = "estimated";
};

struct AdError {
    int code = 0;
    std::string message;
    std::vector<NetworkResponse> waterfall;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

const char* AdFormatText(AdKind kind);

}  // namespace Services
