/*
 * Resolves a table name to a row class and asks the data-table component for the load, and turns
 * the text cells of rows into values. LoadDataTable first has SplitDataTableName check the form of
 * the name, then looks the class up in the registry, and only then starts the load. The parsers
 * get an optional from TextValueParser, and Require makes an empty one an exception, so row
 * classes need no checks of their own.
 */
#include "foundations/resource/DataTableExtension.h"

#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "framework/datatable/DataFormatError.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/TextValueParser.h"

namespace DrelkGame {

namespace {

// The registry keys classes by their name without the namespace.
constexpr std::string_view kNamespacePrefix = "DrelkGame.";

// `kind` is only the wording of the message: the cell "abc" read as a Vector2 gives "'abc' is not
// a Vector2".
template <class T>
T Require(const std::optional<T>& parsed, const char* kind, std::string_view value) {
    if (!parsed) throw Framework::DataFormatError(Engine::Str("'", value, "' is not a ", kind));
    return *parsed;
}

}  // namespace

// Both outputs are written only on success; after false they hold what the caller had in them.
bool DataTableExtension::SplitDataTableName(std::string_view dataTableName, std::string& rowClassName,
                                            std::string& nameInType) {
    if (dataTableName.empty()) return false;
    size_t underscore = dataTableName.find('_');
    // A second underscore is searched for after the first, so "Tasks_Extra" passes and
    // "Tasks_Extra_2" is refused.
    if (underscore != std::string_view::npos &&
        dataTableName.find('_', underscore + 1) != std::string_view::npos)
        return false;
    // Without an underscore the length is npos and substr takes the whole name, so "Tasks" and
    // "Tasks_Extra" both give "DrelkGame.DRTasks".
    std::string fullName = DataRowClassPrefixName + std::string(dataTableName.substr(0, underscore));
    // Cuts the ten characters of "DrelkGame." and leaves "DRTasks". DataRowClassPrefixName must go
    // on starting with kNamespacePrefix, or the cut falls in the wrong place.
    rowClassName = fullName.substr(kNamespacePrefix.size());
    // "Tasks_" passes as well and gives an empty name, just as "Tasks" does.
    nameInType = underscore == std::string_view::npos ? std::string()
                                                      : std::string(dataTableName.substr(underscore + 1));
    return true;
}

void DataTableExtension::LoadDataTable(Framework::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, bool fromBytes, std::any userData) {
    std::string rowClass, nameInType;
    if (!SplitDataTableName(dataTableName, rowClass, nameInType)) {
        Engine::Log::Error(
            Engine::Str("data table '", dataTableName, "': not a valid table name; nothing loads"));
        return;
    }
    if (!dataTableComponent.Manager().Registry().Has(rowClass)) {
        Engine::Log::Error(Engine::Str("data table '", dataTableName, "': there is no row class ", rowClass,
                                       "; nothing loads"));
        return;
    }
    // The path is built from the whole table name, so "Tasks" and "Tasks_Extra" share a row class
    // but each ask for their own asset.
    dataTableComponent.LoadDataTable(rowClass, dataTableName, nameInType,
                                     AssetUtility::GetDataTableAsset(dataTableName, fromBytes),
                                     Constant::AssetPriority::DataTableAsset, std::move(userData));
}

Engine::Color32 DataTableExtension::ParseColor32(std::string_view value) {
    return Require(Framework::TextValueParser::ParseColor32(value), "Color32", value);
}
Engine::Color DataTableExtension::ParseColor(std::string_view value) {
    return Require(Framework::TextValueParser::ParseColor(value), "Color", value);
}
Engine::Quaternion DataTableExtension::ParseQuaternion(std::string_view value) {
    return Require(Framework::TextValueParser::ParseQuaternion(value), "Quaternion", value);
}
Engine::Rect DataTableExtension::ParseRect(std::string_view value) {
    return Require(Framework::TextValueParser::ParseRect(value), "Rect", value);
}
Engine::Vector2 DataTableExtension::ParseVector2(std::string_view value) {
    return Require(Framework::TextValueParser::ParseVector2(value), "Vector2", value);
}
Engine::Vector3 DataTableExtension::ParseVector3(std::string_view value) {
    return Require(Framework::TextValueParser::ParseVector3(value), "Vector3", value);
}
Engine::Vector4 DataTableExtension::ParseVector4(std::string_view value) {
    return Require(Framework::TextValueParser::ParseVector4(value), "Vector4", value);
}
std::vector<int32_t> DataTableExtension::ParseInt32Array(std::string_view value) {
    return Require(Framework::TextValueParser::ParseInt32Array(value), "list of integers", value);
}

}  // namespace DrelkGame
