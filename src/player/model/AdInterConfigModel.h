#pragma once
// The remote interstitial values ("KInterAdConfig"): an "IOS" and an "Android" block, each field -1
// unless the value gives it; -1 keeps the current value. Only the Android block is used. The remote
// configuration parses it and keeps the parsed model here, where a proxy made later in the run
// finds it.
#include <cstdint>
#include <optional>
#include <string>

#include "player/model/PlatformConfig.h"

namespace DrelkGame {

struct AdInterConfigDataModel {
    int32_t level = -1;
    int32_t ads = -1;
    int32_t cd = -1;
    int32_t afterRewardAdCD = -1;
    int32_t appStartCD = -1;
    int32_t intervalCountShowADSale = -1;
    int32_t iapCD = -1;
};

struct AdInterConfigModel {
    // design names
    std::optional<AdInterConfigDataModel> IOS;
    std::optional<AdInterConfigDataModel> Android;

    // Reads the remote text (PlatformConfig::Parse).
    static std::optional<AdInterConfigModel> Parse(const std::string& text) {
        using D = AdInterConfigDataModel;
        return PlatformConfig::Parse<AdInterConfigModel, D>(
            text, "AdInterConfigModel",
            {{"level", &D::level},
             {"ads", &D::ads},
             {"cd", &D::cd},
             {"afterRewardAdCD", &D::afterRewardAdCD},
             {"appStartCD", &D::appStartCD},
             {"intervalCountShowADSale", &D::intervalCountShowADSale},
             {"iapCD", &D::iapCD}});
    }

    // Set by the remote configuration after each parse; read by the interstitial state at start.
    static std::optional<AdInterConfigModel>& Latest() {
        static std::optional<AdInterConfigModel> latest;
        return latest;
    }
};

}  // namespace DrelkGame
