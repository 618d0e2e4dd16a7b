#include "boot/entry/BuildInfo.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace DrelkGame {

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) out = it->get<T>();
}
}  // namespace

std::optional<BuildInfo> BuildInfo::Parse(std::string_view json) {
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Error("BuildInfo: the build information is not a JSON object");
        return std::nullopt;
    }
    BuildInfo info;
    try {
        Read(j, "GameVersion", info.GameVersion);
        Read(j, "InternalGameVersion", info.InternalGameVersion);
        Read(j, "CheckVersionUrl", info.CheckVersionUrl);
        Read(j, "StandaloneAppUrl", info.StandaloneAppUrl);
        Read(j, "IosAppUrl", info.IosAppUrl);
        Read(j, "AndroidAppUrl", info.AndroidAppUrl);
    } catch (const nlohmann::json::exception& e) {
        Engine::Log::Error(Engine::Str("BuildInfo: the build information does not read: ", e.what()));
        return std::nullopt;
    }
    return info;
}

}  // namespace DrelkGame
