#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"

namespace Scripts::Runtime::Settings
{
    // The cinematics shown on maps (settings "MapCinematicsSettings"). Its records are read by a later part of the game; nothing is read from it yet.
    class MapCinematicsSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(MapCinematicsSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapCinematicsSettingsCollection>("MapCinematicsSettingsCollection").Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };
} // namespace Scripts::Runtime::Settings
