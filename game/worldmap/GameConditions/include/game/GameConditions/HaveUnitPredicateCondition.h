#pragma once

#include "framework/Commands/Conditions/Condition.h"

#include <functional>

namespace Scripts::Runtime::Player
{
    struct ArmyStackCard;
    class IPlayerArmy;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Commands::Conditions
{
    // Some card of the player's army passes the per-card test (the predicate, unless a subclass
    // asks more).
    class HaveUnitPredicateCondition : public Korvel::Framework::Conditions::Condition
    {
    public:
        using CardPredicate = std::function<bool(const Player::ArmyStackCard&)>;

        explicit HaveUnitPredicateCondition(CardPredicate predicate) : m_Predicate(std::move(predicate)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveUnitPredicateCondition"; }

    protected:
        virtual bool IsTrueFor(const Player::ArmyStackCard& card);

        CardPredicate m_Predicate;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
