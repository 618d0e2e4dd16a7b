#pragma once
// Reading saved models field by field: a field that is missing or null keeps its default, so a
// record saved by an older build (or with an empty list written as null) still reads. A field of
// the wrong type throws, which makes the whole record unreadable and lets the proxy keep it aside.
// A number past the range of its field (a damaged or forged record: 1e30 coins) keeps the field's
// default with a log line; converted, it would be undefined behaviour, and the rest still reads.
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonInteger.h"
#include "engine/log/Log.h"

namespace DrelkGame::ModelJson {

template <class T>
struct IsList : std::false_type {};
template <class U, class A>
struct IsList<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsTextMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

// Whether every number the value would put into a T fits where it lands (integers, and the
// integers of lists and maps); a value of another shape is left to the conversion, which throws.
template <class T>
bool Fits(const nlohmann::json& v) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return Engine::JsonFits<T>(v);
    } else if constexpr (IsList<T>::value) {
        if (v.is_array())
            for (const auto& e : v)
                if (!Fits<typename T::value_type>(e)) return false;
        return true;
    } else if constexpr (IsTextMap<T>::value) {
        if (v.is_object())
            for (const auto& e : v)
                if (!Fits<typename T::mapped_type>(e)) return false;
        return true;
    } else {
        return true;
    }
}

template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if (!Fits<T>(*it)) {
        Engine::Log::Warning(Engine::Str("model field '", name, "' holds ", it->dump(),
                                         ", past the range of its type; it keeps its value"));
        return;
    }
    it->get_to(field);
}

// The record itself must be a JSON object.
inline void RequireObject(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("a saved model must be a JSON object");
}

}  // namespace DrelkGame::ModelJson
