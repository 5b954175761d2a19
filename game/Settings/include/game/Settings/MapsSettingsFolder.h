#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"

namespace Scripts::Runtime::Settings
{
    // The maps, campaigns and adventures (settings "Maps"). Its records are read by a later part of the game; nothing is read from it yet.
    class MapsSettingsFolder final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(MapsSettingsFolder, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapsSettingsFolder>("MapsSettingsFolder").Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };
} // namespace Scripts::Runtime::Settings
