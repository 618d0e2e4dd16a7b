/*
 * Moves the story gift's settings between JSON and two structs, the outer for the rules of the
 * offer and the inner for the product. The same functions serve the server's answer and the saved
 * copy, so a renamed key affects both at once. The product is optional and travels as null when
 * there is none.
 */
#pragma once
// The story gift's configuration, as the server answers it and as StoryGiftProxy saves it: whether
// requests may be made and what triggers them, the offer's countdown, and the product on offer.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "player/item/OldItemData.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct StoryGiftConfig {
    std::string purchase_id;
    std::string name;
    int32_t discount = 0;
    int32_t purchased_num = 0;
    int32_t max_purchase_num = 0;
    double original_price = 0;
    double real_price = 0;
    std::vector<OldItemData> prizes;
    // Part of the JSON in both directions like the product's other fields, so the mark survives a
    // save and a restore.
    bool clicked = false;
};

struct StoryGiftConfigModel {
    bool enable = false;
    int32_t level = 0;
    int32_t line_id = 0;
    int32_t line_sequence = 0;
    int32_t coin_num = 0;
    int32_t countdown = 0;
    bool need_recommend = false;
    // A double among whole-number fields, so a fraction such as 2.5 is kept through reading and
    // saving.
    double live_num = 0;
    std::optional<StoryGiftConfig> gift;
};

// These keys must match the strings in from_json letter for letter; with a name changed on one
// side only, the value would be written but no longer found.
inline void to_json(nlohmann::json& j, const StoryGiftConfig& m) {
    j = nlohmann::json{{"purchase_id", m.purchase_id},
                       {"name", m.name},
                       {"discount", m.discount},
                       {"purchased_num", m.purchased_num},
                       {"max_purchase_num", m.max_purchase_num},
                       {"original_price", m.original_price},
                       {"real_price", m.real_price},
                       {"prizes", m.prizes},
                       {"clicked", m.clicked}};
}
inline void from_json(const nlohmann::json& j, StoryGiftConfig& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "purchase_id", m.purchase_id);
    ModelJson::Read(j, "name", m.name);
    ModelJson::Read(j, "discount", m.discount);
    ModelJson::Read(j, "purchased_num", m.purchased_num);
    ModelJson::Read(j, "max_purchase_num", m.max_purchase_num);
    ModelJson::Read(j, "original_price", m.original_price);
    ModelJson::Read(j, "real_price", m.real_price);
    ModelJson::Read(j, "prizes", m.prizes);
    ModelJson::Read(j, "clicked", m.clicked);
}
inline void to_json(nlohmann::json& j, const StoryGiftConfigModel& m) {
    j = nlohmann::json{{"enable", m.enable},
                       {"level", m.level},
                       {"line_id", m.line_id},
                       {"line_sequence", m.line_sequence},
                       {"coin_num", m.coin_num},
                       {"countdown", m.countdown},
                       {"need_recommend", m.need_recommend},
                       {"live_num", m.live_num}};
    // Added after the list assignment, which replaces j entirely.
    j["gift"] = m.gift ? nlohmann::json(*m.gift) : nlohmann::json();
}
inline void from_json(const nlohmann::json& j, StoryGiftConfigModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "enable", m.enable);
    ModelJson::Read(j, "level", m.level);
    ModelJson::Read(j, "line_id", m.line_id);
    ModelJson::Read(j, "line_sequence", m.line_sequence);
    ModelJson::Read(j, "coin_num", m.coin_num);
    ModelJson::Read(j, "countdown", m.countdown);
    ModelJson::Read(j, "need_recommend", m.need_recommend);
    ModelJson::Read(j, "live_num", m.live_num);
    auto it = j.find("gift");
    // Only a non-null product is taken. Reading over a model that already has a gift therefore
    // keeps that gift when the JSON brings none; the other case builds a new StoryGiftConfig, so
    // nothing of the old product mixes in.
    if (it != j.end() && !it->is_null()) m.gift = it->get<StoryGiftConfig>();
}

}  // namespace DrelkGame
