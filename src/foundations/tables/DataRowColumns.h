/*
 * Turns a row class's one static Columns function into reading, writing and self-description. A
 * DataRow method builds a visitor holding references to its input or output, casts the row to its
 * own class and hands both to Derived::Columns, which calls the visitor column by column. The
 * visitor picks the matching call from the field's C++ type at compile time. Both read paths
 * finish with BuildGroups. Column names are not checked while reading, so the readers and the
 * writer depend on the same column order.
 */
#pragma once
// Definitions of DataRow's operations: one visitor per operation walks the row class's column list.
// Included only by the row classes' own sources, each of which instantiates DataRow once.
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Vector.h"
#include "foundations/tables/DataRow.h"
#include "framework/datatable/ByteRowReader.h"
#include "framework/datatable/DataTableWriter.h"
#include "framework/datatable/TextRowReader.h"

namespace DrelkGame::Columns {

using IntList = std::vector<int32_t>;

template <class T>
inline constexpr bool IsColumnKind =
    std::is_same_v<T, int32_t> || std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, Engine::Vector2> ||
    std::is_same_v<T, Engine::Vector3> || std::is_same_v<T, Engine::Color32> || std::is_same_v<T, IntList>;

template <class T>
constexpr std::string_view KindName() {
    // Guards the last branch below: without this check a type missing from the list would be
    // reported as int[].
    static_assert(IsColumnKind<T>, "a column holds one of the eight value kinds");
    if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, Engine::Vector2>)
        return "Vector2";
    else if constexpr (std::is_same_v<T, Engine::Vector3>)
        return "Vector3";
    else if constexpr (std::is_same_v<T, Engine::Color32>)
        return "Color32";
    else
        return "int[]";
}

// The field's type alone selects the call, for the text and the byte form alike, so retyping a
// field in a row class also changes what its column must contain.
template <class Reader, class T>
void ReadValue(Reader& r, T& out) {
    if constexpr (std::is_same_v<T, int32_t>)
        out = r.ReadInt32();
    else if constexpr (std::is_same_v<T, std::string>)
        out = r.ReadString();
    else if constexpr (std::is_same_v<T, bool>)
        out = r.ReadBoolean();
    else if constexpr (std::is_same_v<T, float>)
        out = r.ReadSingle();
    else if constexpr (std::is_same_v<T, double>)
        out = r.ReadDouble();
    else if constexpr (std::is_same_v<T, Engine::Vector2>)
        out = r.ReadVector2();
    else if constexpr (std::is_same_v<T, Engine::Vector3>)
        out = r.ReadVector3();
    else if constexpr (std::is_same_v<T, Engine::Color32>)
        out = r.ReadColor32();
    else
        out = r.ReadInt32Array();
}

struct TextReader {
    Framework::TextRowReader& row;
    size_t& cell;
    template <class T>
    void operator()(std::string_view, T& field) {
        // Stored before the read, so that when ReadValue throws, the caller's cell still points at
        // the cell that failed.
        cell = row.NextCell();
        ReadValue(row, field);
    }
};

// Takes neither name nor index: the order of the Columns list alone decides which value lands in
// which field.
struct ByteReader {
    Framework::ByteRowReader& row;
    template <class T>
    void operator()(std::string_view, T& field) {
        ReadValue(row, field);
    }
};

// Mirrors ReadValue kind for kind. A new kind needs a matching branch in both, and in KindName.
struct ByteWriter {
    Framework::ByteRowWriter& row;
    template <class T>
    void operator()(std::string_view, const T& v) {
        if constexpr (std::is_same_v<T, int32_t>)
            row.WriteInt32(v);
        else if constexpr (std::is_same_v<T, std::string>)
            row.WriteString(v);
        else if constexpr (std::is_same_v<T, bool>)
            row.WriteBoolean(v);
        else if constexpr (std::is_same_v<T, float>)
            row.WriteSingle(v);
        else if constexpr (std::is_same_v<T, double>)
            row.WriteDouble(v);
        else if constexpr (std::is_same_v<T, Engine::Vector2>)
            row.WriteVector2(v);
        else if constexpr (std::is_same_v<T, Engine::Vector3>)
            row.WriteVector3(v);
        else if constexpr (std::is_same_v<T, Engine::Color32>)
            row.WriteColor32(v);
        else
            row.WriteInt32Array(v);
    }
};

// A float goes out as the shortest decimal that reads back as the same float (0.1, not
// 0.10000000149011612), so dumps of the text and byte forms compare as text too.
inline double ShortestFloat(float v) {
    // Large enough for the shortest form of a float; -1.1754944e-38, for example, takes 14
    // characters.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // Starts as the plainly widened value, which stays if parsing yields nothing. For 0.1f the
    // buffer holds "0.1", which parses to the double nearest 0.1.
    double d = v;
    std::from_chars(buf, r.ptr, d);
    return d;
}

// Floats, also those inside vectors, pass through ShortestFloat because the JSON library stores
// them as double. Vectors and colours become arrays in component order: a Vector2 of (0.1, 2)
// gives [0.1, 2.0].
struct JsonWriter {
    nlohmann::ordered_json& out;
    template <class T>
    void operator()(std::string_view name, const T& v) {
        std::string key(name);
        if constexpr (std::is_same_v<T, float>)
            out[key] = ShortestFloat(v);
        else if constexpr (std::is_same_v<T, Engine::Vector2>)
            out[key] = {ShortestFloat(v.x), ShortestFloat(v.y)};
        else if constexpr (std::is_same_v<T, Engine::Vector3>)
            out[key] = {ShortestFloat(v.x), ShortestFloat(v.y), ShortestFloat(v.z)};
        else if constexpr (std::is_same_v<T, Engine::Color32>)
            out[key] = {v.r, v.g, v.b, v.a};
        else
            out[key] = v;
    }
};

struct NameLister {
    std::vector<std::string_view>& names;
    template <class T>
    void operator()(std::string_view name, const T&) {
        // Stores a view, not a copy, so the name passed by Columns must outlive the list; a string
        // literal does.
        names.push_back(name);
    }
};

struct KindLister {
    std::vector<std::string_view>& kinds;
    template <class T>
    void operator()(std::string_view, const T&) {
        // Only the type T counts here; the field's value is not looked at.
        kinds.push_back(KindName<T>());
    }
};

}  // namespace DrelkGame::Columns

namespace DrelkGame {

template <class Derived>
bool DataRow<Derived>::ParseDataRow(Framework::TextRowReader& row) {
    // Thrown away on return. A caller that wants the index of a failing cell calls ReadText with
    // its own variable.
    size_t cell = 0;
    ReadText(row, cell);
    return true;
}

template <class Derived>
void DataRow<Derived>::ReadText(Framework::TextRowReader& row, size_t& cell) {
    auto& self = static_cast<Derived&>(*this);
    // Columns:: here is the namespace of the visitors, while Derived::Columns is the row class's
    // static function.
    Columns::TextReader v{row, cell};
    Derived::Columns(self, v);
    // BuildGroups is not virtual; calling it through the derived type is what picks a class's own
    // version over the empty one. It comes last because groups are made from columns already read.
    self.BuildGroups();
}

template <class Derived>
bool DataRow<Derived>::ParseDataRow(Framework::ByteRowReader& row) {
    auto& self = static_cast<Derived&>(*this);
    Columns::ByteReader v{row};
    // If a read throws here, the columns before it are already overwritten and BuildGroups does
    // not run.
    Derived::Columns(self, v);
    self.BuildGroups();
    return true;
}

template <class Derived>
bool DataRow<Derived>::WriteDataRow(Framework::ByteRowWriter& row) const {
    Columns::ByteWriter v{row};
    // The const cast makes Self const, so the visitor gets const fields. Groups are not written,
    // as reading rebuilds them from the columns.
    Derived::Columns(static_cast<const Derived&>(*this), v);
    return true;
}

template <class Derived>
std::vector<std::string_view> DataRow<Derived>::ColumnNames() const {
    std::vector<std::string_view> names;
    Columns::NameLister v{names};
    Derived::Columns(static_cast<const Derived&>(*this), v);
    return names;
}

template <class Derived>
std::vector<std::string_view> DataRow<Derived>::ColumnKinds() const {
    std::vector<std::string_view> kinds;
    Columns::KindLister v{kinds};
    Derived::Columns(static_cast<const Derived&>(*this), v);
    return kinds;
}

template <class Derived>
nlohmann::ordered_json DataRow<Derived>::ToJson() const {
    // An object from the start, so a row without columns would give {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    Columns::JsonWriter v{out};
    Derived::Columns(static_cast<const Derived&>(*this), v);
    return out;
}

}  // namespace DrelkGame
