#pragma once
// Typed reads of one section of the service settings, with an optional subsection whose keys take
// precedence ("ads" with "rewarded"). Read once per operation, so a test's override applies to the
// next call. A value of the wrong type gives the fallback and one log line per key; times and
// chances are clamped to their ranges.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

class SectionSettings {
  public:
    explicit SectionSettings(const std::string& section, const std::string& subsection = "");

    double Number(const std::string& key, double fallback) const;
    int64_t Integer(const std::string& key, int64_t fallback) const;
    // Non-negative seconds.
    double Seconds(const std::string& key, double fallback) const;
    // A probability in 0..1.
    double Chance(const std::string& key, double fallback) const;
    bool Flag(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    // The raw value; null when absent.
    nlohmann::json Value(const std::string& key) const;

  private:
    const nlohmann::json* Find(const std::string& key) const;
    void WrongType(const std::string& key, const char* expected) const;
    std::string m_Name;
    nlohmann::json m_Values;
};

}  // namespace Services
