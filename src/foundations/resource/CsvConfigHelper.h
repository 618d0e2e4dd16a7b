#pragma once
// The game's config helper, plugged into the framework's config component
// (ConfigComponent::SetConfigHelper). It reads the game's config files:
//   text: lines at CR LF, CR or LF; empty lines and lines starting with "#" are skipped; every
//         other line has exactly four "|" columns (no trimming): the third is the name, the
//         fourth the value;
//   bytes (an asset name ending in ".bytes"): name and value strings, each a 7-bit length and
//         UTF-8 bytes, up to the end.
// A bad line or record, or a name already present, ends the parse with false; the entries added
// before it stay.
#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/config/ConfigComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

class CsvConfigHelper : public Framework::ConfigHelper {
  public:
    static constexpr const char* RowSplitSeparator[] = {"\r\n", "\r", "\n"};
    static constexpr char ColumnSplitSeparator = '|';
    static constexpr const char* BytesAssetExtension = ".bytes";
    static constexpr int ColumnCount = 4;

    // Fetches the framework's resource component and config manager; a missing one is logged
    // ("Resource component is invalid.", "Config manager is invalid.").
    void Start();

    // The config component's entry: parses into `manager`.
    Framework::LoadResult LoadConfig(Framework::ConfigManager& manager, const std::string& configName,
                                     const std::string& configAssetName, const Framework::Asset& configAsset,
                                     const std::any& userData) override;

    // A text or bytes asset: its bytes when the name ends in ".bytes", else its text. Other kinds
    // give false.
    bool LoadConfig(const std::string& configName, const std::string& configAssetName,
                    const Framework::Asset& configObject, const std::any& userData);
    bool ParseConfig(std::string_view configData, const std::any& userData);
    bool ParseConfig(std::span<const uint8_t> configData, const std::any& userData);
    bool AddConfig(std::string_view configName, std::string_view configValue);
    bool AddConfig(std::string_view configName, bool boolValue, int32_t intValue, float floatValue,
                   std::string_view stringValue);
    // For config assets loaded outside the config component, which releases its own.
    void ReleaseConfigAsset(const Framework::AssetHandle& configAsset);

  private:
    Engine::Ref<Framework::ResourceComponent> m_ResourceComponent;
    // The config component hands its manager with every load.
    Framework::ConfigManager* m_ConfigManager = nullptr;
    std::string m_AssetName;  // the file being parsed, for the parse's log line
};

}  // namespace DrelkGame
