#pragma once

#include "engine/reflect/Describe.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/IdSettingsCollection.h"

namespace Scripts::Runtime::Settings
{
    // The dungeons by id (settings "Dungeons"); a dungeon added as a derived class gets an id too.
    class DungeonSettingsCollection final : public IdSettingsCollection<Miskana::Settings::DungeonSettings>
    {
    public:
        KORVEL_SETTING(DungeonSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<Miskana::Settings::DungeonSettings>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<DungeonSettingsCollection>("DungeonSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<Miskana::Settings::DungeonSettings>>();
        }
    };
} // namespace Scripts::Runtime::Settings
