/*
 * Scores gains and upgrades of unit cards that meet a unit condition. A change message first has
 * to show a rise in count or level, then the card must pass MeetsCondition, and only then is the
 * player's card fetched for its rarity and level. The helpers in detail supply the service and a
 * check that works from the card id alone.
 */
#include "game/Challenges/Modules/UnitCardModules.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <stdexcept>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using Channels = Events::ChannelId;
    } // namespace

    namespace detail
    {
        // Returns a reference, so callers need no null check of their own; a missing service ends
        // in an exception here.
        Cards::Units::IZelvanUnitCardService& UnitCardService(Boothstrap::IZelvanGameContext& context)
        {
            auto* service = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
            if (service == nullptr)
                throw std::invalid_argument("A unit card challenge needs the unit card service.");
            return *service;
        }

        // Judges a temporary template built from the card id and fixed arguments, not the player's
        // own card. The player's upgrades therefore do not enter into the check made here. An id
        // for which no template is made fails the condition.
        bool LevelOneMeets(Cards::Units::IZelvanUnitCardService& service, const Units::UnitConditions& condition,
                           int32_t cardId)
        {
            auto unitTemplate = service.CreateUnitTemplate(cardId, 1, 0);
            return unitTemplate != nullptr && condition.IsConditionMet(unitTemplate.get(), 0);
        }

    } // namespace detail

    template <typename TContext>
    UnitCardChallengeModule<TContext>::UnitCardChallengeModule(
        std::unique_ptr<ChallengePointCalculator<TContext>> calculator, Units::UnitConditions condition)
        : CardChangeChallengeModule<TContext>(std::move(calculator), Channels::Cards::UNIT_CARD_CHANGED),
          m_Condition(std::move(condition))
    {
    }

    // The constructor template lives in this source file, so each context type in use must be
    // instantiated here to be linkable from elsewhere.
    template class UnitCardChallengeModule<CardCountChallengePointsContext>;
    template class UnitCardChallengeModule<CardLevelChallengePointsContext>;

    // Tests CountChange first, so messages that bring no new copies cost no condition check.
    void UnitCollectingModule::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (args.CountChange <= 0 || !MeetsCondition(args.CardId))
            return;
        auto card = m_UnitCardService->GetZelvanCard(args.CardId);
        // A gain still scores if the card or its definition is not found; it then goes out with a
        // null rarity, which the calculator has to accept.
        Score({.Rarity = card != nullptr && card->Card() != nullptr ? card->Card()->Rarity() : nullptr,
               .Count = args.CountChange});
    }

    // Gives the worth of a gain without adding points, using the same fields as the context in
    // OnCardChanged.
    int32_t UnitCollectingModule::GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity,
                                            int32_t count) const
    {
        return Calc().GetPoints({.Rarity = rarity, .Count = count});
    }

    // Refuses a reward of unit cards that meet this module's condition, since collecting them
    // would score in this same challenge. Rewards of other kinds, or without a card, are accepted.
    bool UnitCollectingModule::IsValid(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
    {
        const auto* unitReward = dynamic_cast<const Rewards::UnitCardRewardAmount*>(&reward);
        if (unitReward == nullptr || unitReward->UnitCard() == nullptr)
            return true;
        return !MeetsCondition(unitReward->UnitCard()->Id());
    }

    void UnitUpgradeModule::OnCardChanged(Scripts::Events::CardChangeArgs args)
    {
        if (args.LevelChange <= 0 || !MeetsCondition(args.CardId))
            return;
        auto card = m_UnitCardService->GetZelvanCard(args.CardId);
        // Stricter than the collecting module: without current stats there is no level to score,
        // so a card with missing parts is dropped.
        if (card == nullptr || card->Card() == nullptr || card->CurrentStats() == nullptr)
            return;
        // Level is the one the card has now, not the gain. A LevelChange of 3 makes one Score
        // call.
        Score({.Card = CardType::Unit, .Rarity = card->Card()->Rarity(), .Level = card->CurrentStats()->Level()});
    }

    int32_t UnitUpgradeModule::GetPoints(const Korvel::Framework::MetaCards::GameCardRarity* rarity,
                                         int32_t level) const
    {
        return Calc().GetPoints({.Card = CardType::Unit, .Rarity = rarity, .Level = level});
    }
} // namespace Scripts::Runtime::Challenges
