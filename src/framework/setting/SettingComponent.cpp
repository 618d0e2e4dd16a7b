/*
 * Binds the setting store to the preferences' database and to the app's lifecycle. Waking tries to
 * open the store, and either save tries again while it is closed. Pausing and quitting save if
 * changes are pending, and destroying closes the store, which makes the last save.
 */
#include "framework/setting/SettingComponent.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"

namespace Framework {

bool SettingComponent::Open() {
    auto database = Engine::Preferences::Database();
    if (!database) return false;
    // Already on this database: the pending changes stay as they are.
    if (m_Store.IsOpen() && m_Database.lock() == database) return true;
    // Held weakly, just to recognise the same database on the next Open; a different one makes the
    // store save and close the old one first.
    m_Database = database;
    return m_Store.Open(std::move(database));
}

bool SettingComponent::Save() {
    if (!m_Store.IsOpen() && !Open()) {
        Engine::Log::Warning("settings: the save database is not open; settings stay in memory until it is");
        return false;
    }
    return m_Store.Save();
}

bool SettingComponent::SaveWithPreferences() {
    if (!m_Store.IsOpen() && !Open()) {
        Engine::Log::Warning("settings: the save database is not open; settings stay in memory until it is");
        return false;
    }
    return m_Store.SaveWithPreferences();
}

void SettingComponent::Awake() {
    FrameworkComponent::Awake();
    if (!Open())
        Engine::Log::Info("settings: the preferences are not open yet; settings live in memory for now");
}

void SettingComponent::OnApplicationPause(bool paused) {
    if (paused && m_Store.HasUnsavedChanges()) Save();
}

void SettingComponent::OnApplicationQuit() {
    if (m_Store.HasUnsavedChanges()) Save();
}

void SettingComponent::OnDestroy() {
    if (m_Store.IsOpen()) m_Store.Close();
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
