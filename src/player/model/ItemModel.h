/*
 * Keeps item counts as a list of id and count pairs and converts them to and from JSON, with
 * ItemModel relying on Item's conversions for its entries.
 */
#pragma once
// The player's item counts (under "ItemProxy").
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct Item {
    int32_t itemId = 0;
    int32_t count = 0;
    bool operator==(const Item&) const = default;
};

inline void to_json(nlohmann::json& j, const Item& m) {
    j = nlohmann::json{{"itemId", m.itemId}, {"count", m.count}};
}
inline void from_json(const nlohmann::json& j, Item& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "itemId", m.itemId);
    ModelJson::Read(j, "count", m.count);
}

struct ItemModel {
    // A list, not a map: nothing here merges two entries with the same itemId, and equality
    // depends on their order.
    std::vector<Item> items;
    bool operator==(const ItemModel&) const = default;
};

inline void to_json(nlohmann::json& j, const ItemModel& m) {
    j = nlohmann::json{{"items", m.items}};
}
inline void from_json(const nlohmann::json& j, ItemModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "items", m.items);
}

}  // namespace DrelkGame
