#pragma once
// Asset table entries a test adds by hand: id -> the template at project path "<dir>/<name>.json".
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/IAssetTableProvider.h"

namespace TestSupport {

class TestAssetProvider : public DrelkGame::IAssetTableProvider {
  public:
    std::map<int32_t, std::shared_ptr<const DrelkGame::AssetInfo>> entries;
    void Add(int32_t id, const std::string& dir, const std::string& name) {
        entries[id] = std::make_shared<DrelkGame::AssetInfo>(id, "", name, "", dir,
                                                             DrelkGame::AssetExtension::Template);
    }
    std::shared_ptr<const DrelkGame::AssetInfo> AssetInfoByAssetID(int32_t id) override {
        auto it = entries.find(id);
        return it == entries.end() ? nullptr : it->second;
    }
    int32_t AssetInfoCount() const override { return static_cast<int32_t>(entries.size()); }
    void Reload() override {}
    std::string ToString() const override { return "TestAssetProvider"; }
};

}  // namespace TestSupport
