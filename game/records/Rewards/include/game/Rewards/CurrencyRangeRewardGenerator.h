#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Generators/CurrencyRangeRewardGeneratorBase.h"
#include "game/Rewards/RewardTypes.h"

#include <memory>

namespace Scripts::Runtime::Rewards
{
    // The game's currency range roll: the framework's roll, kept only with its entry's Chance
    // (percent); a preview of an entry that may not come starts at 0.
    class CurrencyRangeRewardGenerator
        : public Engine::DataAssetOf<CurrencyRangeRewardGenerator,
                                     Korvel::Framework::MetaRewards::Generators::CurrencyRangeRewardGeneratorBase>
    {
    public:
        using Definition = Korvel::Framework::MetaRewards::Definitions::CurrencyRangeRewardDefinition;

        Engine::AssetLink<Scripts::Runtime::Rewards::RewardTypes> RewardTypes;

        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> Generate(
            const Definition& definition, float rewardScaling) override;
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview> Preview(
            const Definition& definition, float rewardScaling) override;
        // The currency's reward category; none without reward types.
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> GetPreviewType(
            const Definition& definition) override;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyRangeRewardGenerator>()
{
    using T = Scripts::Runtime::Rewards::CurrencyRangeRewardGenerator;
    return Record<T>("CurrencyRangeRewardGenerator").Field("RewardTypes", &T::RewardTypes);
}
