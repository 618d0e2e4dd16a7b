/*
 * Cleans a JSON tree in place in two passes: secrets are masked first, then a recursive walk
 * removes values with personal names and replaces folder paths inside the remaining texts.
 */
#include "services/analytics/PersonalDataScrub.h"

#include <cctype>
#include <cstdlib>

#include "services/core/Secrets.h"

namespace Services {

namespace {

void Replace(std::string& text, const std::string& what, const char* with) {
    // An empty text would match everywhere without end, and a folder of just "/" would replace
    // every separator.
    if (what.size() < 2) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.replace(at, what.size(), with);
}

void ScrubValue(nlohmann::json& v, const std::string& save, const std::string& home) {
    if (v.is_string()) {
        std::string& text = v.get_ref<std::string&>();
        // The save folder goes first because it may lie inside home. With home /home/u and save
        // /home/u/game, /home/u/game/a becomes <save>/a; the other order would leave
        // <home>/game/a.
        Replace(text, save, PersonalDataScrub::kSaveFolder);
        Replace(text, home, PersonalDataScrub::kHomeFolder);
        return;
    }
    if (v.is_array())
        for (auto& item : v) ScrubValue(item, save, home);
    if (!v.is_object()) return;
    for (auto it = v.begin(); it != v.end(); ++it) {
        // A personal name removes the whole value, nested objects and arrays included.
        if (PersonalDataScrub::IsPersonalName(it.key()))
            it.value() = PersonalDataScrub::kRemoved;
        else
            ScrubValue(it.value(), save, home);
    }
}

}  // namespace

bool PersonalDataScrub::IsPersonalName(std::string_view name) {
    // Case and separators are dropped before a substring search, so "Player-Name" becomes
    // "playername" and "custom_user_id" matches "userid". A longer word containing a mark, such as
    // "microphone", matches too.
    std::string folded;
    for (char c : name)
        if (c != '_' && c != '-' && c != '.' && c != ' ')
            folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    static const char* marks[] = {"email",   "mail",   "receipt",  "playername", "username", "nickname",
                                  "loginid", "userid", "deviceid", "pushtoken",  "phone"};
    for (const char* m : marks)
        if (folded.find(m) != std::string::npos) return true;
    return false;
}

void PersonalDataScrub::Scrub(nlohmann::json& properties, const std::string& saveFolder) {
    Secrets::MaskProperties(properties);
    const char* home = std::getenv("HOME");
    // Without HOME the empty string makes Replace skip that step.
    ScrubValue(properties, saveFolder, home ? std::string(home) : std::string());
}

}  // namespace Services
