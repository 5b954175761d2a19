#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // Reward multipliers by arena rank for some chests. The curve is a table: its key at
    // position p holds the multiplier of rank p - 1; the keys' times are not read.
    struct ChestSpecificRewardScalingCurve
    {
        std::vector<Scripts::Runtime::Rewards::ZelvanRewardChestReference> ChestReferences;
        // Not read from the settings file yet: the designers paste it from the clipboard.
        Engine::AnimationCurve ScalingCurve;

        bool Contains(int32_t chestId) const;
    };

    // One scaling variant.
    class ChestsRewardsScalingSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(ChestsRewardsScalingSettings, Korvel::Framework::Settings::SettingObject);

        std::vector<ChestSpecificRewardScalingCurve> m_ChestSpecificRewardScalingCurves;

        // The first curve listing the chest decides, its key clamped to the rank + 1; 1 for no
        // chest or no curve. std::out_of_range for a curve without keys.
        float GetScalingForChest(const Scripts::Runtime::Rewards::ZelvanRewardChest* chest, int32_t rank) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ChestsRewardsScalingSettings;
            return Engine::Reflect::Record<T>("ChestsRewardsScalingSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("m_ChestSpecificRewardScalingCurves", &T::m_ChestSpecificRewardScalingCurves);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::ChestSpecificRewardScalingCurve>()
{
    using T = Scripts::Runtime::Settings::ChestSpecificRewardScalingCurve;
    return Record<T>("ChestSpecificRewardScalingCurve").Field("ChestReferences", &T::ChestReferences);
}
