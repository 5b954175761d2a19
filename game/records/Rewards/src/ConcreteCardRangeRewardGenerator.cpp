/*
 * Generates and previews rewards of a card with an amount drawn between a minimum and a maximum.
 * The concrete generator works on one given card and selects the reward class by the card's exact
 * class. The hero generator first draws one hero from a list, wraps it in a concrete definition
 * and passes that to the concrete generator. Previews draw nothing: they show the scaled bounds
 * with a matching reward type.
 */
#include "game/Rewards/ConcreteCardRangeRewardGenerator.h"

#include "engine/core/Random.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Generators/RewardRandom.h"
#include "framework/MetaRewards/Generators/ScaledAmount.h"
#include "framework/MetaRewards/RangeRewardPreview.h"
#include "game/Rewards/CardDecoratedRewardTypePreview.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"

#include <typeinfo>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Rewards
{
    namespace Generators = Korvel::Framework::MetaRewards::Generators;
    using Scripts::Cards::GameCard;
    using Scripts::Cards::UnitCard;
    using Scripts::Cards::Spells::SpellCard;

    namespace
    {
        // Sets the card and the amount and nothing else; unlike
        // CardRewardAmount::CreateCardRewardAmount, it does not assign a card type, rarity or
        // probability.
        template <typename TAmount, typename TCard>
        std::shared_ptr<TAmount> AmountOf(const std::shared_ptr<TCard>& card, int32_t amount)
        {
            auto reward = std::make_shared<TAmount>();
            reward->SetGameCard(card);
            reward->SetAmount(amount);
            return reward;
        }
    } // namespace

    // The three overloads for known cards take the amount as final, with no draw and no scaling.
    // The definition overload below reaches them after casting the card to its exact class.
    std::shared_ptr<UnitCardRewardAmount> ConcreteCardRangeRewardGenerator::Generate(
        const std::shared_ptr<UnitCard>& card, int32_t amount) const
    {
        return AmountOf<UnitCardRewardAmount>(card, amount);
    }

    std::shared_ptr<SpellCardRewardAmount> ConcreteCardRangeRewardGenerator::Generate(
        const std::shared_ptr<SpellCard>& card, int32_t amount) const
    {
        return AmountOf<SpellCardRewardAmount>(card, amount);
    }

    std::shared_ptr<HeroRewardAmount> ConcreteCardRangeRewardGenerator::Generate(const std::shared_ptr<Hero>& card,
                                                                                 int32_t amount) const
    {
        return AmountOf<HeroRewardAmount>(card, amount);
    }

    std::shared_ptr<ConcreteCardRangeRewardGenerator::IRewardAmount> ConcreteCardRangeRewardGenerator::Generate(
        const ConcreteCardRangeRewardDefinition& definition, float rewardScaling)
    {
        // The amount is drawn before the card is looked up, so a definition without a usable card
        // still uses up a random number. Moving the draw would change the sequence seen by later
        // draws from the same source.
        const int32_t drawn = Generators::RangeInclusive(m_Random.get(), definition.Min, definition.Max);
        // Scaling is applied to the drawn number, not to the bounds, so the draw itself does not
        // depend on rewardScaling.
        const int32_t count = Generators::ScaledAmount(drawn, rewardScaling);
        const std::shared_ptr<GameCard> card = definition.CardReference.Asset();
        if (card == nullptr)
            return nullptr;
        // The exact kind: a class derived from one of them is none of them.
        const std::type_info& kind = typeid(*card);
        // Each static cast relies on the typeid comparison in front of it. A new card class needs
        // a branch here and one in GetRewardPreviewType, or it yields no reward and only the
        // general preview type.
        if (kind == typeid(UnitCard))
            return Generate(std::static_pointer_cast<UnitCard>(card), count);
        if (kind == typeid(SpellCard))
            return Generate(std::static_pointer_cast<SpellCard>(card), count);
        if (kind == typeid(Hero))
            return Generate(std::static_pointer_cast<Hero>(card), count);
        return nullptr;
    }

    std::shared_ptr<ConcreteCardRangeRewardGenerator::IRewardPreview> ConcreteCardRangeRewardGenerator::Preview(
        const ConcreteCardRangeRewardDefinition& definition, float rewardScaling)
    {
        return std::make_shared<CardDecoratedRewardTypePreview>(
            definition.CardReference, GetRewardPreviewType(definition),
            Engine::Vector2Int(Generators::ScaledAmount(definition.Min, rewardScaling),
                               Generators::ScaledAmount(definition.Max, rewardScaling)));
    }

    std::shared_ptr<ConcreteCardRangeRewardGenerator::RewardType> ConcreteCardRangeRewardGenerator::
        GetRewardPreviewType(const ConcreteCardRangeRewardDefinition& definition) const
    {
        const Scripts::Runtime::Rewards::RewardTypes* types = RewardTypes.Get();
        // Without the reward type table there is no type to give, so the preview is built with a
        // null type.
        if (types == nullptr)
            return nullptr;
        const std::shared_ptr<GameCard> card = definition.CardReference.Asset();
        if (card != nullptr)
        {
            const std::type_info& kind = typeid(*card);
            if (kind == typeid(UnitCard))
                return types->UnitCardReward.Shared();
            if (kind == typeid(SpellCard))
                return types->SpellCardReward.Shared();
            if (kind == typeid(Hero))
                return types->HeroReward.Shared();
        }
        // The general card type covers a missing card as well as a card of another class. Generate
        // gives nullptr in both cases, so a preview can exist where no reward does.
        return types->CardRewardType.Shared();
    }

    std::shared_ptr<HeroRangeRewardGenerator::IRewardAmount> HeroRangeRewardGenerator::Generate(
        const HeroRangeRewardDefinition& definition, float rewardScaling)
    {
        const auto count = static_cast<int32_t>(definition.HeroCardReferences.size());
        // An empty list must stop here, since there would be no valid index to draw. The warning
        // names the generator asset, so the faulty setup can be found.
        if (count == 0)
        {
            LoggingConfiguration::GetLogger<HeroRangeRewardGenerator>().Warning(
                "A hero reward of {} has no heroes to draw from; it gives nothing.", Name());
            return nullptr;
        }
        // The upper bound is exclusive, so five heroes give indexes 0 to 4. Each list entry has
        // the same chance, and a hero listed twice is twice as likely. Engine::Random steps in
        // when no random source has been set.
        const int32_t index = m_Random != nullptr ? m_Random->Range(0, count) : Engine::Random::Range(0, count);
        ConcreteCardRangeRewardDefinition concrete;
        concrete.Min = definition.Min;
        concrete.Max = definition.Max;
        concrete.CardReference = definition.HeroCardReferences[static_cast<size_t>(index)].ToGameCardReference();
        // The qualified name calls the concrete generator's version directly, which then draws the
        // amount. One hero reward thus takes two draws, first the hero and then the amount.
        return ConcreteCardRangeRewardGenerator::Generate(concrete, rewardScaling);
    }

    std::shared_ptr<HeroRangeRewardGenerator::IRewardPreview> HeroRangeRewardGenerator::Preview(
        const HeroRangeRewardDefinition& definition, float rewardScaling)
    {
        const Scripts::Runtime::Rewards::RewardTypes* types = RewardTypes.Get();
        std::shared_ptr<RewardType> type = types != nullptr ? types->HeroReward.Shared() : nullptr;
        // The hero type asset stands for every hero, so its name hash serves as the preview id.
        const int32_t id = type != nullptr ? type->GetHashCode() : 0;
        // The icon is the generator's own, because the hero is not known until Generate runs.
        std::shared_ptr<Engine::Render::Sprite> icon = Icon.Get() != nullptr ? Icon->Sprite() : nullptr;
        // The type is moved into the preview here, which is why its hash had to be taken
        // beforehand.
        return std::make_shared<Korvel::Framework::MetaRewards::RangeRewardPreview>(
            id, std::move(type), std::move(icon),
            Engine::Vector2Int(Generators::ScaledAmount(definition.Min, rewardScaling),
                               Generators::ScaledAmount(definition.Max, rewardScaling)));
    }
} // namespace Scripts::Runtime::Rewards
