#pragma once

#include "engine/reflect/Describe.h"

#include <string>
#include <utility>

// Markers for the authoring and debug tools; they carry only their values and nothing in the
// running game reads them.
namespace Scripts::Runtime
{
    // On a payload catalogue class: where its catalogue asset lives.
    struct PayloadCatalogueAssetPathAttribute
    {
        std::string AssetPath;
        explicit PayloadCatalogueAssetPathAttribute(std::string assetPath) : AssetPath(std::move(assetPath)) {}
    };
} // namespace Scripts::Runtime

namespace Scripts::Runtime::DebugService
{
    // On a debug action callback's parameter that the tester may edit.
    struct DynamicParameterAttribute
    {
    };
} // namespace Scripts::Runtime::DebugService

namespace Scripts::Runtime::ZidSettings
{
    // A settings class exported as a table.
    struct ZidTableAttribute
    {
        std::string TableName;
        explicit ZidTableAttribute(std::string tableName) : TableName(std::move(tableName)) {}
    };

    // A field exported as a column; IsVeyraKey marks the key column.
    struct ZidColumnAttribute
    {
        std::string ColumnName;
        bool IsVeyraKey = false;
        explicit ZidColumnAttribute(std::string columnName, bool isVeyraKey = false)
            : ColumnName(std::move(columnName)), IsVeyraKey(isVeyraKey)
        {
        }
    };

    // A field that refers to another table's key...
    struct ZidForeignKeyAttribute
    {
        std::string ForeignKeyName;
        explicit ZidForeignKeyAttribute(std::string foreignKeyName) : ForeignKeyName(std::move(foreignKeyName)) {}
    };

    // ...and the table it refers to.
    struct ZidForeignTableAttribute
    {
        std::string TableName;
        explicit ZidForeignTableAttribute(std::string tableName) : TableName(std::move(tableName)) {}
    };
} // namespace Scripts::Runtime::ZidSettings

namespace Scripts::Runtime::Utils
{
    // A list of settings assets edited inline, with their names when WithName.
    struct ScriptableListAttribute
    {
        bool WithName = false;
        explicit ScriptableListAttribute(bool withName = false) : WithName(withName) {}
    };

    struct ScriptableListItemAttribute
    {
    };

    // A field that must hold a unique id.
    struct UniqueIdAttribute
    {
    };

    // Names the strategy that lists the values a designer may pick for a SelectableString.
    struct StringPickerAttribute
    {
        std::string StringPickStrategyName;
        explicit StringPickerAttribute(std::string strategyName) : StringPickStrategyName(std::move(strategyName)) {}
    };

    // A string the designer picks from a list; reads as its value.
    struct SelectableString
    {
        std::string Value;

        operator const std::string&() const { return Value; }
    };
} // namespace Scripts::Runtime::Utils

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Utils::SelectableString>()
{
    using T = Scripts::Runtime::Utils::SelectableString;
    return Record<T>("SelectableString").Field("Value", &T::Value);
}
