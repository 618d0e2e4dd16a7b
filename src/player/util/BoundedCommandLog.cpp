/*
 * Hands storing and trimming to CommandMessageLog; a command is first wrapped in its fixed phrase,
 * then appended like a plain message.
 */
#include "player/util/BoundedCommandLog.h"

#include "engine/io/Preferences.h"
#include "foundations/io/CommandMessageLog.h"

namespace DrelkGame {

void BoundedCommandLog::AppendMessage(const std::string& message) {
    CommandMessageLog::AppendMessage(message);
}

void BoundedCommandLog::AppendCommand(const std::string& message) {
    AppendMessage("执行了[" + message + "]指令");
}

void BoundedCommandLog::Trim() {
    CommandMessageLog::Trim();
}

}  // namespace DrelkGame
