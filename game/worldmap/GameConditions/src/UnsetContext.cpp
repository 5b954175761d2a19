/*
 * Tells a condition whether its context is still null, logging a warning that names the condition
 * if so; callers then answer false instead of reading through the pointer.
 */
#include "game/GameConditions/UnsetContext.h"

#include "framework/Commands/Conditions/Condition.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Commands::Conditions
{
    bool ContextUnset(const void* context, std::string_view condition)
    {
        if (context != nullptr)
            return false;
        // Logged on every such call, so repeated asking repeats the warning.
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<Korvel::Framework::Conditions::Condition>().Warning(
            "{} was asked before its contexts were set; it answers false.", condition);
        return true;
    }
} // namespace Scripts::Runtime::Commands::Conditions
