/*
 * Moves fields between C++ values and a JSON object, with one Field overload per supported type.
 * The writer stores values straight under their names, passing floats through Num. The reader's
 * overloads go through Read, which finds the key, lets a converter check and fill a copy, and
 * commits that copy only on success, so a bad entry leaves the field as it was. Read also notes
 * the names asked for, which is why UnreadKeys is meaningful only after the fields have been
 * visited. Both classes hold a reference to the JSON, which must outlive them.
 */
#include "engine/core/JsonFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Engine {

using json = nlohmann::json;

namespace {

// The double whose shortest text is the float's shortest text: 0.1f is written as 0.1, not as
// 0.10000000149011612, and still reads back as exactly 0.1f.
double Decimal(float f) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    // A plain widening is the fallback: from_chars leaves d alone when it cannot parse the text.
    double d = f;
    std::from_chars(buf, end, d);
    return d;
}

// Takes integers as well as fractions, so a hand-written 3 fills a float field.
bool AsFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

template <class I>
bool AsInteger(const json& j, I& out) {
    if (j.is_number_integer()) {
        // The library reports unsigned numbers as integers too, so they are split off first: read
        // as int64_t, a value above that type's maximum would turn negative and could pass the
        // range test below.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
            out = static_cast<I>(u);
            return true;
        }
        auto s = j.get<int64_t>();
        if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(s);
        return true;
    }
    // 3.0 from a hand-edited file is still 3; 3.5 is not an integer.
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::floor(d) != d || d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d > static_cast<double>(std::numeric_limits<I>::max()))
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

// An array of exactly `n` numbers.
bool AsFloats(const json& j, size_t n, float* out) {
    // The size is tested before anything is written, so a wrong length leaves `out` untouched. A
    // bad element later on may leave it partly filled, which is why callers pass a scratch array.
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!AsFloat(j[i], out[i])) return false;
    return true;
}

bool AsVector2(const json& j, Vector2& v) {
    float f[2];
    if (!AsFloats(j, 2, f)) return false;
    v = {f[0], f[1]};
    return true;
}

bool AsVector3(const json& j, Vector3& v) {
    float f[3];
    if (!AsFloats(j, 3, f)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

bool AsColor(const json& j, Color& c) {
    if (j.is_string()) return JsonReader::ColorFromText(j.get_ref<const std::string&>(), c);
    // Alpha is preset to opaque and survives when only three numbers are given: [1, 0, 0] becomes
    // 1, 0, 0, 1.
    float f[4] = {0, 0, 0, 1};
    // Anything that is not an array of three is held to the four-number form, so lengths such as 2
    // or 5 are refused.
    if (!AsFloats(j, j.is_array() && j.size() == 3 ? 3 : 4, f)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

template <class T, class Conv>
bool AsList(const json& j, std::vector<T>& out, Conv conv) {
    if (!j.is_array()) return false;
    // Built aside and moved out at the end, so one bad element refuses the whole list: [1, "a", 3]
    // read as integers yields nothing rather than a shortened list. An empty array is valid and
    // gives an empty list.
    std::vector<T> list(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (!conv(j[i], list[i])) return false;
    out = std::move(list);
    return true;
}

}  // namespace

// --- writer ---

JsonWriter::JsonWriter(json& out, bool shortestFloats) : m_Out(out), m_Shortest(shortestFloats) {
    // An existing object keeps its other keys, so several writers can add to the same one; any
    // other kind of value is replaced and its content lost.
    if (!m_Out.is_object()) m_Out = json::object();
}

double JsonWriter::Num(float f) const {
    // JSON numbers are stored as doubles, so the choice is between the double nearest the short
    // decimal text and the float's exact value.
    return m_Shortest ? Decimal(f) : f;
}

json JsonWriter::Floats(std::initializer_list<float> values) const {
    json a = json::array();
    // The element count is known, so reserving on the underlying array avoids regrowing it during
    // the pushes.
    a.get_ref<json::array_t&>().reserve(values.size());
    for (float f : values) a.push_back(Num(f));
    return a;
}

// The references are non-const because reader and writer share one visitor interface; the writer's
// overloads only read from them.
void JsonWriter::Field(const char* name, bool& v) {
    m_Out[name] = v;
}
void JsonWriter::Field(const char* name, int& v) {
    m_Out[name] = v;
}
void JsonWriter::Field(const char* name, int64_t& v) {
    m_Out[name] = v;
}
void JsonWriter::Field(const char* name, float& v) {
    m_Out[name] = Num(v);
}
void JsonWriter::Field(const char* name, double& v) {
    m_Out[name] = v;
}
void JsonWriter::Field(const char* name, std::string& v) {
    m_Out[name] = v;
}
void JsonWriter::Field(const char* name, Vector2& v) {
    m_Out[name] = Floats({v.x, v.y});
}
void JsonWriter::Field(const char* name, Vector3& v) {
    m_Out[name] = Floats({v.x, v.y, v.z});
}
void JsonWriter::Field(const char* name, Vector4& v) {
    m_Out[name] = Floats({v.x, v.y, v.z, v.w});
}
void JsonWriter::Field(const char* name, Quaternion& v) {
    m_Out[name] = Floats({v.x, v.y, v.z, v.w});
}
void JsonWriter::Field(const char* name, Color& v) {
    m_Out[name] = Floats({v.r, v.g, v.b, v.a});
}
void JsonWriter::Field(const char* name, Rect& v) {
    m_Out[name] = Floats({v.x, v.y, v.width, v.height});
}
void JsonWriter::Field(const char* name, std::vector<int>& v) {
    m_Out[name] = v;
}
void JsonWriter::Field(const char* name, std::vector<float>& v) {
    json a = json::array();
    // Converted one by one, unlike the integer list, because assigning the vector directly would
    // skip Num and write 0.1f with its long tail of digits.
    for (float f : v) a.push_back(Num(f));
    m_Out[name] = std::move(a);
}
void JsonWriter::Field(const char* name, std::vector<std::string>& v) {
    m_Out[name] = v;
}

void JsonWriter::Field(const char* name, std::vector<Vector2>& v) {
    json a = json::array();
    for (auto& e : v) a.push_back(Floats({e.x, e.y}));
    m_Out[name] = std::move(a);
}

void JsonWriter::Field(const char* name, std::vector<Vector3>& v) {
    json a = json::array();
    for (auto& e : v) a.push_back(Floats({e.x, e.y, e.z}));
    m_Out[name] = std::move(a);
}

void JsonWriter::Field(const char* name, std::vector<Color>& v) {
    json a = json::array();
    for (auto& e : v) a.push_back(Floats({e.r, e.g, e.b, e.a}));
    m_Out[name] = std::move(a);
}

void JsonWriter::Field(const char* name, json& v) {
    m_Out[name] = v;
}

// --- reader ---

JsonReader::JsonReader(const json& in, std::string where, bool quiet)
    : m_In(in), m_Where(std::move(where)), m_Quiet(quiet) {}

template <class T, class Conv>
void JsonReader::Read(const char* name, T& v, const char* expected, Conv conv) {
    // Noted before the lookup, so a key whose value is null or of the wrong type still counts as
    // asked for and does not turn up in UnreadKeys.
    if (!m_Quiet) m_Visited.emplace_back(name);
    if (!m_In.is_object()) return;
    auto it = m_In.find(name);
    if (it == m_In.end() || it->is_null()) return;
    // The converter works on a copy of the current value, so whatever it wrote before failing is
    // thrown away with the copy.
    T value = v;
    if (conv(*it, value)) {
        v = std::move(value);
        return;
    }
    // Reading the same field again must not log or list it twice. A quiet reader skips the log
    // line but still records the name in m_Wrong.
    if (std::find(m_Wrong.begin(), m_Wrong.end(), name) != m_Wrong.end()) return;
    m_Wrong.emplace_back(name);
    if (!m_Quiet)
        Log::Warning(Str(m_Where, m_Where.empty() ? "" : ": ", "field '", name, "' should be ", expected,
                         " but is ", it->dump(), "; keeping the default"));
}

void JsonReader::Field(const char* name, bool& v) {
    Read(name, v, "true or false", [](const json& j, bool& o) {
        if (!j.is_boolean()) return false;
        o = j.get<bool>();
        return true;
    });
}
void JsonReader::Field(const char* name, int& v) {
    // Besides plain integers this accepts whole floats, so 3.0 reads as 3, while 3.5 or a number
    // past the range of int is reported and the field keeps its value.
    Read(name, v, "an integer", AsInteger<int>);
}
void JsonReader::Field(const char* name, int64_t& v) {
    Read(name, v, "an integer", AsInteger<int64_t>);
}
void JsonReader::Field(const char* name, float& v) {
    Read(name, v, "a number", AsFloat);
}
void JsonReader::Field(const char* name, double& v) {
    Read(name, v, "a number", [](const json& j, double& o) {
        if (!j.is_number()) return false;
        o = j.get<double>();
        return true;
    });
}
void JsonReader::Field(const char* name, std::string& v) {
    Read(name, v, "text", [](const json& j, std::string& o) {
        if (!j.is_string()) return false;
        o = j.get<std::string>();
        return true;
    });
}
void JsonReader::Field(const char* name, Vector2& v) {
    Read(name, v, "[x, y]", AsVector2);
}
void JsonReader::Field(const char* name, Vector3& v) {
    Read(name, v, "[x, y, z]", AsVector3);
}
void JsonReader::Field(const char* name, Vector4& v) {
    Read(name, v, "[x, y, z, w]", [](const json& j, Vector4& o) {
        float f[4];
        if (!AsFloats(j, 4, f)) return false;
        o = {f[0], f[1], f[2], f[3]};
        return true;
    });
}
void JsonReader::Field(const char* name, Quaternion& v) {
    // Hand-written files may give Euler angles in degrees instead of the four components.
    Read(name, v, "[x, y, z, w] or Euler degrees [x, y, z]", [](const json& j, Quaternion& o) {
        float f[4];
        // The two forms are told apart by length alone. An array of three fails this test on its
        // size and falls through to the Euler form; an array of four with a non-number in it fails
        // both.
        if (AsFloats(j, 4, f)) {
            o = {f[0], f[1], f[2], f[3]};
            return true;
        }
        if (!AsFloats(j, 3, f)) return false;
        o = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    });
}
void JsonReader::Field(const char* name, Color& v) {
    // Text goes to ColorFromText and arrays to the number form, so malformed hex text is reported
    // like any other wrong type.
    Read(name, v, "[r, g, b, a] or \"#RRGGBBAA\"", AsColor);
}
void JsonReader::Field(const char* name, Rect& v) {
    Read(name, v, "[x, y, width, height]", [](const json& j, Rect& o) {
        float f[4];
        if (!AsFloats(j, 4, f)) return false;
        o = {f[0], f[1], f[2], f[3]};
        return true;
    });
}
void JsonReader::Field(const char* name, std::vector<int>& v) {
    Read(name, v, "a list of integers",
         [](const json& j, std::vector<int>& o) { return AsList(j, o, AsInteger<int>); });
}
void JsonReader::Field(const char* name, std::vector<float>& v) {
    Read(name, v, "a list of numbers",
         [](const json& j, std::vector<float>& o) { return AsList(j, o, AsFloat); });
}
void JsonReader::Field(const char* name, std::vector<std::string>& v) {
    Read(name, v, "a list of texts", [](const json& j, std::vector<std::string>& o) {
        return AsList(j, o, [](const json& e, std::string& s) {
            if (!e.is_string()) return false;
            s = e.get<std::string>();
            return true;
        });
    });
}
void JsonReader::Field(const char* name, std::vector<Vector2>& v) {
    Read(name, v, "a list of [x, y]",
         [](const json& j, std::vector<Vector2>& o) { return AsList(j, o, AsVector2); });
}
void JsonReader::Field(const char* name, std::vector<Vector3>& v) {
    Read(name, v, "a list of [x, y, z]",
         [](const json& j, std::vector<Vector3>& o) { return AsList(j, o, AsVector3); });
}
void JsonReader::Field(const char* name, std::vector<Color>& v) {
    Read(name, v, "a list of colours",
         [](const json& j, std::vector<Color>& o) { return AsList(j, o, AsColor); });
}
void JsonReader::Field(const char* name, json& v) {
    // Any value is accepted, so this field is never listed as wrong. A null never gets here, since
    // Read treats it as absent.
    Read(name, v, "JSON", [](const json& j, json& o) {
        o = j;
        return true;
    });
}

std::vector<std::string> JsonReader::UnreadKeys(std::initializer_list<std::string_view> ignore) const {
    std::vector<std::string> out;
    // A quiet reader keeps no list of visited names, so without this test it would report all keys
    // outside `ignore` as unread.
    if (m_Quiet || !m_In.is_object()) return out;
    for (auto& [key, value] : m_In.items()) {
        if (std::find(ignore.begin(), ignore.end(), key) != ignore.end()) continue;
        if (std::find(m_Visited.begin(), m_Visited.end(), key) != m_Visited.end()) continue;
        out.push_back(key);
    }
    return out;
}

// Strips one leading '#', then reads pairs of hex digits into channels from 0 to 1. "#FF8000"
// gives 255, 128 and 0, so about 1, 0.502 and 0, with alpha left at its preset 1. `out` is written
// only once all digits have proved valid.
bool JsonReader::ColorFromText(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Fixes the loop below at three or four pairs, which keeps its index inside `ch`.
    if (text.size() != 6 && text.size() != 8) return false;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = hex(text[2 * i]), lo = hex(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

}  // namespace Engine
