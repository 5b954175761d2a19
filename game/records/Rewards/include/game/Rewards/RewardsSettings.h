#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Rewards/RewardExchangeRateSettings.h"
#include "game/Rewards/RewardTypes.h"
#include "game/Rewards/RoundingSettings.h"

namespace Scripts::Runtime::Settings
{
    // The reward settings (registry row "Rewards"): the reward categories, the dollar exchange
    // rates and the rounding table, built from its children "Types", "ExhangeRate" and
    // "Rounding"; a missing one fails the initialization with the construction error.
    class RewardsSettings final : public Korvel::Framework::Settings::SettingsCollection<>
    {
    public:
        KORVEL_SETTING(RewardsSettings, Korvel::Framework::Settings::SettingsCollection<>);

        static constexpr const char* TypesName = "Types";
        static constexpr const char* ExhangeRateName = "ExhangeRate";
        static constexpr const char* RoundingName = "Rounding";

        // Null before the initialization; owned by the children.
        Scripts::Runtime::Rewards::RewardTypes* Types = nullptr;
        RewardExchangeRateSettings* ExhangeRate = nullptr;
        RoundingSettings* Rounding = nullptr;

    protected:
        void OnInitialize() override
        {
            Types = nullptr;
            ExhangeRate = nullptr;
            Rounding = nullptr;
            Types = ConstructSettings<Scripts::Runtime::Rewards::RewardTypes>(TypesName);
            ExhangeRate = ConstructSettings<RewardExchangeRateSettings>(ExhangeRateName);
            Rounding = ConstructSettings<RoundingSettings>(RoundingName);
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<RewardsSettings>("RewardsSettings")
                .Base<Korvel::Framework::Settings::SettingsCollection<>>();
        }
    };
} // namespace Scripts::Runtime::Settings
