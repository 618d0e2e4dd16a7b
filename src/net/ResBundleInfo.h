#pragma once
// One resource bundle of the server's list. `resource_sha256` is optional: when the list gives a
// digest the download is checked against it as well as against its size.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonInteger.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetPathRules.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

struct ResBundleInfo {
    int32_t resource_id = 0;        // design name
    std::string resource_url;       // design name
    std::string resource_type;      // design name
    std::string resource_filename;  // design name
    int32_t version = 0;
    int64_t resource_size = 0;  // design name
    std::string resource_sha256;

    // The read-write folder joined with the file name; empty when the name would leave the folder
    // or there is no resource component.
    std::string DownloadPath() const {
        if (!Framework::IsSafeRelativePath(resource_filename)) return {};
        auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
        if (!resources) return {};
        std::string folder = resources->ReadWritePath();
        if (!folder.empty() && folder.back() != '/') folder += '/';
        return folder + resource_filename;
    }

    bool operator==(const ResBundleInfo&) const = default;
};

inline void to_json(nlohmann::json& j, const ResBundleInfo& b) {
    j = {{"resource_id", b.resource_id},
         {"resource_url", b.resource_url},
         {"resource_type", b.resource_type},
         {"resource_filename", b.resource_filename},
         {"version", b.version},
         {"resource_size", b.resource_size}};
    if (!b.resource_sha256.empty()) j["resource_sha256"] = b.resource_sha256;
}

inline void from_json(const nlohmann::json& j, ResBundleInfo& b) {
    b.resource_id = Engine::JsonInteger(j, "resource_id", int32_t{0});
    b.resource_url = j.value("resource_url", std::string());
    b.resource_type = j.value("resource_type", std::string());
    b.resource_filename = j.value("resource_filename", std::string());
    b.version = Engine::JsonInteger(j, "version", int32_t{0});
    b.resource_size = Engine::JsonInteger(j, "resource_size", int64_t{0});
    b.resource_sha256 = j.value("resource_sha256", std::string());
}

}  // namespace DrelkGame
