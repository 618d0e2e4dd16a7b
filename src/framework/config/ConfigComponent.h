#pragma once
// The framework's config component: the config manager, and loading config files through the
// resource component. A load reads the asset on a later frame, hands it to the config helper
// (by default: the byte form when the asset name ends in ".bytes", the text form otherwise) and
// raises the load success or failure notice with the request's user data. The asset is released
// after parsing.
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/ConfigManager.h"
#include "framework/core/FrameworkComponent.h"
#include "framework/resource/Asset.h"

namespace Framework {

// Turns a loaded config asset into entries; the game may plug its own.
class ConfigHelper {
  public:
    virtual ~ConfigHelper() = default;
    virtual LoadResult LoadConfig(ConfigManager& manager, const std::string& configName,
                                  const std::string& configAssetName, const Asset& configAsset,
                                  const std::any& userData) = 0;
};

class DefaultConfigHelper : public ConfigHelper {
  public:
    LoadResult LoadConfig(ConfigManager& manager, const std::string& configName,
                          const std::string& configAssetName, const Asset& configAsset,
                          const std::any& userData) override;
};

class ConfigComponent : public FrameworkComponent {
  public:
    ConfigComponent();
    ~ConfigComponent() override;

    ConfigManager& Manager() { return m_Manager; }
    const ConfigManager& Manager() const { return m_Manager; }
    // nullptr puts the default helper back.
    void SetConfigHelper(std::shared_ptr<ConfigHelper> helper);
    ConfigHelper* GetConfigHelper() const { return m_Helper.get(); }

    // `configName` is what the notices carry ("GlobalConfig").
    void LoadConfig(const std::string& configName, const std::string& configAssetName, int priority = 0,
                    std::any userData = {});

    bool HasConfig(std::string_view name) const { return m_Manager.HasConfig(name); }
    bool GetBool(std::string_view name, bool defaultValue = false) const {
        return m_Manager.GetBool(name, defaultValue);
    }
    int32_t GetInt(std::string_view name, int32_t defaultValue = 0) const {
        return m_Manager.GetInt(name, defaultValue);
    }
    float GetFloat(std::string_view name, float defaultValue = 0.0f) const {
        return m_Manager.GetFloat(name, defaultValue);
    }
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const {
        return m_Manager.GetString(name, defaultValue);
    }
    bool AddConfig(std::string_view name, std::string_view value) { return m_Manager.AddConfig(name, value); }
    bool RemoveConfig(std::string_view name) { return m_Manager.RemoveConfig(name); }
    void RemoveAllConfigs() { m_Manager.RemoveAllConfigs(); }
    size_t Count() const { return m_Manager.Count(); }

    bool WantsUpdates() const override { return false; }

  private:
    ConfigManager m_Manager;
    std::shared_ptr<ConfigHelper> m_Helper;
};

}  // namespace Framework
