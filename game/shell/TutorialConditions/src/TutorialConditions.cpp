/*
 * Answers yes-or-no questions about the player's progress, army, heroes, cards and screens. Every
 * IsConditionMet looks its service up afresh through Service, reads the current state and stores
 * nothing, so the same object can answer differently on the next call. Limits come from members of
 * the condition, such as m_Score, or from constants. The lookup goes through RunningGameContext,
 * so a context has to be set there before conditions are asked.
 */
#include "game/TutorialConditions/TutorialConditions.h"

#include "framework/Core/ILocator.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/Rewards/ZelvanCurrency.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/MapDefinition.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitType.h"

#include <algorithm>
#include <typeinfo>

namespace Scripts::Runtime::Tutorials::Conditions
{
    namespace
    {
        // Null without a running context. Nothing is cached, so a context swapped in later takes
        // effect on the next question.
        template <typename T> T* Service()
        {
            Boothstrap::IZelvanGameContext* context = Boothstrap::RunningGameContext::Get();
            return context != nullptr ? context->ServiceLocator().Get<T>() : nullptr;
        }

        // A stack without a template, or a template without a unit type, counts as not ranged.
        bool IsRanged(const Units::CardUnitStack& stack)
        {
            const auto unitTemplate = stack.UnitTemplate();
            return unitTemplate != nullptr && unitTemplate->UnitType() != nullptr && unitTemplate->UnitType()->Ranged;
        }

        // Null stacks are skipped and an empty army gives false. The two ranged conditions share
        // this scan and differ only in the army they pass.
        bool AnyRanged(const Units::UnitCardArmy& army)
        {
            const auto& stacks = army.Army();
            return std::any_of(stacks.begin(), stacks.end(),
                               [](const auto& stack) { return stack != nullptr && IsRanged(*stack); });
        }

        // Both spell conditions end here and so agree: one card in the spell book is enough, and
        // no hero is consulted.
        bool OwnsSpellCard()
        {
            return !Service<Player::IPlayerSpellBook>()->PlayerSpellCards().empty();
        }
    } // namespace

    bool BattlesWonCondition::IsConditionMet() const
    {
        // Equality, not a threshold: with 3 set, the condition holds after the third battle and
        // stops holding after the fourth. Lost battles count too.
        return Service<Arena::IBattleProgressService>()->Progress().BattlesFought == NumberOfBattlesWon;
    }

    bool HaveARangedUnit::IsConditionMet() const
    {
        return AnyRanged(Service<Player::IPlayerArmy>()->Army());
    }

    bool HaveASpellOnHero::IsConditionMet() const
    {
        return OwnsSpellCard();
    }

    bool HaveSpellCondition::IsConditionMet() const
    {
        return OwnsSpellCard();
    }

    bool HaveAUnitInArmyCondition::IsConditionMet() const
    {
        // Tests only that the hero's list has an entry; the stack's count and unit are not looked
        // at.
        return !Service<Player::IPlayerHeroes>()->PlayerHero()->Units->Army().empty();
    }

    bool HaveRangedUnitInArmyCondition::IsConditionMet() const
    {
        return AnyRanged(*Service<Player::IPlayerHeroes>()->PlayerHero()->Units);
    }

    bool HaveAdditionalCurrencyUpgradableCardPicked::IsConditionMet() const
    {
        Korvel::Framework::Screens::IScreenHolder* holder = Service<Screens::IScreenHolderLocator>()->GetScreenHolder();
        // The true argument limits the search to the top screen, so a card popup covered by
        // another screen gives null.
        auto* popup = holder != nullptr ? holder->GetOnStack<Screens::CardInfoPopup>(true) : nullptr;
        if (popup == nullptr || popup->Owner() == nullptr)
            return false;
        const auto& shown = popup->CardDetailPanel->UnitDetails->Card();
        if (!shown.has_value() || shown->Card == nullptr)
            return false;
        auto* details = shown->Card->UpgradeDetails();
        // Only the game's own upgrade record carries the extra costs; a subclass is another record.
        if (details == nullptr || typeid(*details) != typeid(Scripts::Cards::ZelvanCardUpgrade))
            return false;
        // The exact typeid match above is what makes this static_cast valid.
        const auto& costs = static_cast<const Scripts::Cards::ZelvanCardUpgrade&>(*details).Resources;
        // One matching cost is enough, and its amount is not read. A cost with no currency casts
        // to null and does not count.
        return std::any_of(costs.begin(), costs.end(),
                           [](const auto& cost)
                           { return dynamic_cast<const Currencies::ZelvanCurrency*>(cost.Currency.Get()) != nullptr; });
    }

    bool HaveChestCondition::IsConditionMet() const
    {
        auto* slots = Service<ChestSlots::IZelvanChestSlotsService>();
        return slots != nullptr && slots->IsSlotFilled(0);
    }

    bool HaveHeroForLevelUp::IsConditionMet() const
    {
        // The points and the levels may belong to different heroes: one hero with points is
        // enough, but a single hero at LevelLimit blocks the answer for all. With no heroes
        // hasPoints is false, so the result is false although all_of holds on an empty list.
        const auto& heroes = Service<Player::IPlayerHeroes>()->PlayerHeroes();
        const bool hasPoints =
            std::any_of(heroes.begin(), heroes.end(), [](const auto& hero) { return hero->StatsToDistribute() > 0; });
        const bool allBelow =
            std::all_of(heroes.begin(), heroes.end(), [](const auto& hero) { return hero->Level() < LevelLimit; });
        return hasPoints && allBelow;
    }

    bool HaveInjuredUnit::IsConditionMet() const
    {
        // Losses add up over all the hero's stacks: 9 of 10 and 4 of 5 make 2, which is not
        // enough; one more missing unit makes 3 and meets the condition.
        int32_t missing = 0;
        for (const auto& entry : Service<Player::IPlayerHeroes>()->GetHeroCardArmy())
            missing += entry.Stack->MaxCount() - entry.Stack->Count();
        return missing > 2;
    }

    bool HaveScoreCondition::IsConditionMet() const
    {
        return Service<Player::IPlayerDetails>()->Score() >= m_Score;
    }

    bool HaveUpgradableCardCondition::IsConditionMet() const
    {
        const auto cards = Service<Player::IPlayerArmy>()->GetCardArmy();
        return std::any_of(cards.begin(), cards.end(),
                           [](const auto& entry) { return entry.Card != nullptr && entry.Card->IsUpgradable(); });
    }

    bool HaveUpgradedUnitCondition::IsConditionMet() const
    {
        const auto cards = Service<Player::IPlayerArmy>()->GetCardArmy();
        return std::any_of(cards.begin(), cards.end(),
                           [](const auto& entry) {
                               // Level 1 is the starting point and does not count as upgraded; a
                               // card without stats is passed over.
                               return entry.Card != nullptr && entry.Card->CurrentStats() != nullptr &&
                                      entry.Card->CurrentStats()->Level() > 1;
                           });
    }

    bool IsInArenaCondition::IsConditionMet() const
    {
        // Matches this one rank only, so a higher rank does not satisfy it.
        return Service<Arena::IBattleProgressService>()->ArenaRank() == Arena;
    }

    bool MapNotVisited::IsConditionMet() const
    {
        // A null result stands for a map with no saved data; any record under this id makes the
        // condition false.
        return Service<Map::Data::IMapDataManager>()->LoadMap(m_Map->Id) == nullptr;
    }
} // namespace Scripts::Runtime::Tutorials::Conditions
