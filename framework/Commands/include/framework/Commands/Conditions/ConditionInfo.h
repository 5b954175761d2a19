#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Conditions
{
    // One node of a condition's status tree, for journals and debugging.
    struct ConditionInfo
    {
        // The condition's class name, e.g. "ANDCondition".
        std::string Name;
        // What IsTrue answered when the status was taken.
        bool Status = false;
        // The operands' nodes of a compound condition; absent for a leaf.
        std::optional<std::vector<ConditionInfo>> Childs;
    };
} // namespace Korvel::Framework::Conditions
