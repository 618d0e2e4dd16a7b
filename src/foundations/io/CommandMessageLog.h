#pragma once
// The debug command-message log in the engine's preferences ("commondMsg"): entries
// "[<day>号HH:mm:ss]:<message>" or "[<day>号HH:mm:ss]:执行了[<command>]指令" joined by "&". The
// debug dialog shows it. Only the newest entries are kept, so the record stays small however long
// the game runs.
#include <cstddef>
#include <string>
#include <vector>

namespace DrelkGame {

class CommandMessageLog {
  public:
    static constexpr const char* kKey = "commondMsg";
    static constexpr size_t MaxEntries = 100;
    static constexpr size_t MaxBytes = 16 * 1024;

    static void AppendMessage(const std::string& commsg);
    static void AppendCommand(const std::string& commsg);
    static void Clear();
    // The stored text split at every "&" (an entry holding "&" reads as two), oldest first.
    static std::vector<std::string> ReadEntries();
    // Now as "dd号HH:mm:ss", local time.
    static std::string FormatTime();
    // Drops the oldest entries beyond the bounds (the newest always stays, cut to MaxBytes).
    static void Trim();

  private:
    static void Append(const std::string& entry);
};

}  // namespace DrelkGame
