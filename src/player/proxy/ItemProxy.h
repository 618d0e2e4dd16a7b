#pragma once
// A saved stock of items by id (under "ItemProxy"). It is dormant in this game: it answers stock
// queries, adding does nothing; currencies and lives live in the user record, boosters in the
// booster store.
#include <any>
#include <cstdint>
#include <string>

#include "framework/datatable/DataTable.h"
#include "player/model/ItemModel.h"
#include "player/tables/DRItem.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class ItemProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit ItemProxy(const std::string& proxyName = std::string(), std::any data = std::any());

    ItemModel& Model() { return ModelAs<ItemModel>(); }
    // The item table, none while it is not loaded. Looked up at each call: a cached pointer would
    // outlive a table that is loaded again.
    const Framework::DataTable<DRItem>* ItemTables() const;

    void OnRegister() override {}
    bool Save() override;

    // The first stock entry of the id; none when absent.
    const Item* GetItem(int32_t itemId);
    int32_t ItemCount(int32_t itemId);
    // Changes nothing.
    bool AddItem(int32_t itemId, int32_t count);
};

}  // namespace DrelkGame
