/*
 * Carries the offer's settings and its product between memory and JSON, with one conversion pair
 * for each struct. The outer pair hands the product to the inner one, and the prizes go on to the
 * conversion of OldItemData. The numbers are not compared with each other here, so a purchased_num
 * above max_purchase_num passes through to the readers.
 */
#pragma once
// The special gift's configuration, saved by SpecialGiftProxy: whether the offer may open, how long
// it lasts, how often a day it may pop up, and the product with its prizes.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "player/item/OldItemData.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct SpecialGiftContentModel {
    std::string purchase_id;
    double original_price = 0;
    double real_price = 0;
    std::string name;
    int32_t discount = 0;
    int32_t purchased_num = 0;
    int32_t max_purchase_num = 0;
    std::vector<OldItemData> prizes;
};

struct SpecialGiftData {
    bool enable = false;
    int32_t level = 0;
    int32_t countdown = 0;
    int32_t pop_num = 0;
    std::optional<SpecialGiftContentModel> gift;
};

inline void to_json(nlohmann::json& j, const SpecialGiftContentModel& m) {
    j = nlohmann::json{{"purchase_id", m.purchase_id},
                       {"original_price", m.original_price},
                       {"real_price", m.real_price},
                       {"name", m.name},
                       {"discount", m.discount},
                       {"purchased_num", m.purchased_num},
                       {"max_purchase_num", m.max_purchase_num},
                       {"prizes", m.prizes}};
}
inline void from_json(const nlohmann::json& j, SpecialGiftContentModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "purchase_id", m.purchase_id);
    ModelJson::Read(j, "original_price", m.original_price);
    ModelJson::Read(j, "real_price", m.real_price);
    ModelJson::Read(j, "name", m.name);
    ModelJson::Read(j, "discount", m.discount);
    ModelJson::Read(j, "purchased_num", m.purchased_num);
    ModelJson::Read(j, "max_purchase_num", m.max_purchase_num);
    ModelJson::Read(j, "prizes", m.prizes);
}
inline void to_json(nlohmann::json& j, const SpecialGiftData& m) {
    j = nlohmann::json{
        {"enable", m.enable}, {"level", m.level}, {"countdown", m.countdown}, {"pop_num", m.pop_num}};
    // Has to follow the assignment above, which replaces the whole of j and would wipe a gift set
    // earlier. No product is written as null, which from_json takes as none.
    j["gift"] = m.gift ? nlohmann::json(*m.gift) : nlohmann::json();
}
inline void from_json(const nlohmann::json& j, SpecialGiftData& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "enable", m.enable);
    ModelJson::Read(j, "level", m.level);
    ModelJson::Read(j, "countdown", m.countdown);
    ModelJson::Read(j, "pop_num", m.pop_num);
    auto it = j.find("gift");
    // A present product replaces the old one whole, since get builds a new struct first. With the
    // member absent or null, a product already in m stays, so only a fresh model surely ends with
    // none.
    if (it != j.end() && !it->is_null()) m.gift = it->get<SpecialGiftContentModel>();
}

}  // namespace DrelkGame
