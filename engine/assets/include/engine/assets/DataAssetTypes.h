#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine
{
    // A data-asset class that refuses values no designer means (a negative health, say):
    // CheckValues() throws std::runtime_error naming the record and the field, and a file
    // holding such a value does not load.
    template <typename T>
    concept ChecksItsValues = requires(const T& asset)
    {
        asset.CheckValues();
    };

    // The data-asset classes a content file may name in "$type". A registered class is
    // created without arguments and its described fields are read from the file with the
    // field-based JSON (keys it does not know are ignored); a class that ChecksItsValues has
    // them checked once they are read. The classes are filed in the one
    // Reflect::TypeRegistry (so a name is one class's, whatever registers it) with an
    // AssetClass facet; Reflect::TypeRegistry::Reset() forgets them (tests).
    class DataAssetTypes
    {
    public:
        using Reader = std::function<void(std::string_view text, DataAsset& asset)>;
        using Checker = std::function<void(const DataAsset& asset)>;
        using Factory = std::function<std::shared_ptr<DataAsset>()>;

        // What a data-asset class has in the registry.
        struct AssetClass
        {
            Factory Create;
            // Null for a class without described fields.
            Reader Read;
            // Null for a class that takes any value it can read.
            Checker Check;
        };

        // Throws std::invalid_argument for a name taken by another class, or a class
        // registered under another name (see Reflect::TypeRegistry::Register).
        template <typename T> static void Register(std::string typeName)
        {
            static_assert(std::is_base_of_v<DataAsset, T>, "a data-asset class derives from DataAsset");
            AssetClass type;
            type.Create = [] { return std::static_pointer_cast<DataAsset>(std::make_shared<T>()); };
            if constexpr (Reflect::Described<T>)
                type.Read = [](std::string_view text, DataAsset& asset)
                { Reflect::FieldJson::Populate(text, static_cast<T&>(asset)); };
            if constexpr (ChecksItsValues<T>)
                type.Check = [](const DataAsset& asset) { static_cast<const T&>(asset).CheckValues(); };
            Reflect::TypeRegistry::Register<T>(std::move(typeName), Reflect::TypeRegistry::WithoutFieldJson);
            Reflect::TypeRegistry::Attach<T>(std::move(type));
        }

        static bool IsRegistered(std::string_view typeName);

        // Registers the class unless the name is filed already (registration functions that
        // may run more than once, such as after a registry reset in tests).
        template <typename T> static void RegisterOnce(const std::string& typeName)
        {
            if (!IsRegistered(typeName))
                Register<T>(typeName);
        }

        // A new asset of the class named by the text's "$type", with its fields read (and
        // checked) and its name set; Awake and OnEnable have not run yet. Throws
        // std::runtime_error (with the reason) for text that is not an object, an unknown
        // class, a field error or a value the class refuses; a syntax error is a
        // Reflect::FormatError naming its line and column.
        static std::shared_ptr<DataAsset> FromJson(std::string_view text, const std::string& name);
    };
} // namespace Engine
