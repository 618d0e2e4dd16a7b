#pragma once
// Reads of one field of a JSON object that never throw: a missing field or one of another type
// gives the fallback (saved state and settings come from files that may have been edited).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Services::JsonFields {

inline std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback = "") {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

inline int64_t Integer(const nlohmann::json& object, const char* key, int64_t fallback = 0) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

inline double Number(const nlohmann::json& object, const char* key, double fallback = 0) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

inline bool Flag(const nlohmann::json& object, const char* key, bool fallback = false) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace Services::JsonFields
