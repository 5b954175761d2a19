#pragma once

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"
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
    // single "*.asset.json" asset. Process-wide; Reset() for tests.
    class SettingsTypes
    {
    public:
        struct Entry
        {
            std::string Name;
            const Engine::TypeInfo* Type = nullptr;
            std::function<std::shared_ptr<SettingObject>()> Create;
            // Reads the described fields; throws Engine::Reflect::FormatError.
            std::function<void(const Engine::Reflect::Json::Any& json, SettingObject& setting)> Read;
        };

        template <typename T> static void Register(std::string name)
        {
            static_assert(std::is_base_of_v<SettingObject, T>, "a settings class derives from SettingObject");
            static_assert(std::is_same_v<typename T::SettingTypeOwner, T>,
                          "the class needs its own KORVEL_SETTING line, or it would be filed as its parent");
            static_assert(Engine::Reflect::Described<T>, "describe the class's fields (with its described bases)");
            Entry entry;
            entry.Name = name;
            entry.Type = &Engine::TypeInfo::Of<T>();
            entry.Create = [] { return std::static_pointer_cast<SettingObject>(std::make_shared<T>()); };
            entry.Read = [](const Engine::Reflect::Json::Any& json, SettingObject& setting)
            { Engine::Reflect::FieldJson::FromValue(json, static_cast<T&>(setting)); };
            Add(std::move(entry));
            Engine::DataAssetTypes::Register<T>(std::move(name));
        }

        static const Entry* Find(std::string_view name);
        static const Entry* Find(const Engine::TypeInfo& type);
        // The registered classes that derive from the base (not the base itself), in
        // registration order.
        static std::vector<const Entry*> DerivedFrom(const Engine::TypeInfo& base);

        // The framework's own classes: "SettingsCollection" (SettingsCollection<>).
        static void RegisterFrameworkTypes();

        // Forgets the settings registrations (the data-asset ones are the catalogue's to reset).
        static void Reset();

    private:
        static void Add(Entry entry);
    };
} // namespace Korvel::Framework::Settings
