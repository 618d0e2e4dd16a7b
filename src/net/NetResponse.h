#pragma once
// The game server's answer envelope: `data` (the typed payload, absent when the reply has none),
// `error_code` (0 is a success; a reply without one reads as 0) and `msg`, which nothing shows.
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace DrelkGame {

template <class T>
struct NetResponse {
    std::optional<T> data;
    int error_code = 0;  // design name
    std::string msg;

    bool IsSuccess() const { return error_code == 0; }
    bool HasData() const { return IsSuccess() && data.has_value(); }
    // The envelope as indented JSON (data as its written form, which leaves out secrets).
    std::string ToString() const {
        nlohmann::json j = {{"error_code", error_code}, {"msg", msg}, {"data", nullptr}};
        if constexpr (requires(const T& t) { nlohmann::json(t); })
            if (data) j["data"] = nlohmann::json(*data);
        return j.dump(2);
    }
};

}  // namespace DrelkGame
