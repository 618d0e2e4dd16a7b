/*
 * Writes the events' record texts to the preferences and logs the two failures, an unreadable
 * record and a failed save.
 */
#include "events/EventRecordJson.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"

namespace DrelkGame {

// A second unreadable text under the same key replaces the first one kept.
void EventRecordJson::KeepAside(const std::string& owner, const std::string& key, const std::string& text) {
    Engine::Log::Error(Engine::Str(owner, ": \"", key, "\" does not read; kept as \"", key,
                                   ".unreadable\", a new record starts"));
    Engine::Preferences::SetString(key + ".unreadable", text);
}

bool EventRecordJson::Store(const std::string& owner, const std::string& key, const std::string& text) {
    Engine::Preferences::SetString(key, text);
    // After a failed save the text stays set in the preferences.
    if (Engine::Preferences::Save()) return true;
    Engine::Log::Error(Engine::Str(owner, ": \"", key, "\" could not be written; the next save tries again"));
    return false;
}

}  // namespace DrelkGame
