#include "foundations/io/CommandMessageLog.h"

#include <cstdio>
#include <vector>

#include "engine/io/Preferences.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {

std::string CommandMessageLog::FormatTime() {
    DateTime now = DateTime::Now();
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%02d号%02d:%02d:%02d", now.Day(), now.Hour(), now.Minute(),
                  now.Second());
    return stamp;
}

void CommandMessageLog::AppendMessage(const std::string& commsg) {
    Append("[" + FormatTime() + "]:" + commsg);
}

void CommandMessageLog::AppendCommand(const std::string& commsg) {
    Append("[" + FormatTime() + "]:执行了[" + commsg + "]指令");
}

void CommandMessageLog::Append(const std::string& entry) {
    std::string log = Engine::Preferences::GetString(kKey, "");
    Engine::Preferences::SetString(kKey, log.empty() ? entry : log + "&" + entry);
    Trim();
}

void CommandMessageLog::Clear() {
    Engine::Preferences::SetString(kKey, "");
}

std::vector<std::string> CommandMessageLog::ReadEntries() {
    const std::string log = Engine::Preferences::GetString(kKey, "");
    std::vector<std::string> entries;
    size_t from = 0;
    for (size_t at = log.find('&'); at != std::string::npos; at = log.find('&', from)) {
        entries.push_back(log.substr(from, at - from));
        from = at + 1;
    }
    entries.push_back(log.substr(from));
    return entries;
}

void CommandMessageLog::Trim() {
    const std::string log = Engine::Preferences::GetString(kKey, "");
    // Entries start with "[" and are joined by "&"; a message may hold "&" itself, so only "&["
    // counts as a boundary.
    std::vector<size_t> starts{0};
    for (size_t at = log.find("&["); at != std::string::npos; at = log.find("&[", at + 1))
        starts.push_back(at + 1);
    size_t first = starts.size() > MaxEntries ? starts.size() - MaxEntries : 0;
    while (first + 1 < starts.size() && log.size() - starts[first] > MaxBytes) ++first;
    if (first == 0 && log.size() <= MaxBytes) return;
    std::string kept = log.substr(starts[first]);
    if (kept.size() > MaxBytes) {
        kept.resize(MaxBytes);
        // No half character at the cut.
        while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0x80)) kept.pop_back();
    }
    Engine::Preferences::SetString(kKey, kept);
}

}  // namespace DrelkGame
