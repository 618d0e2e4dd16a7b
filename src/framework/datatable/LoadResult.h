#pragma once
// Outcome of reading one table, config or dictionary. The framework's load events are raised from
// this: a success notice when `ok`, otherwise a failure notice carrying `error`.
#include <string>
#include <utility>

namespace Framework {

struct LoadResult {
    bool ok = false;
    std::string error;

    static LoadResult Success() { return {true, {}}; }
    static LoadResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace Framework
