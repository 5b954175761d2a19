/*
 * Three conditions on the player's battle progress, each pairing constants fixed at construction
 * with a progress service that starts as null. SetContexts has to run before IsTrue, since it is
 * the step that receives the locator. The service is only forward-declared, which is enough for
 * the pointers held here; code that calls it needs its full definition.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Commands/Conditions/ConditionCompare.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // The highest arena reached compared with the constant: (GREAT, 0) is any arena reached.
    class ArenaReached final : public Korvel::Framework::Conditions::Condition
    {
    public:
        // The constant is the right-hand side: with (GREAT, 2) a highest arena of 3 passes and 2
        // does not.
        ArenaReached(Korvel::Framework::Conditions::ConditionCompare compare, int32_t arena)
            : m_Compare(compare), m_Arena(arena)
        {
        }

        Korvel::Framework::Conditions::ConditionCompare Comparison() const { return m_Compare; }
        int32_t Arena() const { return m_Arena; }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "ArenaReached"; }

    private:
        Korvel::Framework::Conditions::ConditionCompare m_Compare;
        int32_t m_Arena;
        // The method Arena() does not hide the namespace here, because name lookup before ::
        // ignores functions.
        const Arena::IBattleProgressService* m_BattleProgress = nullptr;
    };

    // The battles won are exactly one of the milestones.
    class BattlesWonCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        // With {3, 10} this holds at 3 and 10 wins but not at 4, so it can turn false again as
        // wins grow. An empty list matches no count.
        explicit BattlesWonCondition(std::vector<int32_t> count) : m_Count(std::move(count)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "BattlesWonCondition"; }

    private:
        std::vector<int32_t> m_Count;
        const Arena::IBattleProgressService* m_BattleProgres = nullptr;
    };

    // At least that many battles won.
    class MinimalBattlesWonCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit MinimalBattlesWonCondition(int32_t count) : m_Count(count) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "MinimalBattlesWonCondition"; }

    private:
        int32_t m_Count;
        const Arena::IBattleProgressService* m_BattleProgres = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
