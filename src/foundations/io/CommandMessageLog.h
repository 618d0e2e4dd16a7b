#pragma once
// The debug command-message log in the engine's preferences ("commondMsg"): entries
// "[<day>号HH:mm:ss]:<message>" joined by "&". The debug dialog shows it. Only the newest entries
// are kept, so the record stays small however long the game runs.
#include <cstddef>
#include <string>

namespace DrelkGame {

class CommandMessageLog {
  public:
    static constexpr const char* kKey = "commondMsg";
    static constexpr size_t MaxEntries = 100;
    static constexpr size_t MaxBytes = 16 * 1024;

    static void AppendMessage(const std::string& message);
    // Drops the oldest entries beyond the bounds.
    static void Trim();
};

}  // namespace DrelkGame
