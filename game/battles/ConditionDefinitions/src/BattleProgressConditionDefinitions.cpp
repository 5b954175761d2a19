/*
 * Makes the condition that checks an arena requirement from the stored number.
 */
#include "game/ConditionDefinitions/BattleProgressConditionDefinitions.h"

#include "game/GameConditions/BattleProgressConditions.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    std::shared_ptr<Korvel::Framework::Conditions::Condition> ArenaReachedCondition::GetCondition() const
    {
        // GREAT_EQUALS is fixed here and is not a stored field, so designers choose the arena but
        // not the comparison.
        return std::make_shared<Commands::Conditions::ArenaReached>(
            Korvel::Framework::Conditions::ConditionCompare::GREAT_EQUALS, Arena);
    }
} // namespace Scripts::Runtime::ConditionDefinitions
