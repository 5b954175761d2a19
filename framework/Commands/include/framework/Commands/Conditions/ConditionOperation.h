#pragma once

#include "framework/Commands/Conditions/Condition.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Conditions
{
    // A condition over operands; Prepare, SetContexts and GetStatus reach every operand.
    class ConditionOperation : public Condition
    {
    public:
        using Operands = std::vector<std::shared_ptr<Condition>>;

        explicit ConditionOperation(Operands operands) : m_Operands(std::move(operands)) {}

        // Each operand in order.
        void Prepare() override;
        // Each operand from the last to the first.
        void SetContexts(const Commands::CommandLocator& locator) override;
        // One node with this condition's name and IsTrue, whose children are the operands' nodes.
        void GetStatus(std::vector<ConditionInfo>& status) override;

        const Operands& GetOperands() const { return m_Operands; }

    protected:
        Operands m_Operands;
    };

    // True when every operand is, asked in order up to the first false one; true without operands.
    class ANDCondition final : public ConditionOperation
    {
    public:
        using ConditionOperation::ConditionOperation;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "ANDCondition"; }
    };

    // True when some operand is, asked in order up to the first true one; false without operands.
    class ORCondition final : public ConditionOperation
    {
    public:
        using ConditionOperation::ConditionOperation;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "ORCondition"; }
    };
} // namespace Korvel::Framework::Conditions
