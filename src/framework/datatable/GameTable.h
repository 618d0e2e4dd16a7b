#pragma once
// The running game's main table of a row class, or null while there is no table component (suites
// that build only part of the game) or the table is not loaded.
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"

namespace Framework {

template <class Row>
const DataTable<Row>* GameTable() {
    auto* tables = Components::Get<DataTableComponent>();
    return tables ? tables->GetDataTable<Row>() : nullptr;
}

}  // namespace Framework
