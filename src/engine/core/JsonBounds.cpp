/*
 * Scans the text once with a SAX handler that builds no JSON values, and parses it a second time
 * into a real value only if it kept the bounds. The handler's callbacks count depth and values;
 * the first to return false stops the scan and leaves its reason in a string that Check returns. A
 * syntax error leaves no reason there, so Parse has to detect a failed parse itself.
 */
#include "engine/core/JsonBounds.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {
using nlohmann::json;

class BoundsCheck : public nlohmann::json_sax<json> {
  public:
    explicit BoundsCheck(const JsonBounds& b) : m_Bounds(b) {}
    std::string why;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t v) override {
        if (m_Bounds.int32Only &&
            (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()))
            return Fail("holds the integer " + std::to_string(v) + ", past 32 bits");
        return Value();
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (m_Bounds.int32Only && v > static_cast<number_unsigned_t>(std::numeric_limits<int32_t>::max()))
            return Fail("holds the integer " + std::to_string(v) + ", past 32 bits");
        return Value();
    }
    bool number_float(number_float_t, const string_t& text) override {
        // The parser sends numbers written with a fraction or an exponent here, so under int32Only
        // 3.0 is refused just like 3.5.
        if (!m_Bounds.int32Only) return Value();
        return Fail("holds the number " + text + " where whole numbers of 32 bits belong");
    }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --m_Depth, true; }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return --m_Depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool Fail(std::string text) {
        why = std::move(text);
        return false;
    }
    bool Value() {
        // Containers count too, through Enter: with maxValues 3, [1,2] passes as three values and
        // [1,2,3] fails on its fourth. Object keys are not counted.
        if (++m_Values <= m_Bounds.maxValues) return true;
        return Fail("holds more than " + std::to_string(m_Bounds.maxValues) + " values");
    }
    bool Enter() {
        if (++m_Depth > m_Bounds.maxDepth)
            return Fail("nests deeper than " + std::to_string(m_Bounds.maxDepth) + " levels");
        return Value();
    }
    const JsonBounds& m_Bounds;
    int m_Depth = 0;
    size_t m_Values = 0;
};
}  // namespace

std::string JsonBounds::Check(std::string_view text) const {
    // Tested first because it costs nothing: an oversized text is never scanned.
    if (text.size() > maxBytes)
        return "is " + std::to_string(text.size()) + " bytes long, more than " + std::to_string(maxBytes);
    BoundsCheck check(*this);
    json::sax_parse(text, &check);
    return check.why;
}

nlohmann::json JsonBounds::Parse(std::string_view text, std::string* why) const {
    std::string reason = Check(text);
    if (reason.empty()) {
        json j = json::parse(text, nullptr, false);
        if (!j.is_discarded()) return j;
        reason = "is not valid JSON";
    }
    if (why) *why = std::move(reason);
    return json(json::value_t::discarded);
}

}  // namespace Engine
