#include "framework/Commands/Conditions/Condition.h"
#include "framework/Commands/Conditions/ConditionOperation.h"

#include <string>

namespace Korvel::Framework::Conditions
{
    void Condition::SetContexts(const Commands::CommandLocator& locator)
    {
        (void)locator;
    }

    void Condition::Prepare() {}

    void Condition::GetStatus(std::vector<ConditionInfo>& status)
    {
        status.push_back(ConditionInfo{std::string(TypeName()), IsTrue(), std::nullopt});
    }

    void ConditionOperation::Prepare()
    {
        for (const auto& operand : m_Operands)
            operand->Prepare();
    }

    void ConditionOperation::SetContexts(const Commands::CommandLocator& locator)
    {
        for (auto operand = m_Operands.rbegin(); operand != m_Operands.rend(); ++operand)
            (*operand)->SetContexts(locator);
    }

    void ConditionOperation::GetStatus(std::vector<ConditionInfo>& status)
    {
        std::vector<ConditionInfo> childs;
        for (const auto& operand : m_Operands)
            operand->GetStatus(childs);
        // Asked again after the operands, short-circuiting as ever.
        const bool isTrue = IsTrue();
        status.push_back(ConditionInfo{std::string(TypeName()), isTrue, std::move(childs)});
    }

    bool ANDCondition::IsTrue()
    {
        for (const auto& operand : m_Operands)
            if (!operand->IsTrue())
                return false;
        return true;
    }

    bool ORCondition::IsTrue()
    {
        for (const auto& operand : m_Operands)
            if (operand->IsTrue())
                return true;
        return false;
    }
} // namespace Korvel::Framework::Conditions
