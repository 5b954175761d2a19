/*
 * Stored definitions of conditions about adventures, competitions, campaigns and event maps. Some
 * carry no fields, as the type name alone says what to ask; the others hold an id, a flag or a
 * link to an asset, from which GetCondition makes the condition. Nothing is asked of the game by
 * the definitions: the made condition gets its services later, through SetContexts.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionDefinition.h"
#include "game/EventModes/MapGameModeDefinitions.h"

#include <cstdint>

namespace Scripts::Runtime::ConditionDefinitions
{
    // The map played now is an adventure map.
    class AdventureMapOpenedConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(AdventureMapOpenedConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
    };

    // A competition is active and the player may take part.
    class CompetitionsActiveConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsActiveConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
    };

    // Whether an adventure run is in progress is ShouldBeRunning.
    class AdventureInProgressConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(AdventureInProgressConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // The default asks for the opposite of a running adventure: a stored definition without
        // this key holds while no run is in progress.
        bool ShouldBeRunning = false;
    };

    // The adventures are unlocked.
    class AdventureUnlockedConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(AdventureUnlockedConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
    };

    // The campaign is unlocked and neither completed nor finished.
    class CampaignUnlockedConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(CampaignUnlockedConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // An id that matches no campaign makes the condition false; it is not reported as an
        // error.
        int32_t CampaignId = 0;
    };

    // An object of an event's map is used up: the map has been saved and the object is no longer
    // among its active ones.
    class MapModeObjectExhaustedConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(MapModeObjectExhaustedConditionDefinition, ConditionDefinition);
        // std::logic_error when the event names no known map.
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // Resolved when GetCondition is called, so an unset link can be stored and shows up only
        // then, as the exception.
        Engine::AssetLink<TimedEvents::GameModes::MapGameModeDefinition> m_Map;
        // With 5, a saved map whose active objects are 4 and 5 gives false, and one with only 4
        // gives true.
        int32_t m_ObjectId = 0;
    };
} // namespace Scripts::Runtime::ConditionDefinitions

// A record with no fields still gives the type its name, equal to the one used for its
// registration.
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

// The quoted key is what stored JSON uses for the flag, so it has to change together with the data
// that carries it.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::ConditionDefinitions::AdventureInProgressConditionDefinition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::AdventureInProgressConditionDefinition;
    return Record<T>("AdventureInProgressConditionDefinition").Field("ShouldBeRunning", &T::ShouldBeRunning);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::AdventureUnlockedConditionDefinition>()
{
    return Record<Scripts::Runtime::ConditionDefinitions::AdventureUnlockedConditionDefinition>(
        "AdventureUnlockedConditionDefinition");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::CampaignUnlockedConditionDefinition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::CampaignUnlockedConditionDefinition;
    return Record<T>("CampaignUnlockedConditionDefinition").Field("CampaignId", &T::CampaignId);
}

// The m_ prefixes are part of the stored keys, so they cannot be dropped from the strings without
// changing designer data as well.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::ConditionDefinitions::MapModeObjectExhaustedConditionDefinition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::MapModeObjectExhaustedConditionDefinition;
    return Record<T>("MapModeObjectExhaustedConditionDefinition")
        .Field("m_Map", &T::m_Map)
        .Field("m_ObjectId", &T::m_ObjectId);
}
