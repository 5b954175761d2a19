#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // The adventure settings (settings "AdventureSettings"). Its records are read by a later part of the game; nothing
    // is read from it yet.
    class AdventureSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(AdventureSettings, Korvel::Framework::Settings::SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<AdventureSettings>("AdventureSettings")
                .Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Settings
