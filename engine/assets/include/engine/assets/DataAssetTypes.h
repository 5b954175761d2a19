#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldJson.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine
{
    // The data-asset classes a content file may name in "$type". A registered class is
    // created without arguments and its described fields are read from the file with the
    // field-based JSON (keys it does not know are ignored). Process-wide; Reset() for tests.
    class DataAssetTypes
    {
    public:
        using Reader = std::function<void(std::string_view text, DataAsset& asset)>;
        using Factory = std::function<std::shared_ptr<DataAsset>()>;

        template <typename T> static void Register(std::string typeName)
        {
            static_assert(std::is_base_of_v<DataAsset, T>, "a data-asset class derives from DataAsset");
            Reader reader;
            if constexpr (Reflect::Described<T>)
                reader = [](std::string_view text, DataAsset& asset)
                { Reflect::FieldJson::Populate(text, static_cast<T&>(asset)); };
            Add(
                std::move(typeName), [] { return std::static_pointer_cast<DataAsset>(std::make_shared<T>()); },
                std::move(reader));
        }

        static bool IsRegistered(std::string_view typeName);

        // A new asset of the class named by the text's "$type", with its fields read and its
        // name set; Awake and OnEnable have not run yet. Throws std::runtime_error (with
        // the reason) for text that is not an object, an unknown class or a field error.
        static std::shared_ptr<DataAsset> FromJson(std::string_view text, const std::string& name);

        static void Reset();

    private:
        static void Add(std::string typeName, Factory factory, Reader reader);
    };
} // namespace Engine
