#pragma once
// Preference texts that are created with their default on first read, and JSON records kept in
// them.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"

namespace DrelkGame {

class PrefsDefaults {
  public:
    // Stores `defaultValue` when the key is absent, then returns the stored text.
    static std::string GetStringOrDefault(const std::string& key, const std::string& defaultValue) {
        if (!Engine::Preferences::HasKey(key)) Engine::Preferences::SetString(key, defaultValue);
        return Engine::Preferences::GetString(key, defaultValue);
    }
    // The record kept under the key; none when the key holds nothing (it is then created empty)
    // or a text that does not read as T (logged). The default text is not used.
    template <class T>
    static std::optional<T> GetJsonObject(const std::string& key, const std::string& /*defaultValue*/) {
        const std::string text = GetStringOrDefault(key, "");
        if (text.empty()) return std::nullopt;
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            Engine::Log::Error("PrefsDefaults: \"" + key + "\" is not valid JSON; nothing is read");
            return std::nullopt;
        }
        try {
            return j.get<T>();
        } catch (const std::exception& e) {
            Engine::Log::Error("PrefsDefaults: \"" + key + "\" does not read (" + e.what() + ")");
            return std::nullopt;
        }
    }
};

}  // namespace DrelkGame
