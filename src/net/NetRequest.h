#pragma once
// The base of the game server's request bodies: the fields every request carries.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"

namespace DrelkGame {

struct NetRequest {
    std::string app_version = Engine::Application::version();
    std::string platform = "Android";

    virtual ~NetRequest() = default;
    virtual nlohmann::json ToJson() const { return {{"app_version", app_version}, {"platform", platform}}; }
};

}  // namespace DrelkGame
