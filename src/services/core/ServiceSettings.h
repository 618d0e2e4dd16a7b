#pragma once
// Behaviour settings of the local service stand-ins (fill rates, latencies, answers), read from
// data/config/services.json. Each service reads its own section; tests override values in memory.
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

class ServiceSettings {
  public:
    // Loads the file; a missing or malformed file leaves the built-in defaults and logs one line.
    static bool LoadFile(const std::string& path);
    static bool LoadText(const std::string& text, const std::string& nameForMessages);
    // The section of one service ("ads", "store", ...); an empty object when absent.
    static nlohmann::json Section(const std::string& name);
    // A value inside a section, or `fallback` when absent or of another type.
    template <class T>
    static T Get(const std::string& section, const std::string& key, T fallback) {
        auto s = Section(section);
        auto it = s.find(key);
        if (it == s.end()) return fallback;
        try {
            return it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }
    // Test overrides: replace one value or a whole section.
    static void Set(const std::string& section, const std::string& key, nlohmann::json value);
    static void SetSection(const std::string& section, nlohmann::json value);
    static void Reset();
};

}  // namespace Services
