#pragma once
// Command line of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace DrelkGame {

struct DriverOptions {
    std::string dataDir;  // empty: beside the executable, else ./data
    std::string saveDir;  // empty: the user's data folder
    bool headless = false;
    int windowWidth = 0, windowHeight = 0;  // 0: the display's defaults
    int safeTop = 0, safeBottom = 0;        // a phone's notch and home bar, in pixels
    double fixedDt = 1.0 / 45.0;
    std::optional<int64_t> clockUtc;  // device clock start (unix seconds)
    std::string scriptFile;
    std::optional<int> frames;
    std::string screenshotFile;
    std::string logFile;
    bool logToStderr = false;
    bool help = false;
    bool editor = false;    // the level editor in place of the game
    std::string serverUrl;  // the game server's base address; empty: play offline
};

// Parses argv; false with `error` set on bad arguments.
bool ParseDriverOptions(const std::vector<std::string>& args, DriverOptions& out, std::string& error);
const char* DriverUsage();

}  // namespace DrelkGame
