/*
 * Keeps one process-wide set of links, filled from the JSON file on the first Get unless Override
 * supplied it earlier.
 */
#include "settings/SettingLinks.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/log/Log.h"

namespace DrelkGame {

namespace {

SettingLinks& Links() {
    static SettingLinks links;
    return links;
}
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

// A missing key and a value that is not a string both give an empty text, so a number such as 5
// reads as "".
std::string Field(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const SettingLinks& SettingLinks::Get() {
    if (!Loaded()) Reload();
    return Links();
}

void SettingLinks::Reload() {
    // Set before reading, so a missing or broken file is not tried again on every Get.
    Loaded() = true;
    // Cleared first, so a failed reload leaves no old values.
    Links() = SettingLinks{};
    const std::string path = Engine::Application::dataPath() + "/config/settings.json";
    std::ifstream in(path);
    if (!in) {
        Engine::Log::Warning(Engine::Str("SettingLinks: no ", path, "; pages and mail stay off"));
        return;
    }
    // With false as the last argument a syntax error yields a discarded value instead of an
    // exception.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Log::Error(
            Engine::Str("SettingLinks: ", path, " is not a JSON object; pages and mail stay off"));
        return;
    }
    SettingLinks& l = Links();
    l.privacyPolicyUrl = Field(doc, "privacyPolicyUrl");
    l.userAgreementUrl = Field(doc, "userAgreementUrl");
    l.supportMail = Field(doc, "supportMail");
    l.webHost = Field(doc, "webHost");
    l.webAccessToken = Field(doc, "webAccessToken");
}

// Marking the links as loaded keeps the next Get from replacing them with the file's.
void SettingLinks::Override(const SettingLinks& links) {
    Loaded() = true;
    Links() = links;
}

}  // namespace DrelkGame
