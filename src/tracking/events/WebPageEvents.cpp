/*
 * Checks an event that arrives as a name and JSON text, and passes it to
 * EventTrackerCore::RecordInternal only when both are acceptable. The name is checked first, then
 * the properties, and a failure at either step returns false before anything is recorded.
 */
#include "tracking/events/WebPageEvents.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "tracking/EventTrackerCore.h"

namespace DrelkGame {

namespace {

// "page_open1" passes, while "1page", "page-open" and a name of 65 characters do not.
bool IsIdentifier(const std::string& name) {
    if (name.empty() || name.size() > WebPageEvents::kMaxNameLength) return false;
    // The cast matters because std::isalpha has undefined behaviour for negative values, which a
    // plain char may hold.
    if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_') return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

bool WebPageEvents::RecordWebPageEvent(const std::string& path, const std::string& dic) {
    if (!IsIdentifier(path)) {
        Engine::Log::Warning("GameEventTracker: a web page event without a usable name is dropped");
        return false;
    }
    TrackStringMap properties;
    if (!dic.empty()) {
        // The last argument turns parse exceptions off: malformed text gives a discarded value
        // that is not an object, so it is dropped like an array or a number.
        nlohmann::json parsed = nlohmann::json::parse(dic, nullptr, false);
        bool texts = parsed.is_object();
        if (texts)
            for (auto& [key, value] : parsed.items()) {
                // One value that is not a text drops the whole event, even if earlier pairs were
                // already copied: {"a":"x","b":1} records nothing.
                if (!value.is_string()) {
                    texts = false;
                    break;
                }
                properties[key] = value.get<std::string>();
            }
        if (!texts) {
            Engine::Log::Warning("GameEventTracker: the web page event " + path +
                                 " has properties that are not texts; dropped");
            return false;
        }
    }
    EventTrackerCore::RecordInternal(path, properties, "");
    return true;
}

}  // namespace DrelkGame
