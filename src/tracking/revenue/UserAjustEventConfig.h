#pragma once
// The revenue milestone config shipped with the game (Common/UserAjustEventConfig.json under the
// art root): revenue targets, rewarded-ad count targets, each with a list for the first lifetime
// day only, and level targets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// design names
namespace DrelkGame {

enum class ArpType : int32_t { NONE = 0, AD = 1, IAP = 2 };
const char* ArpTypeName(ArpType type);

struct UserArpEvent {
    std::string name;
    std::string adjustEventAndroid;
    std::string adjustEventIOS;  // carried, not read
    float targetArp = 0;
    int32_t arpType = 0;  // bits: 1 ad revenue, 2 purchase revenue
};

struct UserAdIpuEvent {
    std::string name;
    std::string adjustEventAndroid;
    std::string adjustEventIOS;
    int32_t targetCount = 0;
};

struct UserLevelEvent {
    std::string name;
    std::string adjustEventAndroid;
    std::string adjustEventIOS;
    int32_t targetLevel = 0;
};

class UserAjustEventConfig {
  public:
    static constexpr const char* kShortPath = "Common/UserAjustEventConfig.json";

    std::vector<UserArpEvent> arpEvents;
    std::vector<UserArpEvent> arpEventsDay0;
    std::vector<UserAdIpuEvent> adIpuEvents;
    std::vector<UserAdIpuEvent> adIpuEventsDay0;
    std::vector<UserLevelEvent> levelEvents;

    // None, with `error` set, when the text is not such a config.
    static std::optional<UserAjustEventConfig> Parse(const std::string& text, std::string* error = nullptr);
};

}  // namespace DrelkGame
