#pragma once
// Loading a data table by name, and the value parsers the row classes use for the cells of text
// tables. A table name is a row class name without its "DR" ("Tasks" -> DRTasks), optionally
// followed by "_" and a name within the class ("Tasks_Extra").
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Framework {
class DataTableComponent;
}

namespace DrelkGame {

class DataTableExtension {
  public:
    static constexpr const char* DataRowClassPrefixName = "DrelkGame.DR";
    static constexpr char DataSplitSeparators = '|';
    static constexpr char DataTrimSeparators = '"';

    // Asks the data-table component to load the table from AssetUtility::GetDataTableAsset at
    // priority 100; the outcome is its load success or failure notice carrying `userData`. A name
    // that is empty, has more than one "_" or names no row class loads nothing: that is logged as
    // an error, since no notice will ever come for it.
    static void LoadDataTable(Framework::DataTableComponent& dataTableComponent,
                              const std::string& dataTableName, bool fromBytes, std::any userData);
    // The registered row class name of a table name ("Tasks_Extra" -> "DRTasks"), with the name
    // within the class; false when the name is not a valid table name (the class is not checked).
    static bool SplitDataTableName(std::string_view dataTableName, std::string& rowClassName,
                                   std::string& nameInType);

    // Parts separated by ","; parts beyond those needed are ignored. Fewer parts, or a part of the
    // wrong kind, throw Framework::DataFormatError, which fails the row.
    static Engine::Color32 ParseColor32(std::string_view value);
    static Engine::Color ParseColor(std::string_view value);
    static Engine::Quaternion ParseQuaternion(std::string_view value);
    static Engine::Rect ParseRect(std::string_view value);
    static Engine::Vector2 ParseVector2(std::string_view value);
    static Engine::Vector3 ParseVector3(std::string_view value);
    static Engine::Vector4 ParseVector4(std::string_view value);
    static std::vector<int32_t> ParseInt32Array(std::string_view value);
};

}  // namespace DrelkGame
