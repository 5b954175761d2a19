#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Settings/SettingObject.h"
#include "game/RewardServices/SerializedReward.h"
#include "game/Settings/ChallengesSettingsCollection.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Challenges
{
    class IChallenge;

    // One challenge type's record (sub-collection "Challenges"): its texts and pictures, its step
    // settings and one reward description per step. Each type makes its challenge with the point
    // modules it counts with.
    class ChallengeSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_ABSTRACT_SETTING(ChallengeSettings, Korvel::Framework::Settings::SettingObject);

        Korvel::Framework::Localization::LocalizedTermId Name;
        Korvel::Framework::Localization::LocalizedTermId Description;
        Korvel::Framework::Localization::LocalizedTermId LongDescription;
        Engine::AssetRef MainIcon;
        Engine::AssetRef CurrencyIcon;
        Engine::AssetRef InfoPrefab;
        Settings::ChallengeStepPointsSettingsId StepSettings;
        std::vector<Rewards::SerializedReward> Rewards;

        Settings::ChallengeSettingId SettingId() const { return Settings::ChallengeSettingId(GetGuid()); }
        // A new challenge with fresh calculators; a points setting that does not resolve to the
        // module's kind is std::invalid_argument naming it.
        virtual std::unique_ptr<IChallenge> CreateChallenge() const = 0;

    protected:
        ChallengeSettings() = default;
        ChallengeSettings(const ChallengeSettings&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ChallengeSettings;
            return Engine::Reflect::Record<T>("ChallengeSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Name", &T::Name)
                .Field("Description", &T::Description)
                .Field("LongDescription", &T::LongDescription)
                .Field("MainIcon", &T::MainIcon)
                .Field("CurrencyIcon", &T::CurrencyIcon)
                .Field("InfoPrefab", &T::InfoPrefab)
                .Field("StepSettings", &T::StepSettings)
                .Field("Rewards", &T::Rewards);
        }
    };
} // namespace Scripts::Runtime::Challenges
