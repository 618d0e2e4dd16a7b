/*
 * Turns two remote configuration texts into typed models, strictly: a value of the wrong kind
 * throws and no partial model is returned. Both platform blocks are parsed, so a bad block for one
 * platform rejects the whole text.
 */
#include "tracking/RemoteConfigModels.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace DrelkGame {
namespace {

nlohmann::json ObjectOf(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    return j;
}

// The block's object, or none when the text leaves it out; a block of another kind is bad.
const nlohmann::json* Block(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw std::invalid_argument(std::string(name) + " is not an object");
    // Points into `j`, so the parsed document must outlive its use; both FromJson methods hold it
    // in a local.
    return &*it;
}

void Int(const nlohmann::json& block, const char* name, int32_t& out) {
    auto it = block.find(name);
    if (it == block.end()) return;
    // The range is tested at 64 bits before narrowing: 2147483648 is refused instead of wrapping
    // to a negative number. A null or 1.0 is refused too, while an absent key keeps the default.
    if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
        throw std::invalid_argument(std::string(name) + " is not a 32-bit whole number");
    out = it->get<int32_t>();
}

ChapterNewUpdateDataModel ChapterBlock(const nlohmann::json* block) {
    ChapterNewUpdateDataModel m;
    if (!block) return m;
    Int(*block, "checkUpdate", m.checkUpdate);
    Int(*block, "latestChapter", m.latestChapter);
    return m;
}

std::optional<RecordRegionFilterDetail> RegionBlock(const nlohmann::json* block) {
    if (!block) return std::nullopt;
    RecordRegionFilterDetail d;
    auto it = block->find("regions");
    if (it == block->end() || it->is_null()) return d;
    if (!it->is_array()) throw std::invalid_argument("regions is not a list");
    // Created before the loop so that an empty list stays distinct from an absent one.
    d.regions.emplace();
    for (const auto& region : *it) {
        if (!region.is_string()) throw std::invalid_argument("a region is not a text");
        d.regions->push_back(region.get<std::string>());
    }
    return d;
}

}  // namespace

ChapterNewUpdateModel ChapterNewUpdateModel::FromJson(const std::string& text) {
    const nlohmann::json j = ObjectOf(text);
    ChapterNewUpdateModel m;
    m.iOS = ChapterBlock(Block(j, "iOS"));
    m.Android = ChapterBlock(Block(j, "Android"));
    return m;
}

RecordRegionFilter RecordRegionFilter::FromJson(const std::string& text) {
    const nlohmann::json j = ObjectOf(text);
    RecordRegionFilter m;
    m.IOS = RegionBlock(Block(j, "IOS"));
    m.Android = RegionBlock(Block(j, "Android"));
    return m;
}

}  // namespace DrelkGame
