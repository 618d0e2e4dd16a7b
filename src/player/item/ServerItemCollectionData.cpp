/*
 * Finds the item-collection row of a server gift on first use and keeps a copy, and maps the gift
 * to and from JSON under three keys; the kept row is never part of the JSON.
 */
#include "player/item/ServerItemCollectionData.h"

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRItemCollection.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

const DRItemCollection* ServerItemCollectionData::DRItemCollection() const {
    if (_DRItemCollection) return _DRItemCollection.get();
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<::DrelkGame::DRItemCollection>() : nullptr;
    const ::DrelkGame::DRItemCollection* row =
        table
            ? table->GetDataRow([this](const ::DrelkGame::DRItemCollection& r) { return r.Id() == gift_id; })
            : nullptr;
    // Only a hit is kept: while the table is missing or has no row for the gift, the pointer stays
    // null and the next call searches again.
    if (row) _DRItemCollection = std::make_shared<const ::DrelkGame::DRItemCollection>(*row);
    return _DRItemCollection.get();
}

void to_json(nlohmann::json& j, const ServerItemCollectionData& m) {
    j = nlohmann::json{{"gift_id", m.gift_id}, {"prizes", m.prizes}, {"num", m.num}};
}

void from_json(const nlohmann::json& j, ServerItemCollectionData& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "gift_id", m.gift_id);
    ModelJson::Read(j, "prizes", m.prizes);
    ModelJson::Read(j, "num", m.num);
}

}  // namespace DrelkGame
