#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // The auto-heal offer (settings "AutoHealSettings"). Its records are read by a later part of the game; nothing is read from it yet.
    class AutoHealSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(AutoHealSettings, Korvel::Framework::Settings::SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<AutoHealSettings>("AutoHealSettings").Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Settings
