#pragma once

#include "engine/assets/AssetRef.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "framework/Settings/SettingObject.h"

#include <map>
#include <string>
#include <vector>

namespace Miskana::Settings
{
    // One screen or popup class and the address of its template.
    struct ScreenAssetEntry
    {
        // The class's full name: "Scripts.Runtime.Screens.BattleScreen".
        std::string m_Screen;
        std::string m_Reference;
    };

    // The screen registry (the settings record "Screens"): which template each of the game's
    // screen and popup classes is loaded from.
    class ScreenSettings final : public Korvel::Framework::Settings::SettingObject,
                                 public Korvel::Framework::Screens::Core::IScreenSettingsAssetProvider
    {
    public:
        KORVEL_SETTING(ScreenSettings, Korvel::Framework::Settings::SettingObject);

        std::vector<ScreenAssetEntry> m_Screens;

        // Builds the table; an entry left empty is still entered. A class listed twice is
        // std::invalid_argument.
        void Initialize(std::string parentName, Korvel::Framework::Settings::SettingContext* settingContext) override;
        // The reference of exactly that class (no base classes); null, after the error line
        // "Screen is not registered in Loader!!! <full name>", for a class the table lacks.
        const Engine::AssetRef* GetScreenAsset(const Engine::TypeInfo& type) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ScreenSettings>("ScreenSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("m_Screens", &ScreenSettings::m_Screens);
        }

        // By the class's full name; probed only.
        std::map<std::string, Engine::AssetRef> m_ScreensData;
    };
} // namespace Miskana::Settings

template <> constexpr auto Engine::Reflect::Describe<Miskana::Settings::ScreenAssetEntry>()
{
    using T = Miskana::Settings::ScreenAssetEntry;
    return Record<T>("ScreenAssetEntry").Field("m_Screen", &T::m_Screen).Field("m_Reference", &T::m_Reference);
}
