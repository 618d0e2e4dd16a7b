#pragma once
// Reading saved models field by field: a field that is missing or null keeps its default, so a
// record saved by an older build (or with an empty list written as null) still reads. A field of
// the wrong type throws, which makes the whole record unreadable and lets the proxy keep it aside.
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace DrelkGame::ModelJson {

template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    it->get_to(field);
}

// The record itself must be a JSON object.
inline void RequireObject(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("a saved model must be a JSON object");
}

}  // namespace DrelkGame::ModelJson
