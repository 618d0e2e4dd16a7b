/*
 * Keeps a persistent set of named records as one JSON object, written as text under a single key
 * of the setting store. Each operation reads and parses that text anew, so no copy is held in
 * memory; a change rewrites the whole set and saves at once. Without a setting component, changes
 * are skipped and HasRecord answers false.
 */
#include "tracking/FailedReportStore.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

nlohmann::json ReadSet(Framework::SettingComponent& settings) {
    // With exceptions turned off, a broken text parses to a discarded value, which is not an
    // object and so takes the same path as a wrong kind of JSON.
    nlohmann::json set =
        nlohmann::json::parse(settings.GetString(FailedReportStore::kKey, "{}"), nullptr, false);
    if (!set.is_object()) {
        Engine::Log::Warning("FailedReportStore: the stored set does not read; starting an empty one");
        return nlohmann::json::object();
    }
    return set;
}

void Store(Framework::SettingComponent& settings, const nlohmann::json& set) {
    settings.SetString(FailedReportStore::kKey, set.dump());
    settings.Save();
}

}  // namespace

void FailedReportStore::AddRecord(const std::string& recordName, const std::string& value) {
    Framework::SettingComponent* settings = Settings();
    if (!settings) return;
    nlohmann::json set = ReadSet(*settings);
    // The first value stored under a name wins; a repeat neither replaces it nor triggers a save.
    if (set.contains(recordName)) return;
    set[recordName] = value;
    Store(*settings, set);
}

void FailedReportStore::RemoveRecord(const std::string& recordName) {
    Framework::SettingComponent* settings = Settings();
    if (!settings) return;
    nlohmann::json set = ReadSet(*settings);
    if (set.erase(recordName) == 0) return;
    Store(*settings, set);
}

void FailedReportStore::Load() {
    Framework::SettingComponent* settings = Settings();
    if (!settings || !settings->HasSetting(kKey)) return;
    nlohmann::json set = nlohmann::json::parse(settings->GetString(kKey, "{}"), nullptr, false);
    // Only an unreadable text is rewritten: ReadSet logs it and returns an empty object, which
    // replaces it.
    if (!set.is_object()) Store(*settings, ReadSet(*settings));
}

bool FailedReportStore::HasRecord(const std::string& recordName) {
    Framework::SettingComponent* settings = Settings();
    return settings && ReadSet(*settings).contains(recordName);
}

}  // namespace DrelkGame
