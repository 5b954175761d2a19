#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Commands/Conditions/Condition.h"

#include <memory>

namespace Scripts::Runtime::Conditions
{
    // A designer's description of one condition. Each call makes a new, independent condition
    // from the definition's fields; the definition itself never changes.
    class ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(ConditionDefinition);

        virtual ~ConditionDefinition() = default;
        virtual std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const = 0;
    };
} // namespace Scripts::Runtime::Conditions
