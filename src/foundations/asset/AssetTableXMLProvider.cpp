/*
 * Parses the asset table text once and answers id lookups from the parsed nodes. Register builds
 * the single provider and hands it to AssetTable; Release undoes both. The constructor never
 * throws for bad content: it logs and leaves mAssetInfoNodes unset, and each lookup then returns
 * null. A found entry becomes an AssetInfo that the cache and the callers share.
 */
#include "foundations/asset/AssetTableXMLProvider.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "foundations/asset/AssetTable.h"

namespace DrelkGame {

namespace {

[[noreturn]] void NotSupported(const char* method) {
    throw std::logic_error(std::string("AssetTableXMLProvider Not Support ") + method + " Method.");
}

void LogMissingNode(const char* node) {
    Engine::Log::Error(Engine::Str("Can not find '", node, "' node in AssetTable."));
}

}  // namespace

void AssetTableXMLProvider::Register(const std::string& assetTable) {
    // AssetTable throws on a second registration of the same provider, but a repeated call here
    // returns before reaching it.
    if (s_Instance) return;
    auto provider = std::make_shared<AssetTableXMLProvider>(assetTable);
    s_Instance = provider;
    AssetTable::RegisterReadonlyProvider(provider);
}

void AssetTableXMLProvider::Release() {
    if (!s_Instance) return;
    // The static is cleared first, so Instance is null even if unregistering throws; the local
    // pointer keeps the provider alive until the end.
    auto provider = std::exchange(s_Instance, nullptr);
    // Asking first keeps a release at shutdown from creating the table anew.
    if (AssetTable::HasInstance()) {
        try {
            AssetTable::UnregisterProvider(provider);
        } catch (const std::invalid_argument&) {
            // The table was rebuilt since; nothing to take out.
        }
    }
}

AssetTableXMLProvider::AssetTableXMLProvider(const std::string& assetTable) {
    if (assetTable.size() > kMaxBytes) {
        Engine::Log::Error(Engine::Str("AssetTable: the file is ", assetTable.size(),
                                       " bytes long, more than ", kMaxBytes, "; no asset resolves"));
        return;
    }
    // load_buffer works on its own copy, so the caller's text may go afterwards. The nodes are
    // handles into m_Document, which must therefore live as long as they do.
    pugi::xml_parse_result parsed = m_Document.load_buffer(assetTable.data(), assetTable.size());
    if (!parsed) {
        // A corrupt file leaves the table empty rather than half read.
        Engine::Log::Error(Engine::Str("AssetTable: the text is not XML (", parsed.description(), " at byte ",
                                       parsed.offset, "); no asset resolves"));
        return;
    }
    pugi::xml_node table = m_Document.child("AssetTable");
    if (!table) {
        LogMissingNode("AssetTable");
        return;
    }
    // Collected locally and moved to the member only at the end, so an early return cannot leave a
    // partial list.
    auto nodes = std::make_unique<std::vector<pugi::xml_node>>();
    for (pugi::xml_node n : table.children("AssetInfo")) {
        // Tested before adding: exactly kMaxEntries elements are accepted, and one more rejects
        // the whole table.
        if (nodes->size() == kMaxEntries) {
            Engine::Log::Error(
                Engine::Str("AssetTable: more than ", kMaxEntries, " AssetInfo entries; no asset resolves"));
            return;
        }
        nodes->push_back(n);
    }
    if (nodes->empty()) {
        LogMissingNode("AssetInfo");
        return;
    }
    mAssetInfoNodes = std::move(nodes);
    mAssetInfoCache.clear();
}

std::shared_ptr<const AssetInfo> AssetTableXMLProvider::AssetInfoByAssetID(int32_t iAssetID) {
    if (!mAssetInfoNodes) return nullptr;
    if (auto it = mAssetInfoCache.find(iAssetID); it != mAssetInfoCache.end()) return it->second;
    // The id is turned into text once and compared with each AID. The scan is linear and a miss
    // repeats it at every call; a hit is paid for once.
    const std::string id = std::to_string(iAssetID);
    for (const pugi::xml_node& n : *mAssetInfoNodes) {
        if (id != n.attribute("AID").as_string()) continue;
        for (pugi::xml_attribute a : n.attributes()) {
            // Name and value count together, without terminators: "RPA" leaves 1021 bytes for its
            // value.
            const size_t bytes = std::strlen(a.name()) + std::strlen(a.value());
            if (bytes <= kMaxAttributeBytes) continue;
            Engine::Log::Error(Engine::Str("AssetTable: asset ", id, " has an attribute of ", bytes,
                                           " bytes, more than ", kMaxAttributeBytes,
                                           "; it does not resolve"));
            // Ends the search, so a later element with the same id does not step in. Nothing is
            // cached, and the error is logged again at the next request.
            return nullptr;
        }
        auto info = std::make_shared<const AssetInfo>(
            iAssetID, n.attribute("GID").as_string(), n.attribute("NWE").as_string(),
            n.attribute("BDN").as_string(), n.attribute("RPA").as_string(),
            ParseAssetExtension(n.attribute("EXT").as_string()));
        mAssetInfoCache.emplace(iAssetID, info);
        return info;
    }
    return nullptr;
}

int32_t AssetTableXMLProvider::AssetInfoCount() const {
    return mAssetInfoNodes ? static_cast<int32_t>(mAssetInfoNodes->size()) : 0;
}

void AssetTableXMLProvider::Save() {
    NotSupported("Save");
}
void AssetTableXMLProvider::DelaySave() {
    NotSupported("DelaySave");
}
void AssetTableXMLProvider::AddAssetInfo(const AssetInfo&) {
    NotSupported("AddAssetInfo");
}
void AssetTableXMLProvider::UpdateAssetInfo(const AssetInfo&) {
    NotSupported("UpdateAssetInfo");
}
void AssetTableXMLProvider::DeleteAssetInfo(int32_t) {
    NotSupported("DeleteAssetInfo");
}
void AssetTableXMLProvider::Clear() {
    NotSupported("Clear");
}
// NotSupported is marked noreturn, so this method needs no return value.
std::vector<std::shared_ptr<const AssetInfo>> AssetTableXMLProvider::AssetInfosByIDRange(int32_t, int32_t) {
    NotSupported("AssetInfosByIDRange");
}
std::vector<std::shared_ptr<const AssetInfo>> AssetTableXMLProvider::AssetInfosByKeyword(const std::string&) {
    NotSupported("AssetInfosByKeyword");
}

}  // namespace DrelkGame
