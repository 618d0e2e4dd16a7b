#pragma once
// The events of the mediation service, one set per ad kind. Every event carries the ad unit id; the
// pointers may be null when the service has no such information, and are valid during the call only.
#include <string>

#include "engine/core/Action.h"
#include "services/ads/AdTypes.h"

namespace Services {

struct FullscreenAdEvents {
    Engine::Action<const std::string&, const AdInfo*> loaded;
    Engine::Action<const std::string&, const AdError*> loadFailed;
    Engine::Action<const std::string&, const AdInfo*> displayed;
    Engine::Action<const std::string&, const AdError*, const AdInfo*> displayFailed;
    Engine::Action<const std::string&, const AdInfo*> clicked;
    Engine::Action<const std::string&, const AdInfo*> hidden;
    Engine::Action<const std::string&, const AdInfo*> revenuePaid;
};

struct RewardedAdEvents : FullscreenAdEvents {
    Engine::Action<const std::string&, const AdReward&, const AdInfo*> receivedReward;
};

struct BannerAdEvents {
    Engine::Action<const std::string&, const AdInfo*> loaded;
    Engine::Action<const std::string&, const AdError*> loadFailed;
    Engine::Action<const std::string&, const AdInfo*> clicked;
    Engine::Action<const std::string&, const AdInfo*> revenuePaid;
    Engine::Action<const std::string&, const AdInfo*> expanded;
    Engine::Action<const std::string&, const AdInfo*> collapsed;
};

}  // namespace Services
