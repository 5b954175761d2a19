/*
 * Turns the stored date rules into conditions and leaves the definitions unchanged.
 */
#include "game/ConditionDefinitions/DateConditionDefinitions.h"

#include "game/GameConditions/DayOfTheWeekCondition.h"
#include "game/GameConditions/IsAnyOfSpecificDates.h"
#include "game/GameConditions/IsSpecificDate.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    std::shared_ptr<Korvel::Framework::Conditions::Condition> DayOfTheWeekConditionDefinition::GetCondition() const
    {
        return std::make_shared<Commands::Conditions::DayOfTheWeekCondition>(Day);
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> MultipleSpecificDatesConditionDefinition::GetCondition()
        const
    {
        // Converts each stored date to a plain DateTime in a new list; only that copy is moved
        // away, so Dates stays intact for the next call.
        std::vector<Engine::DateTime> dates(Dates.begin(), Dates.end());
        return std::make_shared<Commands::Conditions::IsAnyOfSpecificDates>(std::move(dates), Tolerance);
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> SpecificDayConditionDefinition::GetCondition() const
    {
        // The flag comes before the tolerance, unlike the field order. bool and int32_t convert
        // into each other, so a swap would still compile.
        return std::make_shared<Commands::Conditions::IsSpecificDate>(Date.DateTime(), AlsoCheckYear, Tolerance);
    }
} // namespace Scripts::Runtime::ConditionDefinitions
