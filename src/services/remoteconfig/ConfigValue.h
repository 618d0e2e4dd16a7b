#pragma once
// One remote configuration value: text underneath, read as the type the caller asks for. A text
// that does not read as that type gives false, 0 or 0.0.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

enum class ConfigValueSource { Static, Default, Remote };

class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string text, ConfigValueSource source) : m_Text(std::move(text)), m_Source(source) {}

    // "true", "1", "yes", "on" (any case) and their short forms are true.
    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return m_Text; }
    ConfigValueSource Source() const { return m_Source; }

    // The text form of a default or a value of the services file: texts as they are, objects as JSON.
    static std::string TextOf(const nlohmann::json& value);

  private:
    std::string m_Text;
    ConfigValueSource m_Source = ConfigValueSource::Static;
};

}  // namespace Services
