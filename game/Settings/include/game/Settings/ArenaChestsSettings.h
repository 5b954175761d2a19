#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // Chest timing by arena (settings "ArenaChestsSettings"). Its records are read by a later part of the game; nothing is read from it yet.
    class ArenaChestsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(ArenaChestsSettings, Korvel::Framework::Settings::SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ArenaChestsSettings>("ArenaChestsSettings").Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Settings
