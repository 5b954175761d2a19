/*
 * Holds the stored form of three kinds of date rule, each a small data class whose fields are
 * filled from JSON. The Describe specialisations at the end list those fields by key, and
 * GetCondition passes the values on to the condition object that is evaluated. The definitions
 * themselves never look at the clock.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/DateTime.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "game/Conditions/ConditionDefinition.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::ConditionDefinitions
{
    // Today (the clock's local date) is that day of the week.
    class DayOfTheWeekConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(DayOfTheWeekConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // Stored as a number, where 5 is Friday.
        Engine::DayOfWeek Day = Engine::DayOfWeek::Sunday;
    };

    // Today lies within Tolerance days of one of the dates, years included; no dates, never.
    class MultipleSpecificDatesConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(MultipleSpecificDatesConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        std::vector<Korvel::Framework::Core::Serialization::SerializableDateTime> Dates;
        // Counted in days and inclusive: on 1 January, 29 December matches with 3 and not with 2.
        int32_t Tolerance = 3;
    };

    // Today lies within Tolerance days of the date: of its year with AlsoCheckYear, else of its
    // anniversary in any year.
    class SpecificDayConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(SpecificDayConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // Its year counts only with AlsoCheckYear. Without it, 29 February 2024 matches on 28
        // February 2027, as that year has no 29 February.
        Korvel::Framework::Core::Serialization::SerializableDateTime Date;
        int32_t Tolerance = 0;
        bool AlsoCheckYear = false;
    };
} // namespace Scripts::Runtime::ConditionDefinitions

// Sits at global scope because a specialisation must be declared in a namespace that encloses
// Engine::Reflect. Its deduced return type also needs the body to be visible to users, so it stays
// in the header.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::DayOfTheWeekConditionDefinition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::DayOfTheWeekConditionDefinition;
    return Record<T>("DayOfTheWeekConditionDefinition").Field("Day", &T::Day);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::ConditionDefinitions::MultipleSpecificDatesConditionDefinition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::MultipleSpecificDatesConditionDefinition;
    return Record<T>("MultipleSpecificDatesConditionDefinition")
        .Field("Dates", &T::Dates)
        .Field("Tolerance", &T::Tolerance);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::SpecificDayConditionDefinition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::SpecificDayConditionDefinition;
    return Record<T>("SpecificDayConditionDefinition")
        .Field("Date", &T::Date)
        .Field("Tolerance", &T::Tolerance)
        .Field("AlsoCheckYear", &T::AlsoCheckYear);
}
