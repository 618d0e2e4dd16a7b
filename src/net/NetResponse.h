#pragma once
// The game server's answer envelope: error_code 0 is a success; `data` is the typed payload.
#include <optional>
#include <string>

namespace DrelkGame {

template <class T>
struct NetResponse {
    int error_code = -1;  // design name
    std::string message;
    std::optional<T> data;

    bool HasData() const { return error_code == 0 && data.has_value(); }
};

}  // namespace DrelkGame
