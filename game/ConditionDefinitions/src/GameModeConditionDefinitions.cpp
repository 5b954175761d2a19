/*
 * Builds the runtime condition for each game mode definition, keeping the concrete condition
 * classes out of the header.
 */
#include "game/ConditionDefinitions/GameModeConditionDefinitions.h"

#include "game/Commands/Conditions/GameModeConditions.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    using Commands::Conditions::AdventureMapOpenedCondition;
    using Commands::Conditions::CompetitionsActiveCondition;

    std::shared_ptr<Korvel::Framework::Conditions::Condition> AdventureMapOpenedConditionDefinition::GetCondition()
        const
    {
        // Every call makes a new object, so two users of one definition never share a condition.
        return std::make_shared<AdventureMapOpenedCondition>();
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> CompetitionsActiveConditionDefinition::GetCondition()
        const
    {
        // Takes no arguments because the definition has no settings to pass on.
        return std::make_shared<CompetitionsActiveCondition>();
    }
} // namespace Scripts::Runtime::ConditionDefinitions
