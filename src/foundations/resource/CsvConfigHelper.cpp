/*
 * Stands between the config component and the config manager: LoadConfig picks the text or the
 * bytes form of a loaded asset, and ParseConfig hands the data to the manager, which does the
 * actual parsing. The manager pointer is shared state, set by Start and again by every load
 * through the component; until one of them has supplied it, parsing and adding return false.
 */
#include "foundations/resource/CsvConfigHelper.h"

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

namespace {
// The size test must come first: for a shorter `s` the unsigned subtraction would wrap to a huge
// start, and substr would throw.
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
}  // namespace

void CsvConfigHelper::Start() {
    m_ResourceComponent = Framework::Components::Get<Framework::ResourceComponent>();
    if (!m_ResourceComponent) Engine::Log::Error("Resource component is invalid.");
    auto* config = Framework::Components::Get<Framework::ConfigComponent>();
    m_ConfigManager = config ? &config->Manager() : nullptr;
    if (!m_ConfigManager) Engine::Log::Error("Config manager is invalid.");
}

Framework::LoadResult CsvConfigHelper::LoadConfig(Framework::ConfigManager& manager,
                                                  const std::string& configName,
                                                  const std::string& configAssetName,
                                                  const Framework::Asset& configAsset,
                                                  const std::any& userData) {
    // Set before the inner overload runs, since that one has no manager parameter and parses into
    // the member. It stays set, so later AddConfig calls go to this manager too.
    m_ConfigManager = &manager;
    if (LoadConfig(configName, configAssetName, configAsset, userData))
        return Framework::LoadResult::Success();
    return Framework::LoadResult::Failure("'" + configAssetName + "' is not a valid config");
}

bool CsvConfigHelper::LoadConfig(const std::string&, const std::string& configAssetName,
                                 const Framework::Asset& configObject, const std::any& userData) {
    if (!Framework::IsBinaryKind(configObject.Kind())) return false;
    // Reaches ParseConfig through the member, not as a parameter; a direct call to ParseConfig
    // therefore passes an empty name.
    m_AssetName = configAssetName;
    // The comparison is case-sensitive: "Global.bytes" is read as bytes, "Global.BYTES" as text.
    bool ok = EndsWith(configAssetName, BytesAssetExtension) ? ParseConfig(configObject.Bytes(), userData)
                                                             : ParseConfig(configObject.Text(), userData);
    m_AssetName.clear();
    return ok;
}

bool CsvConfigHelper::ParseConfig(std::string_view configData, const std::any&) {
    if (!m_ConfigManager) return false;
    return m_ConfigManager->ParseConfig(configData, m_AssetName).ok;
}

bool CsvConfigHelper::ParseConfig(std::span<const uint8_t> configData, const std::any&) {
    if (!m_ConfigManager) return false;
    return m_ConfigManager->ParseConfig(configData, m_AssetName).ok;
}

bool CsvConfigHelper::AddConfig(std::string_view configName, std::string_view configValue) {
    return m_ConfigManager && m_ConfigManager->AddConfig(configName, configValue);
}

bool CsvConfigHelper::AddConfig(std::string_view configName, bool boolValue, int32_t intValue,
                                float floatValue, std::string_view stringValue) {
    return m_ConfigManager &&
           m_ConfigManager->AddConfig(configName, boolValue, intValue, floatValue, stringValue);
}

// Needs Start to have found the resource component; without it, or with an empty handle, nothing
// is unloaded.
void CsvConfigHelper::ReleaseConfigAsset(const Framework::AssetHandle& configAsset) {
    if (m_ResourceComponent && configAsset) m_ResourceComponent->UnloadAsset(configAsset);
}

}  // namespace DrelkGame
