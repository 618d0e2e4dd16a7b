/*
 * Wraps one JSON object at a time in an Obj, whose typed readers copy fields into variables the
 * caller already holds. Every reader goes through Find, which notes the key, and Done then
 * compares the object's keys with those notes, so Done belongs after the last read. An absent
 * field leaves the caller's variable as it was, which makes its initial value the default. Any
 * breach of a rule throws LoadError through Fail, so a caller never has to test a result for
 * failure.
 */
#pragma once
// The story file's reading steps shared by the loader and the phone screens' data: one object of
// the file with its name for messages, typed and bounded fields, and the keys it read, so a key
// nobody reads (a typo) fails the file.
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"
#include "story/StoryPartLoader.h"

namespace DrelkGame::StoryFile {

using nlohmann::json;

// Carries the finished message in what(). Being an exception, it leaves nested reads at any depth
// without each level passing an error back.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Limits = StoryPartLoader;

// Texts and values named in messages stay short, whatever the file holds.
inline std::string Clip(const std::string& s) {
    if (s.size() <= 40) return s;
    // Byte 40 is the first one dropped. If it continues a UTF-8 character, the cut moves back to
    // that character's first byte: with three-byte characters, byte 40 lies inside the one
    // starting at 39, so 39 bytes or 13 characters stay. Half a character would make dump() in
    // Describe throw its own error.
    size_t n = 40;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // whole characters
    return s.substr(0, n) + "...";
}
inline std::string Describe(const json& v) {
    switch (v.type()) {
        case json::value_t::string:
            // Going back through json gives the clipped text its quotes and escapes, so control
            // characters cannot break up the message.
            return json(Clip(v.get_ref<const std::string&>())).dump();
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        default:
            return v.dump();
    }
}

// One object of the file being read: knows its name for messages and which keys were read, so a
// key nobody reads (a typo) fails the file.
class Obj {
  public:
    // Keeps a reference to the JSON value, not a copy, so the parsed document must outlive this
    // object. Non-objects are refused here, so the later lookups by key can rely on having one.
    Obj(const json& j, std::string where) : m_J(j), m_Where(std::move(where)) {
        if (!j.is_object()) Fail("is not an object");
    }
    [[noreturn]] void Fail(const std::string& why) const { throw LoadError(m_Where + " " + why); }
    const std::string& where() const { return m_Where; }
    const json* Find(const char* key) {
        // The key is noted even when it is missing or null. A null field therefore counts as
        // absent, keeps the default and still passes Done.
        m_Read.insert(key);
        auto it = m_J.find(key);
        return it == m_J.end() || it->is_null() ? nullptr : &*it;
    }
    void Done() const {
        // Reports the first key that no reader asked for. A field read only under some condition
        // must still be asked for in the other cases, or a file that holds it fails here.
        for (auto it = m_J.begin(); it != m_J.end(); ++it)
            if (!m_Read.count(it.key())) Fail("has an unknown field '" + it.key() + "'");
    }
    template <class T>
    void Num(const char* key, T& out) {
        if (const json* v = Find(key)) out = Number<T>(*v, key);
    }
    // A number of the field's type: a whole number that fits, or a finite one.
    template <class T>
    T Number(const json& v, const char* key) const {
        if (!v.is_number()) Fail(std::string("field '") + key + "' is not a number");
        if constexpr (std::is_integral_v<T>) {
            // The test is on how the number is written: 3 passes, while 3.0 is stored as floating
            // point and fails.
            if (!v.is_number_integer()) Fail(std::string("field '") + key + "' is not a whole number");
            // The parser stores non-negative whole numbers as unsigned and negative ones as
            // signed, so each kind is compared in its own 64-bit type. For an int32_t field
            // 2147483647 fits and 2147483648 does not; comparing before the conversion keeps a
            // large value from wrapping into a valid one.
            bool fits = v.is_number_unsigned()
                            ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                            : v.get<int64_t>() >= std::numeric_limits<T>::min() &&
                                  v.get<int64_t>() <= std::numeric_limits<T>::max();
            if (!fits) Fail(std::string("field '") + key + "' is out of range: " + Describe(v));
            return v.get<T>();
        } else {
            // Read as a double first, so that a value too large for the field is seen before it is
            // narrowed: 1e39 is a finite double but exceeds the largest float.
            double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<T>::max())
                Fail(std::string("field '") + key + "' is out of range: " + Describe(v));
            return static_cast<T>(d);
        }
    }
    // A wait or a length of time, in seconds.
    void Seconds(const char* key, float& out) {
        Num(key, out);
        // The check also runs when the field is absent, so the default in `out` has to lie within
        // 0 to kMaxSeconds as well. Both ends are allowed.
        if (out < 0 || out > Limits::kMaxSeconds)
            Fail(std::string("field '") + key + "' is " + std::to_string(out) + " s, not 0 to " +
                 std::to_string(static_cast<int>(Limits::kMaxSeconds)) + " s");
    }
    void Bool(const char* key, bool& out) {
        if (const json* v = Find(key)) {
            if (!v->is_boolean()) Fail(std::string("field '") + key + "' is not true or false");
            out = v->get<bool>();
        }
    }
    void Str(const char* key, std::string& out) {
        if (const json* v = Find(key)) out = Text(*v, key);
    }
    std::string Text(const json& v, const char* key) const {
        if (!v.is_string()) Fail(std::string("field '") + key + "' is not a text");
        const std::string& s = v.get_ref<const std::string&>();
        // The limit counts UTF-8 bytes, not characters: 2000 bytes hold 666 three-byte characters.
        if (s.size() > Limits::kMaxTextBytes)
            Fail(std::string("field '") + key + "' is " + std::to_string(s.size()) +
                 " bytes long, more than " + std::to_string(Limits::kMaxTextBytes));
        return s;
    }
    void Vec2(const char* key, Engine::Vector2& out) {
        if (const json* v = Find(key)) {
            // The shape is checked before Number runs, so a wrong list is reported as not being
            // [x, y], and Number is left to judge the range of each part.
            if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
                Fail(std::string("field '") + key + "' is not [x, y]");
            out = {Number<float>((*v)[0], key), Number<float>((*v)[1], key)};
        }
    }
    void Vec3(const char* key, Engine::Vector3& out) {
        if (const json* v = Find(key)) {
            if (!v->is_array() || v->size() != 3) Fail(std::string("field '") + key + "' is not [x, y, z]");
            for (const json& c : *v)
                if (!c.is_number()) Fail(std::string("field '") + key + "' is not [x, y, z]");
            out = {Number<float>((*v)[0], key), Number<float>((*v)[1], key), Number<float>((*v)[2], key)};
        }
    }
    void Colour(const char* key, Engine::Color& out) {
        if (const json* v = Find(key)) {
            if (!v->is_array() || (v->size() != 3 && v->size() != 4))
                Fail(std::string("field '") + key + "' is not [r, g, b] or [r, g, b, a]");
            for (const json& c : *v)
                if (!c.is_number()) Fail(std::string("field '") + key + "' is not a colour");
            // Three entries mean an opaque colour: [1, 0, 0] becomes red with alpha 1.
            out = {Number<float>((*v)[0], key), Number<float>((*v)[1], key), Number<float>((*v)[2], key),
                   v->size() == 4 ? Number<float>((*v)[3], key) : 1.0f};
        }
    }
    // An enum by its name or its number.
    template <class E>
    void Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> values) {
        const json* v = Find(key);
        if (!v) return;
        // Names must match exactly, and numbers are compared by signedness for the same storage
        // reason as in Number. A value such as 2.0 is neither a text nor a whole number, so it
        // matches nothing and fails.
        for (const auto& [name, value] : values)
            if ((v->is_string() && v->get<std::string>() == name) ||
                (v->is_number_integer() && !v->is_number_unsigned() &&
                 v->get<int64_t>() == static_cast<int64_t>(value)) ||
                (v->is_number_unsigned() && v->get<uint64_t>() == static_cast<uint64_t>(value))) {
                out = value;
                return;
            }
        Fail(std::string("field '") + key + "' has the unknown value " + Describe(*v));
    }
    void StrList(const char* key, std::vector<std::string>& out) {
        if (const json* v = Find(key)) {
            if (!v->is_array()) Fail(std::string("field '") + key + "' is not a list");
            for (const json& e : *v) {
                if (!e.is_string())
                    Fail(std::string("field '") + key + "' holds something that is not a text");
                // Entries are added after whatever `out` already holds; the list is not emptied
                // first. Each goes through Text, so the length limit applies to every entry.
                out.push_back(Text(e, key));
            }
        }
    }
    // Returns null when the field is absent, so callers must test before looping. Only the list's
    // kind and length are checked, with exactly `most` entries still allowed; what the entries are
    // is for the caller to check.
    const json* List(const char* key, size_t most = Limits::kMaxListEntries) {
        const json* v = Find(key);
        if (v && !v->is_array()) Fail(std::string("field '") + key + "' is not a list");
        if (v && v->size() > most)
            Fail(std::string("field '") + key + "' holds " + std::to_string(v->size()) +
                 " entries, more than " + std::to_string(most));
        return v;
    }

  private:
    // A reference, so an Obj must not be made from a temporary json value that is to be read
    // later.
    const json& m_J;
    std::string m_Where;
    std::set<std::string> m_Read;
};

}  // namespace DrelkGame::StoryFile
