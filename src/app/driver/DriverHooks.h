#pragma once
// What the driver can ask of the layers above the engine. The framework and the game fill these in
// at boot; each is optional and reports nothing when unset.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace DrelkGame {

struct DriverHooks {
    // Type name of the current procedure, e.g. "ProcedurePreload".
    std::function<std::string()> currentProcedure;
    // Open UI forms: [{"id": 10013, "asset": "LoadingUI"}, ...].
    std::function<nlohmann::json()> openForms;
    // The framework's setting store, every key with its value.
    std::function<nlohmann::json()> settings;
    // The game's debug text commands; returns the reply, or false when unknown.
    std::function<bool(const std::string& command, std::string& reply)> debugCommand;
    // Draws the current frame and writes a PNG; false when there is nothing to draw with.
    std::function<bool(const std::string& path)> screenshot;

    static DriverHooks& Get();
};

}  // namespace DrelkGame
