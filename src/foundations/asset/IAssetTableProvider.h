#pragma once
// A source of asset table entries. Lookups answer none for ids the source does not know.
#include <cstdint>
#include <memory>
#include <string>

namespace DrelkGame {

class AssetInfo;

class IAssetTableProvider {
  public:
    virtual ~IAssetTableProvider() = default;
    virtual std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int32_t iAssetID) = 0;
    virtual int32_t AssetInfoCount() const = 0;
    virtual void Reload() = 0;
    // Names the provider in failure texts.
    virtual std::string ToString() const = 0;
};

}  // namespace DrelkGame
