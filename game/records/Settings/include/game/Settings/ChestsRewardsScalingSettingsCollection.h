/*
 * Turns a variant index into a chest's reward multiplier: the collection picks the child at that
 * index and hands it the chest and rank, so the curve lookup itself stays in the child. Where no
 * variant is found the result is 1, which leaves a multiplied reward unchanged.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Settings/ChestsRewardsScalingSettings.h"

#include <cstdint>

namespace Scripts::Runtime::Settings
{
    // The chest reward scaling variants (settings "ChestsRewardsScalingSettings"); the remote
    // configuration picks one by its index.
    class ChestsRewardsScalingSettingsCollection final
        : public Korvel::Framework::Settings::SettingsCollection<ChestsRewardsScalingSettings>
    {
    public:
        KORVEL_SETTING(ChestsRewardsScalingSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<ChestsRewardsScalingSettings>);

        // 1 for a variant index outside the children or a missing child.
        float GetScalingForChest(const Scripts::Runtime::Rewards::ZelvanRewardChest* chest, int32_t rank,
                                 int32_t variant)
        {
            // Both bounds are tested before the child is read: with 3 children, 0 to 2 pass, while
            // -1 and 3 give 1.
            if (variant < 0 || variant >= GetChildCount())
                return 1;
            ChestsRewardsScalingSettings* settings = (*this)[variant];
            // Only a missing variant is absorbed here; the std::out_of_range for a curve without
            // keys still passes through to the caller.
            return settings != nullptr ? settings->GetScalingForChest(chest, rank) : 1;
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChestsRewardsScalingSettingsCollection>(
                       "ChestsRewardsScalingSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<ChestsRewardsScalingSettings>>();
        }
    };
} // namespace Scripts::Runtime::Settings
