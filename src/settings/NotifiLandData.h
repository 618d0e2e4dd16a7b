#pragma once
// The payload of the game's local notifications: {"id": 3, "land": "...", "noti_type": "local"}.
#include <cstdint>
#include <optional>
#include <string>

namespace DrelkGame {

struct NotifiLandData {
    int32_t id = 0;
    std::string land;
    std::string noti_type;  // design name

    std::string ToJson() const;
    // None for text that is not a JSON object with an integer id and text fields.
    static std::optional<NotifiLandData> Parse(const std::string& text);
};

}  // namespace DrelkGame
