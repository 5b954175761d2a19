#pragma once

#include "framework/Commands/CommandLocator.h"
#include "framework/Commands/Conditions/ConditionInfo.h"

#include <string_view>
#include <vector>

namespace Korvel::Framework::Conditions
{
    // A predicate that gates a command. It takes its services once, in SetContexts, and reads live
    // state whenever IsTrue is asked. Conditions catch nothing: what Prepare, IsTrue or
    // SetContexts throws goes to whoever asked.
    class Condition
    {
    public:
        virtual ~Condition() = default;

        virtual void SetContexts(const Commands::CommandLocator& locator);
        virtual bool IsTrue() = 0;
        // Once per planning pass, before the condition is read.
        virtual void Prepare();
        // Appends this condition's node (a leaf: its name and IsTrue).
        virtual void GetStatus(std::vector<ConditionInfo>& status);

        // The class name, stated by each condition class, for status trees and journals.
        virtual std::string_view TypeName() const = 0;
    };
} // namespace Korvel::Framework::Conditions
