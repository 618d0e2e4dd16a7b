/*
 * Maps typed settings onto one key-value table. Bools and ints are stored as int64, floats as
 * double, and objects as JSON text through SetString; the narrower getters check the range on the
 * way back. Sets change the table in memory, and Save, SaveWithPreferences or Close writes it out.
 */
#include "framework/setting/SettingStore.h"

#include <cmath>
#include <limits>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"

namespace Framework {

using Engine::Log;
using Engine::Str;

SettingStore::SettingStore() : m_Table(kTable, "settings") {}

SettingStore::~SettingStore() = default;

bool SettingStore::Open(std::shared_ptr<Engine::KeyValueDatabase> database) {
    // The old database is saved and detached first, even if the new one is then refused, which
    // leaves the store in memory only.
    if (m_Table.Database()) Close();
    // A database that was never opened has no file behind it to come back to.
    if (!database || (!database->IsOpen() && database->Path().empty())) {
        Log::Error("settings: no open save database; settings stay in memory only");
        return false;
    }
    // Attached even when the file cannot be read now: saves keep trying to reach it.
    m_Table.Attach(std::move(database));
    return true;
}

void SettingStore::Close() {
    // Calls the table's own Save rather than the store's, because the store's would skip the write
    // while a save scope holds saves, and Detach follows at once.
    if (m_Table.Database() && !m_Table.Save())
        Log::Error("settings: final save failed; recent changes are lost");
    m_Table.Detach();
}

bool SettingStore::IsOpen() const {
    return m_Table.Database() != nullptr;
}

bool SettingStore::Load() {
    if (!m_Table.Database()) return false;
    return m_Table.Reload();
}

bool SettingStore::Save() {
    // While saves are held, true means postponed, not written: the changes stay pending and
    // HasUnsavedChanges still reports them.
    if (Engine::Preferences::SavesHeld()) return true;
    return m_Table.Save();
}
bool SettingStore::SaveWithPreferences() {
    return Engine::Preferences::SaveTogether(m_Table);
}
bool SettingStore::HasUnsavedChanges() const {
    return m_Table.HasPending();
}

int SettingStore::Count() const {
    return static_cast<int>(m_Table.Values().size());
}
bool SettingStore::HasSetting(const std::string& name) const {
    return m_Table.Has(name);
}
bool SettingStore::RemoveSetting(const std::string& name) {
    return m_Table.Remove(name);
}
void SettingStore::RemoveAllSettings() {
    m_Table.Clear();
}

bool SettingStore::GetBool(const std::string& name, bool defaultValue) const {
    const int64_t* v = m_Table.Get<int64_t>(name);
    // Shares the integer form with SetInt, so a setting stored as 5 reads as true.
    return v ? *v != 0 : defaultValue;
}
void SettingStore::SetBool(const std::string& name, bool value) {
    m_Table.Set(name, int64_t(value ? 1 : 0));
}

int SettingStore::GetInt(const std::string& name, int defaultValue) const {
    const int64_t* v = m_Table.Get<int64_t>(name);
    if (!v) return defaultValue;
    // A stored 3000000000 is above the 32-bit maximum of 2147483647, so it is reported and the
    // default returned instead of a truncated number; GetInt64 still reads it whole.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        m_Table.ReportUnreadable(name, Str("holds ", *v, ", out of int range"));
        return defaultValue;
    }
    return static_cast<int>(*v);
}
void SettingStore::SetInt(const std::string& name, int value) {
    m_Table.Set(name, int64_t(value));
}
int64_t SettingStore::GetInt64(const std::string& name, int64_t defaultValue) const {
    const int64_t* v = m_Table.Get<int64_t>(name);
    return v ? *v : defaultValue;
}
void SettingStore::SetInt64(const std::string& name, int64_t value) {
    m_Table.Set(name, value);
}

float SettingStore::GetFloat(const std::string& name, float defaultValue) const {
    const double* v = m_Table.Get<double>(name);
    if (!v) return defaultValue;
    // Written as a negated <= so that NaN, for which every comparison but != is false, is refused
    // too. A stored 1e39 is past the float maximum of about 3.4e38 and also gives the default, as
    // does infinity.
    if (!(std::fabs(*v) <= std::numeric_limits<float>::max())) {
        m_Table.ReportUnreadable(name, Str("holds ", *v, ", out of float range"));
        return defaultValue;
    }
    return static_cast<float>(*v);
}
void SettingStore::SetFloat(const std::string& name, float value) {
    m_Table.Set(name, double(value));
}

// Returns a copy, so the result outlives later changes to the table. For a setting written by
// SetObject this is its JSON text.
std::string SettingStore::GetString(const std::string& name, const std::string& defaultValue) const {
    const std::string* v = m_Table.Get<std::string>(name);
    return v ? *v : defaultValue;
}
void SettingStore::SetString(const std::string& name, const std::string& value) {
    m_Table.Set(name, value);
}

std::vector<std::string> SettingStore::AllSettingNames() const {
    std::vector<std::string> names;
    names.reserve(m_Table.Values().size());
    for (const auto& [k, v] : m_Table.Values()) names.push_back(k);
    return names;
}

// A snapshot: the pairs are copied out, and later sets do not alter them.
std::vector<std::pair<std::string, Engine::StoredValue>> SettingStore::Entries() const {
    return {m_Table.Values().begin(), m_Table.Values().end()};
}

std::string SettingStore::DumpJson() const {
    return m_Table.DumpJson();
}

// SetObject calls this in place of SetString, so the table has not been touched when the line is
// logged.
void SettingStore::ReportWriteFailure(const std::string& name, const std::string& why) const {
    Log::Error(Str("settings: '", name,
                   "' not written (the stored value stays), the object cannot be serialised: ", why));
}

}  // namespace Framework
