#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Settings/CampaignPowerCalculations.h"

#include <cstdint>

namespace Scripts::Runtime::Settings
{
    // The maps, campaigns and adventures (settings "Maps"), with the numbers shared by every map.
    class MapsSettingsFolder final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(MapsSettingsFolder, Korvel::Framework::Settings::SettingsCollection<>);

        Scripts::Runtime::Settings::CampaignPowerCalculations CampaignPowerCalculations;
        int32_t TutorialMapId = 0;
        // What the pre-fight popup charges, in gems, to skip a map fight.
        int32_t FightSkipBribeGemCost = 25;
        float FightSkipBribePowerThreshold = 1.5f;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = MapsSettingsFolder;
            return Engine::Reflect::Record<T>("MapsSettingsFolder")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>()
                .Field("CampaignPowerCalculations", &T::CampaignPowerCalculations)
                .Field("TutorialMapId", &T::TutorialMapId)
                .Field("FightSkipBribeGemCost", &T::FightSkipBribeGemCost)
                .Field("FightSkipBribePowerThreshold", &T::FightSkipBribePowerThreshold);
        }
    };
} // namespace Scripts::Runtime::Settings
