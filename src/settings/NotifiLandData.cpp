/*
 * Turns a notification's payload into JSON text and back, refusing text that does not fit instead
 * of throwing.
 */
#include "settings/NotifiLandData.h"

#include <nlohmann/json.hpp>

namespace DrelkGame {

std::string NotifiLandData::ToJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["land"] = land;
    j["noti_type"] = noti_type;
    return j.dump();
}

std::optional<NotifiLandData> NotifiLandData::Parse(const std::string& text) {
    // The last argument turns exceptions off: broken text gives a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    NotifiLandData d;
    auto id = j.find("id");
    if (id == j.end() || !id->is_number_integer()) return std::nullopt;
    const auto value = id->get<int64_t>();
    // Checked while still 64-bit, since narrowing first would turn 4294967299 into 3.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    d.id = static_cast<int32_t>(value);
    for (auto [name, field] : {std::pair{"land", &d.land}, std::pair{"noti_type", &d.noti_type}}) {
        auto it = j.find(name);
        // A missing text stays empty; one of another type rejects the payload.
        if (it == j.end()) continue;
        if (!it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    return d;
}

}  // namespace DrelkGame
