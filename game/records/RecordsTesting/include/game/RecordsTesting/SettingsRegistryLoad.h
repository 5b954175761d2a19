/*
 * Composes a settings manager document in memory, serves it through the settings asset reader and
 * runs the normal load on it. The constructor does all the work in a fixed order: clear the static
 * state, register types, build the text, install the reader, load. That state is shared by the
 * whole process, so two of these objects must not be alive at once: the second would clear what
 * the first loaded, and either destructor would clear it again.
 */
#pragma once

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/GuidExtensions.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/Settings/SettingsManager.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Scripts::Testing
{
    // Loads a settings registry in which the named asset is the one given and every other is an
    // empty collection; the registry is torn down again on destruction. `registerTypes` files the
    // classes of modules above the settings that the asset names.
    class SettingsRegistryLoad
    {
    public:
        using Json = Engine::Reflect::Json::Any;

        SettingsRegistryLoad(std::string_view name, const Json& asset, void (*registerTypes)() = nullptr)
            : SettingsRegistryLoad(std::map<std::string, Json>{{std::string(name), asset}}, registerTypes)
        {
        }

        // Several named assets at once.
        explicit SettingsRegistryLoad(const std::map<std::string, Json>& assets, void (*registerTypes)() = nullptr)
        {
            // Has to come before the registrations, because Reset also empties the type registry.
            Reset();
            Scripts::Runtime::Settings::SettingsManager::RegisterTypes();
            // Extra types must be filed before LoadSetting below, since the document refers to
            // classes by "$type".
            if (registerTypes != nullptr)
                registerTypes();
            Json manager{{"$type", "SettingsManager"}, {"ID", NewId()}};
            manager["$children"] = Json::object();
            for (auto assetName : Scripts::Runtime::Settings::SettingsManager::AssetNames)
            {
                // The loop follows the manager's own names, so a key in `assets` that is not among
                // AssetNames is never read and has no effect.
                const auto given = assets.find(std::string(assetName));
                manager["$children"][std::string(assetName)] =
                    given != assets.end() ? given->second : Json{{"$type", "SettingsCollection"}, {"ID", NewId()}};
            }
            m_Text = manager.dump();
            // The reader keeps `this` and reads m_Text when called, so the object must stay alive
            // and in place while the reader is installed.
            Korvel::Framework::Settings::SettingsAssets::SetReader(
                [this](const std::string& address) -> std::optional<std::string>
                {
                    if (address == Korvel::Framework::Settings::SettingsAssets::ManagerAddress)
                        return m_Text;
                    return std::nullopt;
                });
            Korvel::Framework::Settings::BaseSettingsManager::LoadSetting("");
        }
        ~SettingsRegistryLoad() { Reset(); }
        SettingsRegistryLoad(const SettingsRegistryLoad&) = delete;
        SettingsRegistryLoad& operator=(const SettingsRegistryLoad&) = delete;

        static std::string NewId()
        {
            namespace GuidExtensions = Korvel::Framework::Settings::GuidExtensions;
            return GuidExtensions::ToShortGuid(Korvel::Framework::Settings::Guid::NewGuid());
        }

        static void Reset()
        {
            Korvel::Framework::Settings::BaseSettingsManager::Reset();
            Scripts::Runtime::Settings::SettingsManager::ResetRegistry();
            Korvel::Framework::Settings::SettingsAssets::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

    private:
        std::string m_Text;
    };
} // namespace Scripts::Testing
