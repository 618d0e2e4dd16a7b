#pragma once
#include "foundations/io/CommandMessageLog.h"
// Appends to the debug command-message log ("commondMsg") and keeps it bounded: only the newest
// entries stay, so a long-lived install does not grow one preference without end. The entry form
// is the command log's own.
#include <cstddef>
#include <string>

namespace DrelkGame {

class BoundedCommandLog {
  public:
    static constexpr size_t MaxEntries = CommandMessageLog::MaxEntries;
    static constexpr size_t MaxBytes = CommandMessageLog::MaxBytes;

    // "[time]:message"
    static void AppendMessage(const std::string& message);
    // "[time]:执行了[message]指令"
    static void AppendCommand(const std::string& message);
    // Drops the oldest entries until the log holds at most MaxEntries and MaxBytes (the newest
    // entry always stays, cut to MaxBytes when it alone is larger).
    static void Trim();
};

}  // namespace DrelkGame
