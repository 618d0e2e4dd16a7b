#pragma once
// The debug command-message log in the engine's preferences ("commondMsg"): entries
// "[<day>号HH:mm:ss]:<message>" joined by "&". The debug dialog shows it.
#include <cstdio>
#include <string>

#include "engine/io/Preferences.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {

class CommandMessageLog {
public:
    static constexpr const char* kKey = "commondMsg";

    static void AppendMessage(const std::string& message) {
        DateTime now = DateTime::Now();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%02d号%02d:%02d:%02d", now.Day(), now.Hour(), now.Minute(), now.Second());
        std::string entry = "[" + std::string(stamp) + "]:" + message;
        std::string log = Engine::Preferences::GetString(kKey, "");
        Engine::Preferences::SetString(kKey, log.empty() ? entry : log + "&" + entry);
    }
};

}  // namespace DrelkGame
