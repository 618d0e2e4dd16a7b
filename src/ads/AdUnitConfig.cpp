/*
 * Reads the ad unit ids and the mediation key from the "ads" settings and checks each by length
 * and character set. A missing value, a malformed one and a failed read all come out as an empty
 * string, so Valid only has to test for emptiness. Nothing is cached here; each call reads the
 * settings again.
 */
#include "ads/AdUnitConfig.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "services/core/ServiceSettings.h"

namespace DrelkGame {

namespace {

// An exception from the read ends here as an empty string, which neither form check accepts, so
// callers need no handling of their own.
std::string Setting(const char* name) {
    try {
        return Services::ServiceSettings::Get<std::string>("ads", name, "");
    } catch (...) {
        return {};
    }
}

std::string UnitSetting(const char* name) {
    std::string id = Setting(name);
    return AdUnitConfig::IsUnitId(id) ? id : std::string();
}

}  // namespace

// The length test also rules out the empty string, for which all_of alone would be true.
// Upper-case hex digits fail.
bool AdUnitConfig::IsUnitId(const std::string& text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool AdUnitConfig::IsSdkKey(const std::string& text) {
    return text.size() == 86 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
           });
}

std::string AdUnitConfig::RewardedAdUnitId() {
    return UnitSetting("rewardedAdUnitId");
}

std::string AdUnitConfig::InterstitialAdUnitId() {
    return UnitSetting("interstitialAdUnitId");
}

std::string AdUnitConfig::BannerAdUnitId() {
    return UnitSetting("bannerAdUnitId");
}

std::string AdUnitConfig::MediationSdkKey() {
    std::string key = Setting("mediationSdkKey");
    return IsSdkKey(key) ? key : std::string();
}

bool AdUnitConfig::Valid() {
    return !RewardedAdUnitId().empty() && !InterstitialAdUnitId().empty() && !BannerAdUnitId().empty() &&
           !MediationSdkKey().empty();
}

void AdUnitConfig::LogProblems() {
    for (const char* name : {"rewardedAdUnitId", "interstitialAdUnitId", "bannerAdUnitId"})
        if (!IsUnitId(Setting(name)))
            Engine::Log::Warning(Engine::Str("AdUnitConfig: the setting ads.", name,
                                             " is not 16 lower-case hex digits; ads stay off"));
    if (!IsSdkKey(Setting("mediationSdkKey")))
        Engine::Log::Warning(
            "AdUnitConfig: the setting ads.mediationSdkKey is not 86 characters of A-Z, a-z, 0-9 and _; "
            "ads stay off");
}

}  // namespace DrelkGame
