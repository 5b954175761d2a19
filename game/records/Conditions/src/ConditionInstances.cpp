/*
 * Turns condition entries into live conditions and combines their answers by And or Or. The
 * constructor makes the conditions, SetContexts hands them their services, Prepare is passed on to
 * them, and IsTrue asks them. Making and handing over contexts run last to first, while preparing
 * and asking run first to last.
 */
#include "game/Conditions/ConditionInstances.h"

#include "framework/Core/DependencyLocator.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Conditions
{
    // The vector gets its full size first, so filling it backwards still leaves each instance at
    // its entry's index.
    ConditionInstances::ConditionInstances(Rewards::ConditionType type, const std::vector<ConditionEntry>& entries)
        : m_Type(type), m_Conditions(entries.size())
    {
        // Last to first, as designers' sets have always been made.
        for (size_t i = entries.size(); i-- > 0;)
        {
            // With several empty entries the highest index is reported, because the walk starts at
            // the end.
            if (entries[i].Condition == nullptr)
                throw std::invalid_argument("condition entry " + std::to_string(i) + " names no condition definition");
            m_Conditions[i] = ConditionInstance{entries[i].Condition->GetCondition(), entries[i].ShouldBe};
        }
    }

    void ConditionInstances::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        for (auto instance = m_Conditions.rbegin(); instance != m_Conditions.rend(); ++instance)
            instance->Condition->SetContexts(locator);
    }

    void ConditionInstances::SetContexts(const Korvel::Framework::Commands::CommandLocator* locator)
    {
        if (locator != nullptr)
        {
            SetContexts(*locator);
            return;
        }
        // Stands in for the missing locator, so a condition that requires a service throws here
        // and not at its first ask. It lives only for this call.
        const Korvel::Framework::Core::DependencyLocator<Engine::RootType> empty(false);
        SetContexts(empty);
    }

    void ConditionInstances::Prepare()
    {
        for (const ConditionInstance& instance : m_Conditions)
            instance.Condition->Prepare();
    }

    bool ConditionInstances::IsTrue() const
    {
        // Comes before the switch, so an empty set is true under Or and under an unknown type too.
        if (m_Conditions.empty())
            return true;
        // An answer of false meets an entry that expects false.
        const auto met = [](const ConditionInstance& instance)
        { return instance.Condition->IsTrue() == instance.ExpectedValue; };
        switch (m_Type)
        {
        case Rewards::ConditionType::And:
            for (const ConditionInstance& instance : m_Conditions)
                if (!met(instance))
                    return false;
            return true;
        case Rewards::ConditionType::Or:
            for (const ConditionInstance& instance : m_Conditions)
                if (met(instance))
                    return true;
            return false;
        }
        throw std::invalid_argument("condition type " + std::to_string(static_cast<int32_t>(m_Type)) +
                                    " is neither And (0) nor Or (1)");
    }
} // namespace Scripts::Runtime::Conditions
