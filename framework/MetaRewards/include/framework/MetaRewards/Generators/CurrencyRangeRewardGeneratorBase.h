#pragma once

#include "framework/Core/Randomization/IRandom.h"
#include "framework/MetaRewards/Definitions/CurrencyRangeRewardDefinition.h"
#include "framework/MetaRewards/Generators/RewardGeneratorBase.h"
#include "framework/MetaRewards/Interfaces/IRewardGenerator.h"
#include "framework/MetaRewards/RewardType.h"

#include <memory>

namespace Korvel::Framework::MetaRewards::Generators
{
    // Rolls a currency range: a count drawn from Min to Max (both included), scaled. The
    // game's subclass names the preview's reward type.
    class CurrencyRangeRewardGeneratorBase
        : public RewardGeneratorBase,
          public Interfaces::IRewardGenerator<Definitions::CurrencyRangeRewardDefinition>
    {
    public:
        // The source of the draws; the engine's global random source while none is set.
        virtual void Setup(std::shared_ptr<Core::Randomization::IRandom> random);
        std::shared_ptr<Interfaces::IRewardAmount> Generate(
            const Definitions::CurrencyRangeRewardDefinition& definition, float rewardScaling) override;
        // Both ends scaled, with the currency's id and icon.
        std::shared_ptr<Interfaces::IRewardPreview> Preview(
            const Definitions::CurrencyRangeRewardDefinition& definition, float rewardScaling) override;
        virtual std::shared_ptr<RewardType> GetPreviewType(
            const Definitions::CurrencyRangeRewardDefinition& definition) = 0;

    protected:
        CurrencyRangeRewardGeneratorBase() = default;
        using RewardGeneratorBase::RewardGeneratorBase;
        CurrencyRangeRewardGeneratorBase(const CurrencyRangeRewardGeneratorBase&) = default;

        std::shared_ptr<Core::Randomization::IRandom> m_Random;
    };
} // namespace Korvel::Framework::MetaRewards::Generators
