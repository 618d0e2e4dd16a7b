#pragma once
// The remote ad values made of an "IOS" and an "Android" block of whole-number fields (the banner's
// and the interstitial's): each field -1 unless the value gives it.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace DrelkGame::PlatformConfig {

// Reads `text` into a Model of two optional Data blocks, IOS and Android, filling `fields`. Not JSON
// or not an object: a log line and none. A block that is not an object is missing; a field that is
// not a 32-bit whole number stays as it is (each logged). `owner` names the model in log lines.
template <class Model, class Data>
std::optional<Model> Parse(const std::string& text, const char* owner,
                           std::initializer_list<std::pair<const char*, int32_t Data::*>> fields) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Warning(Engine::Str(owner, ": the remote value is not a JSON object; ignored"));
        return std::nullopt;
    }
    auto block = [&](const char* name) -> std::optional<Data> {
        auto it = j.find(name);
        if (it == j.end()) return std::nullopt;
        if (!it->is_object()) {
            Engine::Log::Warning(Engine::Str(owner, ": the block ", name, " is not an object; ignored"));
            return std::nullopt;
        }
        Data d;
        for (const auto& [field, member] : fields) {
            auto v = it->find(field);
            if (v == it->end()) continue;
            if (v->is_number_integer() && v->template get<int64_t>() >= INT32_MIN &&
                v->template get<int64_t>() <= INT32_MAX) {
                d.*member = v->template get<int32_t>();
                continue;
            }
            Engine::Log::Warning(
                Engine::Str(owner, ": ", name, ".", field, " is not a whole number; kept as it is"));
        }
        return d;
    };
    Model m;
    m.IOS = block("IOS");
    m.Android = block("Android");
    return m;
}

}  // namespace DrelkGame::PlatformConfig
