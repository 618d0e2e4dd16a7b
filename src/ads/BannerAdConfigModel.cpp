/*
 * Parses the remote banner text by handing PlatformConfig the field names and the struct members
 * they fill.
 */
#include "ads/BannerAdConfigModel.h"

#include "player/model/PlatformConfig.h"

namespace DrelkGame {

std::optional<BannerAdConfigModel> BannerAdConfigModel::Parse(const std::string& text) {
    using D = BannerAdConfigDataModel;
    return PlatformConfig::Parse<BannerAdConfigModel, D>(text, "BannerAdConfigModel",
                                                         {{"level", &D::level}, {"ads", &D::ads}});
}

}  // namespace DrelkGame
