#pragma once
// The game's row classes and the tables the preload reads. A table's row class is "DR" followed by
// the table name (the part before an "_" when the name carries an instance name).
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundations/tables/GameDataRow.h"
#include "framework/datatable/DataRowRegistry.h"

namespace DrelkGame {

struct GameRowClass {
    std::string_view name;       // "DRTasks"
    std::string_view tableName;  // "Tasks"; empty for the class no table holds
    std::unique_ptr<GameDataRow> (*createRow)();
};

struct PreloadTable {
    std::string_view rowClassName;  // "DRScene"
    std::string_view tableName;     // "Scene"
    std::string_view
        assetName;  // "tables/Scene.bytes": the byte form the build writes, under the data folder
    std::string_view textAssetName;  // "tables/Scene.txt": the text form it is compiled from
};

// Registers every row class (all 30) by its name; classes already registered are left as they are.
void RegisterGameTables();
void RegisterGameTables(Framework::DataRowRegistry& registry);

std::span<const GameRowClass> GameRowClasses();
const GameRowClass* FindGameRowClass(std::string_view rowClassName);

// The 29 tables, in the preload's load order.
std::span<const PreloadTable> PreloadTables();

// "Tasks" and "Tasks_Extra" give "DRTasks"; a name with more than one "_", or whose row class does
// not exist, gives the empty text.
std::string RowClassOfTable(std::string_view tableName);

}  // namespace DrelkGame
