/*
 * Puts a condition under a test's control through one shared flag. Gated wraps a definition in a
 * collection, the definition makes conditions on request, and these read the flag through a
 * pointer each time they are asked. Flipping Open therefore also changes the answer of conditions
 * made earlier.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Conditions/ConditionDefinition.h"

#include <memory>
#include <string_view>

namespace Scripts::Testing
{
    // A start condition the test opens and closes.
    struct Gate
    {
        bool Open = true;
    };
    class GateCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit GateCondition(const Gate* gate) : m_Gate(gate) {}
        bool IsTrue() override { return m_Gate->Open; }
        std::string_view TypeName() const override { return "GateCondition"; }

    private:
        // Not owned and read without a null check, so the Gate must exist and outlive the
        // conditions.
        const Gate* m_Gate;
    };
    class GateDefinition final : public Scripts::Runtime::Conditions::ConditionDefinition
    {
    public:
        explicit GateDefinition(const Gate* gate) : m_Gate(gate) {}
        // Each call makes a new condition, but they share the one gate.
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            return std::make_shared<GateCondition>(m_Gate);
        }

    private:
        const Gate* m_Gate;
    };

    // A condition set of the one gate.
    inline Scripts::Runtime::Conditions::ConditionCollection Gated(const Gate* gate)
    {
        return Scripts::Runtime::Conditions::ConditionCollection(
            Scripts::Runtime::Rewards::ConditionType::And,
            {Scripts::Runtime::Conditions::ConditionEntry{std::make_shared<GateDefinition>(gate), true}});
    }
} // namespace Scripts::Testing
