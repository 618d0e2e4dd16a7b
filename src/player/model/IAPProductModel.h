#pragma once
// The store products recorded for the shop (under "IAPProductProxy"). The product records keep
// whatever members they were saved with until the purchase code defines them.
#include <nlohmann/json.hpp>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct IAPProductModel {
    std::vector<nlohmann::json> products;
    bool operator==(const IAPProductModel&) const = default;
};

inline void to_json(nlohmann::json& j, const IAPProductModel& m) {
    j = nlohmann::json{{"products", m.products}};
}
inline void from_json(const nlohmann::json& j, IAPProductModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "products", m.products);
}

}  // namespace DrelkGame
