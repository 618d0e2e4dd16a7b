#include "services/remoteconfig/ConfigValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Services {
namespace {

std::string Trimmed(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

bool ReadDouble(const std::string& text, double& out) {
    std::string t = Trimmed(text);
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && std::isfinite(out);
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    std::string t = Trimmed(m_Text);
    for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on";
}

int64_t ConfigValue::LongValue() const {
    std::string t = Trimmed(m_Text);
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && ptr == t.data() + t.size() && !t.empty()) return v;
    double d = 0;
    if (!ReadDouble(t, d)) return 0;
    // A fractional text reads as its whole part, clamped to the range.
    if (d >= static_cast<double>(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    if (d <= static_cast<double>(std::numeric_limits<int64_t>::min()))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(d));
}

double ConfigValue::DoubleValue() const {
    double d = 0;
    return ReadDouble(m_Text, d) ? d : 0.0;
}

std::string ConfigValue::TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Services
