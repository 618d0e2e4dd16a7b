#pragma once
// "decoration TASK": opens the decoration dialog of a task row as the home page would after
// payment, without the home page's actions (to look at a scene and play it through).
#include <string>

namespace DrelkGame {

struct DecorationDebugCommands {
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
