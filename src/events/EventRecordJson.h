#pragma once
// Reading the events' saved records: a missing key keeps the field's default, a key of the wrong
// kind or out of its type's range makes the record unreadable. Saving and keeping aside what does
// not read: the text moves to "<key>.unreadable" so nothing is lost.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace DrelkGame {

class EventRecordJson {
  public:
    static bool Read(const nlohmann::json& j, const char* key, bool& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean()) return false;
        out = it->get<bool>();
        return true;
    }
    template <class Int>
    static bool Read(const nlohmann::json& j, const char* key, Int& out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number_integer()) return false;
        if (it->is_number_unsigned()) {
            const auto v = it->get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
            out = static_cast<Int>(v);
            return true;
        }
        const auto v = it->get<int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(v);
        return true;
    }

    // Logs an unreadable saved text and keeps it under "<key>.unreadable".
    static void KeepAside(const std::string& owner, const std::string& key, const std::string& text);
    // Writes `text` under `key` in the preferences and saves unless a save scope holds the write
    // for a larger one; false when the write failed.
    static bool Store(const std::string& owner, const std::string& key, const std::string& text);
};

}  // namespace DrelkGame
