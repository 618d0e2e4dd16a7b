/*
 * Copies one settings section at construction, lays an optional subsection over it, and answers
 * typed reads from that copy. Typed reads go through Find, use the fallback when there is no
 * usable value, and report a wrong type through WrongType. Later changes to the settings do not
 * reach an existing object.
 */
#include "services/core/SectionSettings.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "engine/log/Log.h"
#include "services/core/ServiceSettings.h"

namespace Services {

SectionSettings::SectionSettings(const std::string& section, const std::string& subsection)
    : m_Name(subsection.empty() ? section : section + "." + subsection),
      m_Values(ServiceSettings::Section(section)) {
    if (subsection.empty()) return;
    auto it = m_Values.find(subsection);
    // A copy, because the loop writes into m_Values while it reads these entries. With {"fill": 1,
    // "rewarded": {"fill": 0.5}} and subsection "rewarded", fill ends up 0.5; keys the subsection
    // lacks keep the section's value.
    nlohmann::json sub = it != m_Values.end() && it->is_object() ? *it : nlohmann::json::object();
    for (auto& [k, v] : sub.items()) m_Values[k] = v;
}

const nlohmann::json* SectionSettings::Find(const std::string& key) const {
    auto it = m_Values.find(key);
    // A JSON null counts as absent, so it gives the fallback without a warning.
    return it == m_Values.end() || it->is_null() ? nullptr : &*it;
}

void SectionSettings::WrongType(const std::string& key, const char* expected) const {
    static std::mutex mutex;
    // Shared by all instances for the life of the process, since an object may live for just one
    // operation.
    static std::set<std::string> reported;
    std::string name = m_Name + "." + key;
    std::lock_guard lock(mutex);
    if (!reported.insert(name).second) return;
    Engine::Log::Warning(
        Engine::Str("service setting ", name, " is not ", expected, "; using the built-in value"));
}

double SectionSettings::Number(const std::string& key, double fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        WrongType(key, "a number");
        return fallback;
    }
    return v->get<double>();
}

int64_t SectionSettings::Integer(const std::string& key, int64_t fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    // 2.0 is stored as a floating-point value and is refused here.
    if (!v->is_number_integer()) {
        WrongType(key, "an integer");
        return fallback;
    }
    return v->get<int64_t>();
}

double SectionSettings::Seconds(const std::string& key, double fallback) const {
    // The clamp covers the fallback too: -1 becomes 0 from either source.
    return std::max(0.0, Number(key, fallback));
}

double SectionSettings::Chance(const std::string& key, double fallback) const {
    return std::clamp(Number(key, fallback), 0.0, 1.0);
}

bool SectionSettings::Flag(const std::string& key, bool fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string SectionSettings::Text(const std::string& key, const std::string& fallback) const {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        WrongType(key, "a text");
        return fallback;
    }
    return v->get<std::string>();
}

nlohmann::json SectionSettings::Value(const std::string& key) const {
    const auto* v = Find(key);
    return v ? *v : nlohmann::json();
}

}  // namespace Services
