#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"

namespace Scripts::Runtime::Settings
{
    // Chest reward scaling by rank (settings "ChestsRewardsScalingSettings"). Its records are read by a later part of the game; nothing is read from it yet.
    class ChestsRewardsScalingSettingsCollection final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(ChestsRewardsScalingSettingsCollection, Korvel::Framework::Settings::SettingsCollection<>);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChestsRewardsScalingSettingsCollection>("ChestsRewardsScalingSettingsCollection").Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };
} // namespace Scripts::Runtime::Settings
