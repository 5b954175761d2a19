#pragma once

#include "framework/Commands/CommandLocator.h"
#include "framework/Commands/Conditions/Condition.h"
#include "game/Conditions/ConditionEntry.h"
#include "game/Rewards/ConditionType.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Conditions
{
    // A condition made from a set's entry, with the value it must have.
    struct ConditionInstance
    {
        std::shared_ptr<Korvel::Framework::Conditions::Condition> Condition;
        bool ExpectedValue = true;
    };

    // A condition set made ready to be asked. Its owner keeps it, hands it the locator once and
    // asks it as often as it likes; the conditions read live state at every ask.
    class ConditionInstances
    {
    public:
        // No conditions: always true.
        ConditionInstances() = default;
        // One condition per entry, made from the last entry to the first. An entry without a
        // definition is std::invalid_argument.
        ConditionInstances(Rewards::ConditionType type, const std::vector<ConditionEntry>& entries);
        virtual ~ConditionInstances() = default;
        ConditionInstances(const ConditionInstances&) = default;
        ConditionInstances& operator=(const ConditionInstances&) = default;
        ConditionInstances(ConditionInstances&&) = default;
        ConditionInstances& operator=(ConditionInstances&&) = default;

        // Each condition from the last to the first.
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator);
        // A context without a general locator gives the conditions an empty one, so a condition
        // that needs a service says which.
        void SetContexts(const Korvel::Framework::Commands::CommandLocator* locator);
        // Each condition from the first to the last.
        void Prepare();
        // True without conditions, whatever the type. And stops at the first condition that is
        // not at its expected value, Or at the first that is; later ones are not asked. Another
        // type is std::invalid_argument naming it.
        virtual bool IsTrue() const;

        std::vector<ConditionInstance> Conditions() const { return m_Conditions; }
        Rewards::ConditionType Type() const { return m_Type; }

    private:
        Rewards::ConditionType m_Type = Rewards::ConditionType::And;
        std::vector<ConditionInstance> m_Conditions;
    };
} // namespace Scripts::Runtime::Conditions
