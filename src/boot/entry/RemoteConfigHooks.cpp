#include "boot/entry/RemoteConfigHooks.h"

#include "story/StoryLineManager.h"
#include "tracking/FBRemoteConfigManager.h"

namespace DrelkGame {

void ConnectRemoteConfig() {
    FBRemoteConfigManager::LastChapterId = []() -> std::optional<int32_t> {
        const int32_t last = StoryLineManager::GetLastChapterId();
        if (last < 0) return std::nullopt;
        return last;
    };
}

}  // namespace DrelkGame
