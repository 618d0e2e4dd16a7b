#include "player/util/BoundedCommandLog.h"

#include <vector>

#include "engine/io/Preferences.h"
#include "tracking/CommandMessageLog.h"

namespace DrelkGame {

void BoundedCommandLog::AppendMessage(const std::string& message) {
    CommandMessageLog::AppendMessage(message);
    Trim();
}

void BoundedCommandLog::AppendCommand(const std::string& message) { AppendMessage("执行了[" + message + "]指令"); }

void BoundedCommandLog::Trim() {
    const std::string log = Engine::Preferences::GetString(CommandMessageLog::kKey, "");
    // Entries start with "[" and are joined by "&"; a message may hold "&" itself, so only "&["
    // counts as a boundary.
    std::vector<size_t> starts{0};
    for (size_t at = log.find("&["); at != std::string::npos; at = log.find("&[", at + 1)) starts.push_back(at + 1);
    size_t first = starts.size() > MaxEntries ? starts.size() - MaxEntries : 0;
    while (first + 1 < starts.size() && log.size() - starts[first] > MaxBytes) ++first;
    if (first == 0 && log.size() <= MaxBytes) return;
    std::string kept = log.substr(starts[first]);
    if (kept.size() > MaxBytes) {
        kept.resize(MaxBytes);
        // No half character at the cut.
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0x80)) kept.pop_back();
    }
    Engine::Preferences::SetString(CommandMessageLog::kKey, kept);
}

}  // namespace DrelkGame
