#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Settings
{
    // Competitions and leaderboards (settings "CompetitionsSettings"). Its records are read by a later part of the game; nothing is read from it yet.
    class CompetitionsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(CompetitionsSettings, Korvel::Framework::Settings::SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<CompetitionsSettings>("CompetitionsSettings").Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Settings
