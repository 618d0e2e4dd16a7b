#pragma once
// Reflected fields to and from JSON. Vectors, rectangles and quaternions are number arrays, colours
// [r,g,b,a] floats (a reader also takes "#RRGGBB" / "#RRGGBBAA" text), enums integers.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldVisitor.h"

namespace Engine {

// Adds every visited field to a JSON object.
class JsonWriter final : public FieldVisitor {
  public:
    // `out` becomes an object if it is not one. With `shortestFloats` a float is stored as the
    // shortest decimal that reads back as the same float (0.1, not 0.10000000149011612), for files
    // people read; copies made in memory skip that work.
    explicit JsonWriter(nlohmann::json& out, bool shortestFloats = true);
    bool reading() const override { return false; }

    DRELK_FIELD_OVERRIDES

  private:
    double Num(float f) const;
    nlohmann::json Floats(std::initializer_list<float> values) const;

    nlohmann::json& m_Out;
    bool m_Shortest;
};

// Fills fields from a JSON object. A field absent from the JSON (or null) keeps its value; a value of
// the wrong type is logged once, listed in wrongFields(), and the field keeps its value.
class JsonReader final : public FieldVisitor {
  public:
    // `where` starts each log line ("template ui/x.json: Panel/Image"). A quiet reader logs nothing
    // and keeps no list of the fields it read (the fast form for building copies).
    explicit JsonReader(const nlohmann::json& in, std::string where = {}, bool quiet = false);
    bool reading() const override { return true; }

    DRELK_FIELD_OVERRIDES

    const std::vector<std::string>& wrongFields() const { return m_Wrong; }
    // Keys of the input that no Field call asked for, minus `ignore` (catches typos in hand-written
    // files). Empty for a quiet reader.
    std::vector<std::string> UnreadKeys(std::initializer_list<std::string_view> ignore = {}) const;

    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional).
    static bool ColorFromText(std::string_view text, Color& out);

  private:
    template <class T, class Conv>
    void Read(const char* name, T& v, const char* expected, Conv conv);

    const nlohmann::json& m_In;
    std::string m_Where;
    bool m_Quiet;
    std::vector<std::string> m_Wrong;
    std::vector<std::string> m_Visited;
};

}  // namespace Engine
