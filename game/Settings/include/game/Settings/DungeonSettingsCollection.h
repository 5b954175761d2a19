#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"

namespace Scripts::Runtime::Settings
{
    // The dungeons (settings "Dungeons"). Its records are read by a later part of the game; nothing is read from it yet.
    class DungeonSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(DungeonSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<DungeonSettingsCollection>("DungeonSettingsCollection").Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };
} // namespace Scripts::Runtime::Settings
