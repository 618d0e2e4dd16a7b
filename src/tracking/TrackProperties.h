#pragma once
// The tracker's two kinds of property map. A string map holds texts only; an object map holds
// integers, floating point numbers, decimals or texts (or nothing, for a text the caller left
// unset), in the order they were added. The collector gets numbers as numbers and texts as texts.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "tracking/revenue/Decimal.h"

namespace DrelkGame {

using TrackStringMap = std::map<std::string, std::string>;
using TrackValue = std::variant<std::monostate, int32_t, double, Decimal, std::string>;

class TrackObjectMap {
  public:
    TrackObjectMap() = default;
    TrackObjectMap(std::initializer_list<std::pair<std::string, TrackValue>> entries) {
        for (auto& [k, v] : entries) Set(k, v);
    }

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    const TrackValue* Find(const std::string& key) const {
        for (auto& [k, v] : m_Entries)
            if (k == key) return &v;
        return nullptr;
    }
    // A key already held takes the new value in its place.
    void Set(const std::string& key, TrackValue value) {
        for (auto& [k, v] : m_Entries)
            if (k == key) {
                v = std::move(value);
                return;
            }
        m_Entries.emplace_back(key, std::move(value));
    }
    // Only when the text is neither missing nor empty.
    void SetIfSet(const std::string& key, const std::string& text) {
        if (!text.empty()) Set(key, text);
    }
    const std::vector<std::pair<std::string, TrackValue>>& Entries() const { return m_Entries; }
    bool Empty() const { return m_Entries.empty(); }

    nlohmann::json ToJson() const {
        nlohmann::json out = nlohmann::json::object();
        for (auto& [k, v] : m_Entries) {
            if (auto* i = std::get_if<int32_t>(&v))
                out[k] = *i;
            else if (auto* d = std::get_if<double>(&v))
                out[k] = *d;
            else if (auto* m = std::get_if<Decimal>(&v))
                out[k] = m->ToDouble();
            else if (auto* s = std::get_if<std::string>(&v))
                out[k] = *s;
            else
                out[k] = nullptr;
        }
        return out;
    }

  private:
    std::vector<std::pair<std::string, TrackValue>> m_Entries;
};

}  // namespace DrelkGame
