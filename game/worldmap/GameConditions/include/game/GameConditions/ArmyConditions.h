#pragma once

#include "framework/Commands/Conditions/Condition.h"

#include <functional>
#include <memory>

namespace Scripts::Cards
{
    class CardsPlayerHero;
}

namespace Scripts::Runtime::Units
{
    class CardUnitStack;
}

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;
}

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerHeroes;
    class IPlayerSpellBook;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Commands::Conditions
{
    using StackPredicate = std::function<bool(const Units::CardUnitStack&)>;

    // Some stack of the current hero's army passes the test.
    class HaveUnitInCurrentHeroArmyPredicateCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit HaveUnitInCurrentHeroArmyPredicateCondition(StackPredicate predicate)
            : m_Predicate(std::move(predicate))
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveUnitInCurrentHeroArmyPredicateCondition"; }

    private:
        StackPredicate m_Predicate;
        const Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
    };

    // Some stack of the player's army that the current hero does not lead passes the test.
    class HaveFreeUnitPredicateCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit HaveFreeUnitPredicateCondition(StackPredicate predicate) : m_Predicate(std::move(predicate)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveFreeUnitPredicateCondition"; }

    private:
        StackPredicate m_Predicate;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        const Player::IPlayerHeroes* m_PLayerHeroes = nullptr;
    };

    // As HaveFreeUnitPredicateCondition, and the current hero has a free army slot for it.
    class HaveFreeUnitAndSlotPredicateCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit HaveFreeUnitAndSlotPredicateCondition(StackPredicate predicate) : m_Predicate(std::move(predicate)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveFreeUnitAndSlotPredicateCondition"; }

    private:
        StackPredicate m_Predicate;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        const Player::IPlayerHeroes* m_PLayerHeroes = nullptr;
    };

    // Some spell the current hero can pay now passes the test (spells he cannot pay are not
    // tested).
    class HaveCastableSpellPredicateCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        using SpellPredicate = std::function<bool(const Spells::DynamicHeroSpell&)>;

        explicit HaveCastableSpellPredicateCondition(SpellPredicate predicate) : m_Predicate(std::move(predicate)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveCastableSpellPredicateCondition"; }

    private:
        SpellPredicate m_Predicate;
        const Player::IPlayerSpellBook* m_PalyerSpellbook = nullptr;
        const Player::IPlayerHeroes* m_Heroes = nullptr;
    };

    // The current hero passes the test; with allHeroes, any owned hero does (the current one
    // decides when none does).
    class PlayerHeroPredicateCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        using HeroPredicate = std::function<bool(const ::Scripts::Cards::CardsPlayerHero*)>;

        PlayerHeroPredicateCondition(HeroPredicate predicate, bool allHeroes)
            : m_Predicate(std::move(predicate)), m_AllHeroes(allHeroes)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "PlayerHeroPredicateCondition"; }

    private:
        HeroPredicate m_Predicate;
        bool m_AllHeroes;
        const Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
