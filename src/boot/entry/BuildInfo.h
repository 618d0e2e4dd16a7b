#pragma once
// The build information file: a JSON object whose keys are the property names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DrelkGame {

struct BuildInfo {
    // design names
    std::string GameVersion;
    int32_t InternalGameVersion = 0;
    std::string CheckVersionUrl;
    std::string StandaloneAppUrl;
    std::string IosAppUrl;
    std::string AndroidAppUrl;

    // None (logged) when the text is not a JSON object, is past 64 KB or nests past 4 levels, or a
    // property has the wrong kind of value (a version past 32 bits included); missing properties
    // keep their defaults.
    static std::optional<BuildInfo> Parse(std::string_view json);
};

}  // namespace DrelkGame
