/*
 * Turns a currency range definition into either a concrete amount or a preview of the possible
 * amounts. Generate draws a whole number between Min and Max and then scales it; Preview scales
 * both ends without drawing. Both go through ScaledAmount, so for a scaling that is not negative
 * the previewed range encloses whatever Generate can return.
 */
#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/Generators/CurrencyRangeRewardGeneratorBase.h"
#include "framework/MetaRewards/Generators/RewardRandom.h"
#include "framework/MetaRewards/Generators/ScaledAmount.h"
#include "framework/MetaRewards/RangeRewardPreview.h"

#include <algorithm>

namespace Korvel::Framework::MetaRewards::Generators
{
    namespace
    {
        std::shared_ptr<Engine::Render::Sprite> CurrencyIcon(const Currencies::GameCurrency* currency)
        {
            const Engine::SpriteAsset* icon = currency != nullptr ? currency->Icon.Get() : nullptr;
            return icon != nullptr ? icon->Sprite() : nullptr;
        }
    } // namespace

    // Rounds the product and never returns less than 1: 10 at 0.34 is 3.4 and gives 3, while 3 at
    // 0.1 is 0.3, rounds to 0 and gives 1. A count of 0 or below a positive scaling also ends at
    // 1.
    int32_t ScaledAmount(int32_t count, float rewardScaling)
    {
        const float scaled = static_cast<float>(count) * rewardScaling;
        return std::max(1, Engine::MathCs::RoundToInt(scaled));
    }

    int32_t RangeInclusive(Core::Randomization::IRandom* random, int32_t min, int32_t max)
    {
        // Range excludes its end, so 2 to 5 is asked for as Range(2, 6). For the largest int the
        // addition wraps to the smallest, which the check below recognises by end being less than
        // max.
        const int32_t end = Engine::MathCs::WrappingAdd(max, 1);
        // A range ending at the largest int cannot name its exclusive end.
        if (end < max)
            return random != nullptr ? random->Range(min, max) : Engine::Random::Range(min, max);
        return random != nullptr ? random->Range(min, end) : Engine::Random::Range(min, end);
    }

    void CurrencyRangeRewardGeneratorBase::Setup(std::shared_ptr<Core::Randomization::IRandom> random)
    {
        // With null here, RangeInclusive draws from Engine::Random instead.
        m_Random = std::move(random);
    }

    std::shared_ptr<Interfaces::IRewardAmount> CurrencyRangeRewardGeneratorBase::Generate(
        const Definitions::CurrencyRangeRewardDefinition& definition, float rewardScaling)
    {
        // Drawing comes before scaling, so results move in steps of the scaling: 1 to 3 at 10
        // gives 10, 20 or 30 and nothing between.
        const int32_t drawn = RangeInclusive(m_Random.get(), definition.Min, definition.Max);
        auto amount = std::make_shared<Amounts::CurrencyRewardAmount>();
        amount->Currency = definition.Currency;
        amount->SetAmount(ScaledAmount(drawn, rewardScaling));
        return amount;
    }

    std::shared_ptr<Interfaces::IRewardPreview> CurrencyRangeRewardGeneratorBase::Preview(
        const Definitions::CurrencyRangeRewardDefinition& definition, float rewardScaling)
    {
        const Currencies::GameCurrency* currency = definition.Currency.Get();
        // Previews without a currency all get id 0, so they count as mergeable with one another.
        return std::make_shared<RangeRewardPreview>(currency != nullptr ? currency->Id() : 0,
                                                    GetPreviewType(definition), CurrencyIcon(currency),
                                                    Engine::Vector2Int(ScaledAmount(definition.Min, rewardScaling),
                                                                       ScaledAmount(definition.Max, rewardScaling)));
    }
} // namespace Korvel::Framework::MetaRewards::Generators
