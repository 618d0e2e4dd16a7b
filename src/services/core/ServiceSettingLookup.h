#pragma once
// A service setting read in place, without copying its section: for code on a hot path (the
// collectors read theirs at every event).
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

// The value itself (valid until the settings change); none when absent.
const nlohmann::json* FindServiceSetting(const std::string& section, const std::string& key);

template <class T>
T ServiceSettingOr(const std::string& section, const std::string& key, T fallback) {
    const nlohmann::json* v = FindServiceSetting(section, key);
    if (!v) return fallback;
    try {
        return v->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

}  // namespace Services
