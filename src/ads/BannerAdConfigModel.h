#pragma once
// The remote banner values ("KBannerAdConfig"): "IOS" and "Android" blocks of `level` and `ads`,
// each -1 unless the value gives it. Only the Android block is read.
#include <cstdint>
#include <optional>
#include <string>

namespace DrelkGame {

struct BannerAdConfigDataModel {
    int32_t level = -1;
    int32_t ads = -1;
};

struct BannerAdConfigModel {
    // design names
    std::optional<BannerAdConfigDataModel> IOS;
    std::optional<BannerAdConfigDataModel> Android;

    // Not JSON or not an object: a log line and none; a block that is not an object is missing; a
    // field that is not a whole number stays -1 (each logged).
    static std::optional<BannerAdConfigModel> Parse(const std::string& text);
};

}  // namespace DrelkGame
