/*
 * Declares data-side definitions that each produce a runtime condition through GetCondition, one
 * for adventure maps and one for competitions. The definitions hold no settings; a reflection
 * record gives each one its name.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionDefinition.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    // The map played now is an adventure map.
    class AdventureMapOpenedConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(AdventureMapOpenedConditionDefinition, ConditionDefinition);
        // The result is the general condition type, so callers need not know the concrete class,
        // which only the source file includes.
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
    };

    // A competition is active and the player may take part.
    class CompetitionsActiveConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsActiveConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
    };
} // namespace Scripts::Runtime::ConditionDefinitions

// An explicit specialization must stand in a namespace that encloses the template, so it follows
// the closed namespace. No Field calls are chained because the class has no data to describe.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::ConditionDefinitions::AdventureMapOpenedConditionDefinition>()
{
    return Record<Scripts::Runtime::ConditionDefinitions::AdventureMapOpenedConditionDefinition>(
        "AdventureMapOpenedConditionDefinition");
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::ConditionDefinitions::CompetitionsActiveConditionDefinition>()
{
    return Record<Scripts::Runtime::ConditionDefinitions::CompetitionsActiveConditionDefinition>(
        "CompetitionsActiveConditionDefinition");
}
