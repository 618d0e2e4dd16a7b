#pragma once
// What the local collectors never write: secret-looking values are masked, personal ones (names,
// mail addresses, receipts, device and login ids, push tokens) removed, and the save or home folder
// inside a text becomes a placeholder.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Services {

class PersonalDataScrub {
  public:
    static constexpr const char* kRemoved = "<removed>";
    static constexpr const char* kSaveFolder = "<save>";
    static constexpr const char* kHomeFolder = "<home>";

    static bool IsPersonalName(std::string_view name);
    // `saveFolder` is the persistent folder the line is written under; "" when unknown.
    static void Scrub(nlohmann::json& properties, const std::string& saveFolder);
};

}  // namespace Services
