#pragma once
// The asset table file as a read-only provider. The XML is parsed once; entries are built when an
// id is first asked for and then served from the cache. A miss is not cached.
//
// File: <AssetTable><AssetInfo AID="10000" NWE="MainPageUI" GID="..." BDN="ui/forms"
//        RPA="Assets/GameMain/Resources/ui" EXT="json"/>...</AssetTable>
// AID is compared as text with the id's decimal form ("007" is not 7); the first element of an id
// wins; a missing attribute reads as empty text.
// Bounds (the table may come with a resource update): past the file's size or entry count the
// table is left empty, as for a file that is not XML; an entry with an attribute past its length
// is skipped. Only the children of the root are read, and the XML reader does not recurse.
//   bytes of the file       4 MB     (the shipped table is under 30 KB)
//   AssetInfo entries       20000    (under 200 today)
//   bytes of an attribute   1024     (its name and value)
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/IAssetTableProvider.h"

namespace DrelkGame {

class AssetTableXMLProvider final : public IAssetTableProvider {
  public:
    // Once per run: builds the provider from the file's text and registers it as read-only with
    // AssetTable. Later calls change nothing.
    static void Register(const std::string& assetTable);
    // The registered provider, or null before Register.
    static std::shared_ptr<AssetTableXMLProvider> Instance() { return s_Instance; }
    // Unregisters and forgets the provider, so Register works again (a new run, tests).
    static void Release();

    static constexpr size_t kMaxBytes = 4 << 20;
    static constexpr size_t kMaxEntries = 20000;
    static constexpr size_t kMaxAttributeBytes = 1024;

    explicit AssetTableXMLProvider(const std::string& assetTable);

    std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int32_t iAssetID) override;
    int32_t AssetInfoCount() const override;
    void Reload() override {}
    std::string ToString() const override { return "DrelkGame.AssetTableXMLProvider"; }

    // The table is read-only: each of these throws std::logic_error naming the operation.
    void Save();
    void DelaySave();
    void AddAssetInfo(const AssetInfo& info);
    void UpdateAssetInfo(const AssetInfo& info);
    void DeleteAssetInfo(int32_t iAssetID);
    void Clear();
    std::vector<std::shared_ptr<const AssetInfo>> AssetInfosByIDRange(int32_t from, int32_t to);
    std::vector<std::shared_ptr<const AssetInfo>> AssetInfosByKeyword(const std::string& keyword);

  private:
    pugi::xml_document m_Document;
    // The "AssetInfo" elements in document order; unset when the file lacks them.
    std::unique_ptr<std::vector<pugi::xml_node>> mAssetInfoNodes;                   // design name
    std::unordered_map<int32_t, std::shared_ptr<const AssetInfo>> mAssetInfoCache;  // design name

    static inline std::shared_ptr<AssetTableXMLProvider> s_Instance;
};

}  // namespace DrelkGame
