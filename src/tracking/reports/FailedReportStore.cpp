/*
 * Keeps a map of pending reports in memory and mirrors it to the setting store as JSON after
 * changes. Whichever public call comes first reads the stored text, and Load then reports and
 * drops the records that were not added in this run. A set of names added since the start tells
 * the two kinds apart.
 */
#include "tracking/reports/FailedReportStore.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

}  // namespace

// The stored records are read before the first change, so an add early in a run keeps what a
// killed run left for Load to report.
void FailedReportStore::ReadStored() {
    if (records) return;
    // The map is created before the early returns, so callers can dereference it even when there
    // is no setting component or no readable text.
    records.emplace();
    Framework::SettingComponent* settings = Settings();
    if (!settings) return;
    const std::string text = settings->GetString(kKey, "");
    if (text.empty()) return;
    // With exceptions turned off, text that is not JSON gives a discarded value, which fails the
    // object check below.
    nlohmann::json set = nlohmann::json::parse(text, nullptr, false);
    if (!set.is_object()) {
        Engine::Log::Warning("FailedReportStore: the stored records do not read; starting an empty store");
        return;
    }
    for (auto& [name, value] : set.items()) {
        if (value.is_string())
            (*records)[name] = value.get<std::string>();
        else
            Engine::Log::Warning("FailedReportStore: the record " + name + " has no text value; dropped");
    }
}

void FailedReportStore::Write() {
    Framework::SettingComponent* settings = Settings();
    if (!settings || !records) return;
    nlohmann::json set = nlohmann::json::object();
    for (auto& [name, value] : *records) set[name] = value;
    settings->SetString(kKey, set.dump());
    settings->Save();
}

void FailedReportStore::AddRecord(const std::string& recordName, const std::string& value) {
    ReadStored();
    // Only a name that was really inserted counts as this run's. One left by an earlier run keeps
    // its old value and is still reported by Load.
    if (records->emplace(recordName, value).second) s_AddedThisRun.insert(recordName);
    Write();
}

void FailedReportStore::RemoveRecord(const std::string& recordName) {
    ReadStored();
    records->erase(recordName);
    s_AddedThisRun.erase(recordName);
    Write();
}

bool FailedReportStore::HasRecord(const std::string& recordName) {
    ReadStored();
    return records->contains(recordName);
}

void FailedReportStore::Load() {
    ReadStored();
    ResendAll();
}

void FailedReportStore::ResendAll() {
    // A copy is needed because the loop below erases from records, which would invalidate an
    // iterator into it.
    std::map<std::string, std::string> earlier;
    for (auto& [name, value] : *records)
        if (!s_AddedThisRun.contains(name)) earlier.emplace(name, value);
    if (earlier.empty()) return;
    for (auto& [name, value] : earlier) {
        // A name that matches neither case is erased without a report. The stored value is used
        // for purchases only.
        if (name == "login_load")
            GameEventTracker::TrackLoginLoadResult("1");
        else if (name.find("purchase") != std::string::npos)
            GameEventTracker::TrackStoreReward("fail", value);
        records->erase(name);
    }
    Write();
}

void FailedReportStore::ResetState() {
    records.reset();
    s_AddedThisRun.clear();
}

}  // namespace DrelkGame
