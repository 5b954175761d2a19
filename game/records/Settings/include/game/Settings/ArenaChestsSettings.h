/*
 * Declares a settings record with a single number, a time scale for opening arena chests, and
 * describes it for reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // One time scale for opening every arena chest (settings "ArenaChestsSettings").
    class ArenaChestsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(ArenaChestsSettings, Korvel::Framework::Settings::SettingObject);

        // Starts at 1, the neutral value for a factor.
        float ArenaChestsOpenTimeScale = 1;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // The field is registered under its member name, so renaming one means checking the
            // other.
            return Engine::Reflect::Record<ArenaChestsSettings>("ArenaChestsSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("ArenaChestsOpenTimeScale", &ArenaChestsSettings::ArenaChestsOpenTimeScale);
        }
    };
} // namespace Scripts::Runtime::Settings
