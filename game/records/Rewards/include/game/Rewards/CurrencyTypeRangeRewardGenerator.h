/*
 * Turns a currency category and a count range into an amount of one concrete currency. The
 * definition supplies the category and bounds, while the generator owns the candidate currencies
 * and the random source. Setup provides that source and so comes before the first roll; Generate
 * makes the roll, and Preview describes the same definition for display.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/MetaRewards/Definitions/RewardsDefinition.h"
#include "framework/MetaRewards/Generators/RewardGeneratorBase.h"
#include "framework/MetaRewards/Interfaces/IRewardGenerator.h"
#include "game/Rewards/CurrencyTypeRangeRewardDefinition.h"
#include "game/Rewards/RewardTypes.h"
#include "game/Rewards/ZelvanCurrency.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Rolls a currency-category range: a currency of the category picked at random among its
    // Currencies, and a scaled count from Min to Max. A category none of them has gives an
    // amount without a currency.
    class CurrencyTypeRangeRewardGenerator
        : public Engine::DataAssetOf<CurrencyTypeRangeRewardGenerator,
                                     Korvel::Framework::MetaRewards::Generators::RewardGeneratorBase>,
          public Korvel::Framework::MetaRewards::Interfaces::IRewardGenerator<CurrencyTypeRangeRewardDefinition>
    {
    public:
        // The type is fully qualified because the field takes over its name inside the class.
        Engine::AssetLink<Scripts::Runtime::Rewards::RewardTypes> RewardTypes;
        // The pool shared by all definitions this generator rolls. A new currency has to be added
        // here before a category roll can pick it, even if its category is already in use.
        std::vector<Engine::AssetLink<Scripts::Runtime::Currencies::ZelvanCurrency>> Currencies;

        void Setup(std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> random)
        {
            // Takes over the caller's pointer copy; the generator then shares ownership, so the
            // source lives at least as long as it is held here.
            m_Random = std::move(random);
        }
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> Generate(
            const CurrencyTypeRangeRewardDefinition& definition, float rewardScaling) override;
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview> Preview(
            const CurrencyTypeRangeRewardDefinition& definition, float rewardScaling) override;
        // Takes no scaling, so the type shown cannot depend on it.
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> GetRewardPreviewType(
            const CurrencyTypeRangeRewardDefinition& definition) const;

    private:
        // Null until Setup has run, and absent from the record below because it is not authored
        // data.
        std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> m_Random;
    };

    // Currency-category ranges and the generator that rolls them.
    class CurrencyTypeRangeRewardsDefinition
        : public Korvel::Framework::MetaRewards::Definitions::RewardsDefinition<CurrencyTypeRangeRewardDefinition,
                                                                                CurrencyTypeRangeRewardGenerator>
    {
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyTypeRangeRewardGenerator>()
{
    using T = Scripts::Runtime::Rewards::CurrencyTypeRangeRewardGenerator;
    return Record<T>("CurrencyTypeRangeRewardGenerator")
        .Field("RewardTypes", &T::RewardTypes)
        .Field("Currencies", &T::Currencies);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyTypeRangeRewardsDefinition>()
{
    using T = Scripts::Runtime::Rewards::CurrencyTypeRangeRewardsDefinition;
    // Both fields are inherited from the RewardsDefinition base, as the class adds none.
    return Record<T>("CurrencyTypeRangeRewardsDefinition")
        .Field("Generator", &T::Generator)
        .Field("Rewards", &T::Rewards);
}
