#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/ILocator.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // One designer condition (a tutorial done, an arena reached...); it reads what it needs from
    // the locator it is given.
    class ICondition
    {
    public:
        virtual ~ICondition() = default;
        virtual void SetContext(Korvel::Framework::Core::ILocator<Engine::RootType>* locator) = 0;
        virtual bool IsTrue() const = 0;
    };

    enum class ConditionCombination
    {
        And = 0,
        Or = 1,
    };

    struct ConditionEntry
    {
        std::shared_ptr<ICondition> Condition;
        bool Expected = true;
    };

    // A condition set made ready to be asked: an empty set is true; And wants every condition at
    // its expected value, Or at least one.
    class ConditionInstances
    {
    public:
        ConditionInstances() = default;
        ConditionInstances(ConditionCombination type, std::vector<ConditionEntry> conditions)
            : m_Type(type), m_Conditions(std::move(conditions))
        {
        }

        void SetContexts(Korvel::Framework::Core::ILocator<Engine::RootType>* locator)
        {
            for (const ConditionEntry& entry : m_Conditions)
                if (entry.Condition)
                    entry.Condition->SetContext(locator);
        }

        bool IsTrue() const
        {
            if (m_Conditions.empty())
                return true;
            const auto holds = [](const ConditionEntry& entry)
            { return entry.Condition != nullptr && entry.Condition->IsTrue() == entry.Expected; };
            if (m_Type == ConditionCombination::Or)
            {
                for (const ConditionEntry& entry : m_Conditions)
                    if (holds(entry))
                        return true;
                return false;
            }
            for (const ConditionEntry& entry : m_Conditions)
                if (!holds(entry))
                    return false;
            return true;
        }

    private:
        ConditionCombination m_Type = ConditionCombination::And;
        std::vector<ConditionEntry> m_Conditions;
    };

    // A set of conditions that decides when something applies (an adventure map pool, a
    // navigation tab). The conditions are set by the code that builds the owner; a stored set
    // reads as an empty set.
    struct ConditionCollection
    {
        ConditionCombination Type = ConditionCombination::And;
        std::vector<ConditionEntry> Conditions;

        ConditionInstances Instantiate() const { return ConditionInstances(Type, Conditions); }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ConditionCollection>()
{
    return Record<Scripts::Runtime::Rewards::ConditionCollection>("ConditionCollection");
}
