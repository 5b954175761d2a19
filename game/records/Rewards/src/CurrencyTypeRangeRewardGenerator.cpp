/*
 * Generates a reward in some currency of a requested type, where the definition names the type and
 * not the currency itself. Generate collects the configured currencies of that type, picks one at
 * random and draws the amount separately. Preview cannot know which currency will come up, so it
 * shows the icon of the type and the scaled bounds.
 */
#include "game/Rewards/CurrencyTypeRangeRewardGenerator.h"

#include "engine/core/Random.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/Generators/RewardRandom.h"
#include "framework/MetaRewards/Generators/ScaledAmount.h"
#include "framework/MetaRewards/RangeRewardPreview.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    namespace MetaRewards = Korvel::Framework::MetaRewards;

    std::shared_ptr<MetaRewards::Interfaces::IRewardAmount> CurrencyTypeRangeRewardGenerator::Generate(
        const CurrencyTypeRangeRewardDefinition& definition, float rewardScaling)
    {
        std::vector<std::shared_ptr<Scripts::Runtime::Currencies::ZelvanCurrency>> ofType;
        const Scripts::Runtime::Currencies::CurrencyType* type = definition.Type.Get();
        // Empty links and currencies without a type are passed over. If the definition names no
        // type, nothing matches and the list stays empty.
        for (const auto& link : Currencies)
            if (link && link->Type && type != nullptr && link->Type->Equals(type))
                ofType.push_back(link.Shared());
        auto amount = std::make_shared<MetaRewards::Amounts::CurrencyRewardAmount>();
        // Range needs at least one entry to give a valid index. With no match the currency stays
        // unset, but the reward is still created with its amount, so callers should check
        // Currency.
        if (!ofType.empty())
            amount->Currency =
                ofType[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(ofType.size())))];
        // m_Random serves only this amount; the currency above is picked through Engine::Random
        // directly.
        const int32_t drawn = MetaRewards::Generators::RangeInclusive(m_Random.get(), definition.Min, definition.Max);
        amount->SetAmount(MetaRewards::Generators::ScaledAmount(drawn, rewardScaling));
        return amount;
    }

    std::shared_ptr<MetaRewards::Interfaces::IRewardPreview> CurrencyTypeRangeRewardGenerator::Preview(
        const CurrencyTypeRangeRewardDefinition& definition, float rewardScaling)
    {
        const auto type = GetRewardPreviewType(definition);
        const Scripts::Runtime::Currencies::CurrencyType* category = definition.Type.Get();
        std::shared_ptr<Engine::Render::Sprite> icon;
        if (category != nullptr && category->Icon.Get() != nullptr)
            icon = category->Icon->Sprite();
        // The type asset stands for every category, so its name hash serves as the preview id.
        const int32_t id = type != nullptr ? type->GetHashCode() : 0;
        return std::make_shared<MetaRewards::RangeRewardPreview>(
            id, type, icon,
            Engine::Vector2Int(MetaRewards::Generators::ScaledAmount(definition.Min, rewardScaling),
                               MetaRewards::Generators::ScaledAmount(definition.Max, rewardScaling)));
    }

    // The definition is ignored: every currency type is previewed under the one resource type, or
    // under none if the table is missing.
    std::shared_ptr<MetaRewards::RewardType> CurrencyTypeRangeRewardGenerator::GetRewardPreviewType(
        const CurrencyTypeRangeRewardDefinition&) const
    {
        const Scripts::Runtime::Rewards::RewardTypes* types = RewardTypes.Get();
        return types != nullptr ? types->ResourceRewardType.Shared() : nullptr;
    }
} // namespace Scripts::Runtime::Rewards
