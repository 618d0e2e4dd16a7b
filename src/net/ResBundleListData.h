#pragma once
// The bundle list the server answers with, and the app version it recommends (the version text
// without its dots, as a number).
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ResBundleInfo.h"

namespace DrelkGame {

struct ResBundleListData {
    std::vector<ResBundleInfo> data;
    int32_t recommended_app_version = 0;  // design name
};

inline void from_json(const nlohmann::json& j, ResBundleListData& d) {
    d.data.clear();
    if (auto it = j.find("data"); it != j.end() && it->is_array())
        for (const auto& entry : *it)
            if (entry.is_object()) d.data.push_back(entry.get<ResBundleInfo>());
    d.recommended_app_version = Engine::JsonInteger(j, "recommended_app_version", 0);
}

}  // namespace DrelkGame
