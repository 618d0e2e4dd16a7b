/*
 * Serves the preferences from one process-wide KeyValueTable, with one mutex held around each use
 * of it. Getters and setters work on the table in memory, while Open, Close and the save calls
 * connect it to a database file. The mutex is not recursive, so a method holding it must not call
 * another one that locks. A separate atomic flag can hold saves back without touching the table.
 */
#include "engine/io/Preferences.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/log/Log.h"

namespace Engine {
namespace {

struct PrefsState {
    std::mutex mutex;
    KeyValueTable table{Preferences::kTable, "preferences"};
};

PrefsState& State() {
    // Built on first use, so preferences can be read and set before Open.
    static PrefsState s;
    return s;
}

}  // namespace

bool Preferences::Open(const std::string& persistentFolder) {
    auto& s = State();
    std::lock_guard l(s.mutex);
    // Only a table that already has a database is saved and detached. On the first Open this is
    // skipped, which keeps the values set before it.
    if (s.table.Database()) {
        s.table.Save();
        s.table.Detach();
    }
    auto db = std::make_shared<KeyValueDatabase>();
    bool readable = db->OpenInFolder(persistentFolder);
    // Attached even when nothing could be read: saves then keep trying to reach the file (a newer
    // build's file is never written).
    s.table.Attach(std::move(db));
    return readable;
}

void Preferences::Close() {
    auto& s = State();
    std::lock_guard l(s.mutex);
    // Without a database there is nothing to save to, so closing preferences that were never
    // opened logs no error.
    if (s.table.Database() && !s.table.Save())
        Log::Error("preferences: final save failed; recent changes are lost");
    s.table.Detach();
}

bool Preferences::IsOpen() {
    std::lock_guard l(State().mutex);
    return State().table.Database() != nullptr;
}

std::shared_ptr<KeyValueDatabase> Preferences::Database() {
    std::lock_guard l(State().mutex);
    return State().table.Database();
}

bool Preferences::HasKey(const std::string& key) {
    std::lock_guard l(State().mutex);
    return State().table.Has(key);
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    auto& s = State();
    std::lock_guard l(s.mutex);
    const int64_t* v = s.table.Get<int64_t>(key);
    if (!v) return defaultValue;
    // Checked before narrowing: a stored 3000000000 is above 2147483647, so it is reported and the
    // default returned instead of a wrapped number.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        s.table.ReportUnreadable(key, Str("holds ", *v, ", out of int range"));
        return defaultValue;
    }
    return static_cast<int>(*v);
}

void Preferences::SetInt(const std::string& key, int value) {
    std::lock_guard l(State().mutex);
    // Widened because GetInt asks the table for an int64_t.
    State().table.Set(key, int64_t(value));
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    auto& s = State();
    std::lock_guard l(s.mutex);
    const double* v = s.table.Get<double>(key);
    if (!v) return defaultValue;
    // Written as a negated <= so that NaN, which fails every comparison, is refused too, along
    // with infinity and values such as 1e39.
    if (!(std::fabs(*v) <= std::numeric_limits<float>::max())) {
        s.table.ReportUnreadable(key, Str("holds ", *v, ", out of float range"));
        return defaultValue;
    }
    return static_cast<float>(*v);
}

void Preferences::SetFloat(const std::string& key, float value) {
    std::lock_guard l(State().mutex);
    // Every float fits a double exactly, so GetFloat gives back the same number.
    State().table.Set(key, double(value));
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard l(State().mutex);
    const std::string* v = State().table.Get<std::string>(key);
    // Copied while the lock is held, because `v` points into the table and a later change could
    // invalidate it.
    return v ? *v : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard l(State().mutex);
    State().table.Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard l(State().mutex);
    State().table.Remove(key);
}

void Preferences::DeleteAll() {
    std::lock_guard l(State().mutex);
    State().table.Clear();
}

namespace {
// Atomic because it is read and set without the mutex.
std::atomic<bool> s_SavesHeld{false};
}

bool Preferences::Save() {
    // Tested before locking, so a save already past this line still writes when a hold begins.
    // Changes stay pending while held.
    if (s_SavesHeld) return true;
    std::lock_guard l(State().mutex);
    return State().table.Save();
}

void Preferences::HoldSaves(bool held) {
    // Releasing the hold writes nothing by itself; the next save does.
    s_SavesHeld = held;
}

bool Preferences::SavesHeld() {
    return s_SavesHeld;
}

bool Preferences::SaveTogether(KeyValueTable& other) {
    if (s_SavesHeld) return true;
    std::lock_guard l(State().mutex);
    return KeyValueTable::SaveTogether({&State().table, &other});
}

bool Preferences::HasUnsavedChanges() {
    std::lock_guard l(State().mutex);
    return State().table.HasPending();
}

std::vector<std::pair<std::string, StoredValue>> Preferences::Entries() {
    std::lock_guard l(State().mutex);
    const auto& values = State().table.Values();
    return {values.begin(), values.end()};
}

void Preferences::ForEach(const std::function<void(const std::string&, const StoredValue&)>& visit) {
    // Visits a copy so the callback may read or change the preferences.
    for (const auto& [k, v] : Entries()) visit(k, v);
}

std::string Preferences::DumpJson() {
    std::lock_guard l(State().mutex);
    return State().table.DumpJson();
}

}  // namespace Engine
