/*
 * Resolves a server reward to one item and keeps the result in the record. RealId settles the id,
 * DRItem uses it to fetch the row, and the amount texts use that row with `num`. Both caches are
 * mutable and filled from const methods without a lock.
 */
#include "player/item/OldItemData.h"

#include "engine/math/Random.h"
#include "player/item/ItemAmountFormat.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRItem.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

int32_t OldItemData::RealId() const {
    if (id != RandomId) return id;
    if (_cachedId >= 0) return _cachedId;
    if (random_ids && !random_ids->empty()) {
        // With three candidates the index must be 0 to 2, so this relies on Range leaving out its
        // upper bound.
        const int index = Engine::Random::Range(0, static_cast<int>(random_ids->size()));
        _cachedId = (*random_ids)[static_cast<size_t>(index)];
    }
    return _cachedId;
}

const DRItem* OldItemData::DRItem() const {
    // A missing row is not remembered, so a read before the table is loaded is tried again later.
    if (!_DRItem)
        if (const ::DrelkGame::DRItem* row = ItemManager::GetItem(RealId()))
            _DRItem = std::make_shared<const ::DrelkGame::DRItem>(*row);
    return _DRItem.get();
}

std::string OldItemData::AmountTextSigned() const {
    return ItemAmountFormat::FormatAmountSigned(DRItem(), num);
}

std::string OldItemData::AmountText() const {
    return ItemAmountFormat::FormatAmount(DRItem(), num);
}

void to_json(nlohmann::json& j, const OldItemData& m) {
    j = nlohmann::json{{"id", m.id}, {"num", m.num}};
    // Absent candidates are written as null, which from_json skips.
    j["random_ids"] = m.random_ids ? nlohmann::json(*m.random_ids) : nlohmann::json();
}

void from_json(const nlohmann::json& j, OldItemData& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "id", m.id);
    ModelJson::Read(j, "num", m.num);
    auto it = j.find("random_ids");
    if (it != j.end() && !it->is_null()) m.random_ids = it->get<std::vector<int32_t>>();
}

}  // namespace DrelkGame
