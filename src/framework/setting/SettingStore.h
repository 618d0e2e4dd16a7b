#pragma once
// The framework's setting component: named settings of simple types and JSON-serialised objects,
// kept in the "settings" table of the save database (the same file as the preferences). Changes
// apply in memory at once and are written by Save as one transaction. A value that cannot be read
// back as asked (wrong type, bad JSON, a shape from_json rejects) gives the default and a log line;
// the other settings are unaffected.
// A saved object (a player model, the purchase ledger) is held to kObjectBounds both ways: a stored
// text past them reads as the default with a line (and is kept aside by the key-value table when it
// is replaced), and an object whose JSON would be past them is not written, so the stored value
// that still reads stays. A stored real past the range of float reads as the default.
//   bytes of one object   8 MB      (a full player model is a few KB)
//   depth of nesting      32
//   values                1000000
#include <cstdint>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonBounds.h"
#include "engine/io/KeyValueDatabase.h"

namespace Framework {

class SettingStore {
  public:
    static constexpr const char* kTable = "settings";
    static constexpr Engine::JsonBounds kObjectBounds{8 << 20, 32, 1000000};

    SettingStore();
    ~SettingStore();
    SettingStore(const SettingStore&) = delete;
    SettingStore& operator=(const SettingStore&) = delete;

    // Attaches the save database and loads the settings. Settings changed before opening stay and
    // are written by the next Save.
    bool Open(std::shared_ptr<Engine::KeyValueDatabase> database);
    // Saves and detaches; the store is then empty and in memory only.
    void Close();
    bool IsOpen() const;

    // Re-reads every setting from the database; unsaved changes are dropped.
    bool Load();
    // Writes the changes since the last save. False when not open or the write failed (the
    // changes then stay pending).
    bool Save();
    bool HasUnsavedChanges() const;
    // Saves the pending settings and the engine's pending preferences as one transaction.
    bool SaveWithPreferences();

    int Count() const;
    bool HasSetting(const std::string& name) const;
    bool RemoveSetting(const std::string& name);
    void RemoveAllSettings();

    bool GetBool(const std::string& name, bool defaultValue = false) const;
    void SetBool(const std::string& name, bool value);
    int GetInt(const std::string& name, int defaultValue = 0) const;
    void SetInt(const std::string& name, int value);
    // The whole stored integer (GetInt refuses values beyond 32 bits).
    int64_t GetInt64(const std::string& name, int64_t defaultValue = 0) const;
    void SetInt64(const std::string& name, int64_t value);
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& name, float value);
    std::string GetString(const std::string& name, const std::string& defaultValue = "") const;
    void SetString(const std::string& name, const std::string& value);

    // Objects go through nlohmann::json (to_json / from_json found for T).
    template <class T>
    T GetObject(const std::string& name, T defaultValue = T{}) const {
        const std::string* text = m_Table.Get<std::string>(name);
        if (!text) return defaultValue;
        std::string why;
        nlohmann::json j = kObjectBounds.Parse(*text, &why);
        if (j.is_discarded()) {
            m_Table.ReportUnreadable(name, why);
            return defaultValue;
        }
        try {
            return j.get<T>();
        } catch (const std::exception& e) {
            m_Table.ReportUnreadable(name, std::string("does not fit the object: ") + e.what());
            return defaultValue;
        }
    }
    // False (and the setting unchanged) when the object cannot be written as JSON or its JSON is
    // past kObjectBounds.
    template <class T>
    bool SetObject(const std::string& name, const T& value) {
        try {
            std::string text =
                nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            if (std::string why = kObjectBounds.Check(text); !why.empty()) {
                ReportWriteFailure(name, "its JSON " + why);
                return false;
            }
            SetString(name, text);
            return true;
        } catch (const std::exception& e) {
            ReportWriteFailure(name, e.what());
            return false;
        }
    }

    // Every setting name, sorted.
    std::vector<std::string> AllSettingNames() const;
    // Every setting with its stored value, sorted by name.
    std::vector<std::pair<std::string, Engine::StoredValue>> Entries() const;
    // One-line JSON object of every setting (the driver's dump-save).
    std::string DumpJson() const;

  private:
    void ReportWriteFailure(const std::string& name, const std::string& why) const;

    Engine::KeyValueTable m_Table;
};

}  // namespace Framework
