#pragma once
// Integers out of outside JSON. The library converts a number past the range of the field's type
// without a check (undefined for a float like 1e30), and a count at its type's edge overflows at
// the next sum: a reader asks here first.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Engine {

// Whether the JSON number fits an integer of type T (a fraction is cut, as the library cuts it).
// True for a value that is no number: its conversion throws as for any wrong type.
template <class T>
bool JsonFits(const nlohmann::json& v) {
    static_assert(std::is_integral_v<T>);
    using Limits = std::numeric_limits<T>;
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if constexpr (std::is_signed_v<T>)
            return i >= static_cast<int64_t>(Limits::min()) && i <= static_cast<int64_t>(Limits::max());
        else
            return i >= 0 && static_cast<uint64_t>(i) <= static_cast<uint64_t>(Limits::max());
    }
    if (v.is_number_float()) {
        const double d = std::trunc(v.get<double>());
        // Compared as long double, where both ends of a 64-bit type are exact.
        return std::isfinite(d) && static_cast<long double>(d) >= static_cast<long double>(Limits::min()) &&
               static_cast<long double>(d) <= static_cast<long double>(Limits::max());
    }
    return true;
}

// The value as a T; std::out_of_range for a number past T's range, the library's own exception
// for a value of another type.
template <class T>
T JsonInteger(const nlohmann::json& v) {
    if (!JsonFits<T>(v)) throw std::out_of_range(v.dump() + " is past the range of its field");
    return v.get<T>();
}

// j.value(key, fallback) for an integer field, refusing a number past T's range the same way.
template <class T>
T JsonInteger(const nlohmann::json& j, const char* key, T fallback) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? fallback : JsonInteger<T>(*it);
}

}  // namespace Engine
