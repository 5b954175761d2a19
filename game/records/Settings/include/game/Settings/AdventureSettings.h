#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Localization/TextReference.h"
#include "framework/Settings/SettingObject.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Opponents/ArmyGeneratorSetup.h"
#include "game/Settings/AdventureRankConfiguration.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // The adventure mode's designer data (settings "AdventureSettings"): when it unlocks, how
    // long a run lasts, how hard it is and what its maps give.
    class AdventureSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(AdventureSettings, Korvel::Framework::Settings::SettingObject);

        // Besides the remote switch.
        Scripts::Runtime::Conditions::ConditionCollection AdventureUnlockCondition;
        // Shown with the restricted factions in battle and pre-fight views.
        Korvel::Framework::Core::Localization::TextReference NotPlayableConstraintCaption;
        // A run's duration, counted from the roll.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan AdventureLength;
        // Only its three curve points shape the arena power of a run.
        Scripts::Runtime::Opponents::ArmyGeneratorSetup ArmyGeneratorSetup;
        // The runs over which a player's advantage over the arena is added back.
        int32_t GraceRuns = 1;
        // Factor on a run's power before it scales the map's battles.
        float AdventurePowerModifier = 1;
        std::vector<Settings::AdventureRankConfiguration> AdventureRankConfiguration;
        // The pick-up kinds whose amounts keep their authored value in adventures.
        std::vector<Engine::AssetLink<Engine::DataAsset>> UnscaledResources;

        // The first entry of the arena rank, else the last entry; std::out_of_range when there
        // is none.
        const Settings::AdventureRankConfiguration& GetAdventureRankConfiguration(int32_t arenaRank) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = AdventureSettings;
            return Engine::Reflect::Record<T>("AdventureSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("AdventureUnlockCondition", &T::AdventureUnlockCondition)
                .Field("NotPlayableConstraintCaption", &T::NotPlayableConstraintCaption)
                .Field("AdventureLength", &T::AdventureLength)
                .Field("ArmyGeneratorSetup", &T::ArmyGeneratorSetup)
                .Field("GraceRuns", &T::GraceRuns)
                .Field("AdventurePowerModifier", &T::AdventurePowerModifier)
                .Field("AdventureRankConfiguration", &T::AdventureRankConfiguration)
                .Field("UnscaledResources", &T::UnscaledResources);
        }
    };
} // namespace Scripts::Runtime::Settings
