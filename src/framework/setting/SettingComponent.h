#pragma once
// The framework's setting component: the setting store, kept in the same save database as the
// engine's preferences. It opens on Engine::Preferences::Database() when it wakes; when the
// preferences are not open yet it works in memory and attaches at the next Open or Save, so
// nothing set before is lost. It saves when the app goes to the background or quits, and when
// it is destroyed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/FrameworkComponent.h"
#include "framework/setting/SettingStore.h"

namespace Framework {

class SettingComponent : public FrameworkComponent {
  public:
    SettingStore& Store() { return m_Store; }
    const SettingStore& Store() const { return m_Store; }

    // Attaches to the preferences' database (again); false when it is not open.
    bool Open();
    bool IsOpen() const { return m_Store.IsOpen(); }
    bool Save();
    // Saves the settings and the engine's preferences as one transaction (records that belong
    // together, such as the first-launch agreement and the first-launch dates).
    bool SaveWithPreferences();
    bool Load() { return m_Store.Load(); }

    bool HasSetting(const std::string& name) const { return m_Store.HasSetting(name); }
    bool RemoveSetting(const std::string& name) { return m_Store.RemoveSetting(name); }
    void RemoveAllSettings() { m_Store.RemoveAllSettings(); }
    int Count() const { return m_Store.Count(); }
    std::vector<std::string> GetAllSettingNames() const { return m_Store.AllSettingNames(); }

    bool GetBool(const std::string& name, bool defaultValue = false) const {
        return m_Store.GetBool(name, defaultValue);
    }
    void SetBool(const std::string& name, bool value) { m_Store.SetBool(name, value); }
    int GetInt(const std::string& name, int defaultValue = 0) const {
        return m_Store.GetInt(name, defaultValue);
    }
    void SetInt(const std::string& name, int value) { m_Store.SetInt(name, value); }
    int64_t GetInt64(const std::string& name, int64_t defaultValue = 0) const {
        return m_Store.GetInt64(name, defaultValue);
    }
    void SetInt64(const std::string& name, int64_t value) { m_Store.SetInt64(name, value); }
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const {
        return m_Store.GetFloat(name, defaultValue);
    }
    void SetFloat(const std::string& name, float value) { m_Store.SetFloat(name, value); }
    std::string GetString(const std::string& name, const std::string& defaultValue = "") const {
        return m_Store.GetString(name, defaultValue);
    }
    void SetString(const std::string& name, const std::string& value) { m_Store.SetString(name, value); }
    template <class T>
    T GetObject(const std::string& name, T defaultValue = T{}) const {
        return m_Store.GetObject<T>(name, std::move(defaultValue));
    }
    template <class T>
    bool SetObject(const std::string& name, const T& value) {
        return m_Store.SetObject(name, value);
    }

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    SettingStore m_Store;
    std::weak_ptr<Engine::KeyValueDatabase> m_Database;
};

}  // namespace Framework
