#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"

namespace Scripts::Runtime::Settings
{
    // The adventure map pools (settings "AdventureMapPools"). Its records are read by a later part of the game; nothing is read from it yet.
    class AdventureMapPoolsSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(AdventureMapPoolsSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<AdventureMapPoolsSettingsCollection>("AdventureMapPoolsSettingsCollection").Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };
} // namespace Scripts::Runtime::Settings
