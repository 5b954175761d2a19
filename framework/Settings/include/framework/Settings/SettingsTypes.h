#pragma once

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/SettingObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::Settings
{
    // The settings classes a settings file may name in "$type". Registering a class here also
    // registers it with the asset catalogue's data-asset classes, so the same record can be a
    // single "*.asset.json" asset: both are facets of the class's one entry in
    // Engine::Reflect::TypeRegistry, under its one name. Process-wide;
    // Engine::Reflect::TypeRegistry::Reset() forgets them (tests).
    class SettingsTypes
    {
    public:
        // What a settings class has in the registry.
        struct SettingsClass
        {
            std::function<std::shared_ptr<SettingObject>()> Create;
            // Reads the described fields; throws Engine::Reflect::FormatError.
            std::function<void(const Engine::Reflect::Json::Any& json, SettingObject& setting)> Read;
        };

        // A settings class: Name() and Type() are the class's, -> its SettingsClass; false
        // when there is none.
        using Entry = Engine::Reflect::TypeRegistry::Filed<SettingsClass>;

        // Throws std::invalid_argument for a name taken by another class, or a class
        // registered under another name (see Engine::Reflect::TypeRegistry::Register).
        template <typename T> static void Register(std::string name)
        {
            static_assert(std::is_base_of_v<SettingObject, T>, "a settings class derives from SettingObject");
            static_assert(std::is_same_v<typename T::SettingTypeOwner, T>,
                          "the class needs its own KORVEL_SETTING line, or it would be filed as its parent");
            static_assert(Engine::Reflect::Described<T>, "describe the class's fields (with its described bases)");
            SettingsClass type;
            type.Create = [] { return std::static_pointer_cast<SettingObject>(std::make_shared<T>()); };
            type.Read = [](const Engine::Reflect::Json::Any& json, SettingObject& setting)
            { Engine::Reflect::FieldJson::FromValue(json, static_cast<T&>(setting)); };
            Engine::Reflect::TypeRegistry::Register<T>(name, Engine::Reflect::TypeRegistry::WithoutFieldJson);
            Engine::Reflect::TypeRegistry::Attach<T>(std::move(type));
            Engine::DataAssetTypes::Register<T>(std::move(name));
        }

        static Entry Find(std::string_view name);
        static Entry Find(const Engine::TypeInfo& type);
        // The registered classes that derive from the base (not the base itself), in the
        // order they were registered as settings classes.
        static std::vector<Entry> DerivedFrom(const Engine::TypeInfo& base);

        // The framework's own classes: "SettingsCollection" (SettingsCollection<>).
        static void RegisterFrameworkTypes();
    };
} // namespace Korvel::Framework::Settings
