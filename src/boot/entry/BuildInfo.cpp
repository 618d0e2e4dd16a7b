/*
 * Turns the build information text into a BuildInfo in one pass: a bounded parse, a check that the
 * root is an object, then one Read for each property. A failure at any stage is logged and gives
 * no value, so a caller does not receive a half-filled result.
 */
#include "boot/entry/BuildInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/JsonInteger.h"
#include "engine/log/Log.h"

namespace DrelkGame {

namespace {
// A missing key or an explicit null leaves out untouched, so the default from the struct stands.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    // A plain get would narrow an oversized number silently: 4294967297 would become 1 in an
    // int32_t.
    if constexpr (std::is_integral_v<T>)
        out = Engine::JsonInteger<T>(*it);
    else
        out = it->get<T>();
}
}  // namespace

std::optional<BuildInfo> BuildInfo::Parse(std::string_view json) {
    // A handful of short fields; the file ships with the build.
    static const Engine::JsonBounds kBounds{64 * 1024, 4, 1000};
    std::string why;
    auto j = kBounds.Parse(json, &why);
    if (j.is_discarded()) {
        Engine::Log::Error("BuildInfo: the build information " + why);
        return std::nullopt;
    }
    if (!j.is_object()) {
        Engine::Log::Error("BuildInfo: the build information is not a JSON object");
        return std::nullopt;
    }
    BuildInfo info;
    // A value of the wrong kind throws, and that one property discards the whole result.
    try {
        Read(j, "GameVersion", info.GameVersion);
        Read(j, "InternalGameVersion", info.InternalGameVersion);
        Read(j, "CheckVersionUrl", info.CheckVersionUrl);
        Read(j, "StandaloneAppUrl", info.StandaloneAppUrl);
        Read(j, "IosAppUrl", info.IosAppUrl);
        Read(j, "AndroidAppUrl", info.AndroidAppUrl);
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("BuildInfo: the build information does not read: ", e.what()));
        return std::nullopt;
    }
    return info;
}

}  // namespace DrelkGame
