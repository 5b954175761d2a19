/*
 * Answers questions about the player's stacks, cards, spells and heroes, mostly by running a given
 * predicate over a list until one entry passes. SetContexts must come first, as IsTrue answers
 * false without its services. The stack questions share HeroArmy, which yields the current hero's
 * stacks, and HaveFreeUnit, which looks for a stack outside them. The card question goes through
 * IsTrueFor for each card, and HaveUnitToUpgrade replaces that step to ask for the price as well.
 */
#include "game/GameConditions/ArmyConditions.h"

#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/GameConditions/HaveUnitPredicateCondition.h"
#include "game/GameConditions/HaveUnitToUpgrade.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>

namespace Scripts::Runtime::Commands::Conditions
{
    namespace
    {
        using Stacks = std::vector<std::shared_ptr<Units::CardUnitStack>>;

        // The stacks the current hero leads; none without a hero.
        const Stacks& HeroArmy(const Player::IPlayerHeroes& heroes)
        {
            // Static because the function returns a reference: an ordinary local list would be
            // gone before the caller could read it.
            static const Stacks none;
            const ::Scripts::Cards::CardsPlayerHero* hero = heroes.PlayerHero();
            return hero != nullptr && hero->Units != nullptr ? hero->Units->Army() : none;
        }

        // A stack of the player's army that passes the test and that the hero does not lead (the
        // very object, not an equal one).
        bool HaveFreeUnit(Player::IPlayerArmy& army, const Player::IPlayerHeroes& heroes,
                          const StackPredicate& predicate)
        {
            const Stacks& heroArmy = HeroArmy(heroes);
            // If the army holds A and B and the hero leads A, only B can count. The null test
            // guards the dereference, and the predicate runs before the search, so the hero's list
            // is searched only for stacks that pass.
            for (const auto& stack : army.Army().Army())
                if (stack != nullptr && predicate(*stack) &&
                    std::find(heroArmy.begin(), heroArmy.end(), stack) == heroArmy.end())
                    return true;
            return false;
        }
    } // namespace

    void HaveUnitInCurrentHeroArmyPredicateCondition::SetContexts(
        const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_PlayerHeroes = &RequiredService<Player::IPlayerHeroes>(locator, TypeName());
    }

    bool HaveUnitInCurrentHeroArmyPredicateCondition::IsTrue()
    {
        if (ContextUnset(m_PlayerHeroes, TypeName()))
            return false;
        const Stacks& army = HeroArmy(*m_PlayerHeroes);
        // An empty army gives false, so having no current hero does too.
        return std::any_of(army.begin(), army.end(),
                           [this](const auto& stack) { return stack != nullptr && m_Predicate(*stack); });
    }

    void HaveFreeUnitPredicateCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_PlayerArmy = &RequiredService<Player::IPlayerArmy>(locator, TypeName());
        m_PLayerHeroes = &RequiredService<Player::IPlayerHeroes>(locator, TypeName());
    }

    bool HaveFreeUnitPredicateCondition::IsTrue()
    {
        if (ContextUnset(m_PlayerArmy, TypeName()) || ContextUnset(m_PLayerHeroes, TypeName()))
            return false;
        return HaveFreeUnit(*m_PlayerArmy, *m_PLayerHeroes, m_Predicate);
    }

    void HaveFreeUnitAndSlotPredicateCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_PlayerArmy = &RequiredService<Player::IPlayerArmy>(locator, TypeName());
        m_PLayerHeroes = &RequiredService<Player::IPlayerHeroes>(locator, TypeName());
    }

    bool HaveFreeUnitAndSlotPredicateCondition::IsTrue()
    {
        if (ContextUnset(m_PlayerArmy, TypeName()) || ContextUnset(m_PLayerHeroes, TypeName()))
            return false;
        // A full hero settles the answer before any stack is tried: with 5 slots, 5 stacks stop
        // here and 4 go on. The list's size is what counts, so a null entry takes up a slot too.
        if (static_cast<int32_t>(HeroArmy(*m_PLayerHeroes).size()) >= m_PLayerHeroes->HeroUnitSlots())
            return false;
        return HaveFreeUnit(*m_PlayerArmy, *m_PLayerHeroes, m_Predicate);
    }

    void HaveCastableSpellPredicateCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_PalyerSpellbook = &RequiredService<Player::IPlayerSpellBook>(locator, TypeName());
        m_Heroes = &RequiredService<Player::IPlayerHeroes>(locator, TypeName());
    }

    bool HaveCastableSpellPredicateCondition::IsTrue()
    {
        if (ContextUnset(m_Heroes, TypeName()) || ContextUnset(m_PalyerSpellbook, TypeName()))
            return false;
        const ::Scripts::Cards::CardsPlayerHero* hero = m_Heroes->PlayerHero();
        if (hero == nullptr)
            return false;
        // Read once, so all spells are held against the same mana. A cost equal to it still
        // passes: with 10 mana, a spell for 10 can be cast and one for 11 cannot.
        const int32_t mana = hero->CurrentMana();
        for (const auto& spell : m_PalyerSpellbook->PlayerSpells())
            if (spell != nullptr && spell->ManaCost() <= mana && m_Predicate(*spell))
                return true;
        return false;
    }

    void PlayerHeroPredicateCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_PlayerHeroes = &RequiredService<Player::IPlayerHeroes>(locator, TypeName());
    }

    bool PlayerHeroPredicateCondition::IsTrue()
    {
        if (ContextUnset(m_PlayerHeroes, TypeName()))
            return false;
        // Finding no match among all heroes is not yet a false: the current hero is still asked
        // below.
        if (m_AllHeroes)
            for (const auto& hero : m_PlayerHeroes->PlayerHeroes())
                if (m_Predicate(hero.get()))
                    return true;
        // There may be no current hero, so the predicate can be handed null and must cope with it.
        return m_Predicate(m_PlayerHeroes->PlayerHero());
    }

    void HaveUnitPredicateCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_PlayerArmy = &RequiredService<Player::IPlayerArmy>(locator, TypeName());
    }

    bool HaveUnitPredicateCondition::IsTrue()
    {
        if (ContextUnset(m_PlayerArmy, TypeName()))
            return false;
        // Going through IsTrueFor instead of calling m_Predicate here lets a derived class tighten
        // the test without repeating the walk.
        for (const Player::ArmyStackCard& card : m_PlayerArmy->GetCardArmy())
            if (IsTrueFor(card))
                return true;
        return false;
    }

    bool HaveUnitPredicateCondition::IsTrueFor(const Player::ArmyStackCard& card)
    {
        return m_Predicate(card);
    }

    namespace
    {
        // One test for every instance.
        const HaveUnitPredicateCondition::CardPredicate& IsUpgradable()
        {
            // Built at the first call and kept until the program ends, so the returned reference
            // stays valid.
            static const HaveUnitPredicateCondition::CardPredicate predicate = [](const Player::ArmyStackCard& card)
            { return card.Card != nullptr && card.Card->IsUpgradable(); };
            return predicate;
        }
    } // namespace

    HaveUnitToUpgrade::HaveUnitToUpgrade() : HaveUnitPredicateCondition(IsUpgradable()) {}

    void HaveUnitToUpgrade::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        // The base gets the army that the inherited IsTrue walks; without this call it would keep
        // answering false.
        HaveUnitPredicateCondition::SetContexts(locator);
        m_CurrencyInventory = &RequiredService<Currencies::ICurrencyInventory>(locator, TypeName());
    }

    bool HaveUnitToUpgrade::IsTrueFor(const Player::ArmyStackCard& card)
    {
        // The order matters: the predicate rules out a card entry whose Card is null, and
        // HaveResourcesForUpgrade dereferences Card without a test of its own.
        return m_Predicate(card) && HaveResourcesForUpgrade(card);
    }

    bool HaveUnitToUpgrade::HaveResourcesForUpgrade(const Player::ArmyStackCard& card) const
    {
        // The cast gives null both for missing details and for details of another type. Either way
        // there is no price list to check, and the upgrade counts as affordable.
        const auto* upgrade = dynamic_cast<const Scripts::Cards::ZelvanCardUpgrade*>(card.Card->UpgradeDetails());
        if (upgrade == nullptr)
            return true;
        // One price that can't be paid is enough to fail, while an empty list asks for nothing and
        // passes.
        for (const auto& price : upgrade->Resources)
            if (!m_CurrencyInventory->HasEnough(price, std::nullopt))
                return false;
        return true;
    }
} // namespace Scripts::Runtime::Commands::Conditions
