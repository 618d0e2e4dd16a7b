/*
 * Restores the item stock and answers lookups by a linear search through it.
 */
#include "player/proxy/ItemProxy.h"

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"

namespace DrelkGame {

ItemProxy::ItemProxy(const std::string& proxyName, std::any data) : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<ItemModel>();
}

// Null both when the table component is absent and when the table is not loaded, so callers must
// check.
const Framework::DataTable<DRItem>* ItemProxy::ItemTables() const {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<DRItem>() : nullptr;
}

bool ItemProxy::Save() {
    return SaveModel<ItemModel>();
}

const Item* ItemProxy::GetItem(int32_t itemId) {
    for (const Item& item : Model().items)
        if (item.itemId == itemId) return &item;
    return nullptr;
}

// An id with no entry counts as 0, so the result does not tell it from an entry whose count is 0.
int32_t ItemProxy::ItemCount(int32_t itemId) {
    const Item* item = GetItem(itemId);
    return item ? item->count : 0;
}

bool ItemProxy::AddItem(int32_t /*itemId*/, int32_t /*count*/) {
    return false;
}

}  // namespace DrelkGame
