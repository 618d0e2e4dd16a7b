/*
 * Answers price and purchase requests through the callbacks when they are filled, and otherwise
 * falls back to a plain dollar text or a refused purchase.
 */
#include "events/EventShopServices.h"

#include <sstream>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRShop.h"

namespace DrelkGame {

namespace {
// Default stream formatting drops trailing zeros: 4.99 gives "$4.99", 5.0 gives "$5".
std::string Dollars(double price) {
    std::ostringstream out;
    out << "$" << price;
    return out.str();
}
}  // namespace

std::string EventShopServices::Price(const DRShop& row) const {
    return localPrice ? localPrice(row) : Dollars(row.Price());
}

std::string EventShopServices::OriginPrice(const DRShop& row) const {
    return localOriginPrice ? localOriginPrice(row) : Dollars(row.OriginPrice());
}

bool EventShopServices::Buy(const DRShop& row, int source, bool successDialogEnQueue,
                            std::function<void()> granted, std::function<void()> successClosed) const {
    // Calling an empty std::function would throw, so this is checked first; on refusal neither
    // callback is run.
    if (!buyProduct) {
        Engine::Log::Warning(Engine::Str("EventShopServices: no store to buy shop row ", row.Id()));
        return false;
    }
    return buyProduct(row, source, successDialogEnQueue, std::move(granted), std::move(successClosed));
}

// Walks the whole table in order; a missing component, table or row gives null, which callers must
// check.
const DRShop* EventShopServices::ShopRow(int id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<DRShop>() : nullptr;
    if (!table) return nullptr;
    for (const DRShop* row : table->GetAllDataRows())
        if (row && row->Id() == id) return row;
    return nullptr;
}

}  // namespace DrelkGame
