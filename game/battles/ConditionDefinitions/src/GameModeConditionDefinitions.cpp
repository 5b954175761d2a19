/*
 * Makes the conditions for the game mode definitions. Most only pass their stored field, or
 * nothing, to the constructor; the event map one first has to follow its link to the event and
 * from there to the map's definition, and can fail on the way. A new condition is made on every
 * call.
 */
#include "game/ConditionDefinitions/GameModeConditionDefinitions.h"

#include "game/EventModes/EventEnvironment.h"
#include "game/GameConditions/GameModeConditions.h"
#include "game/GameConditions/MapConditions.h"
#include "game/Settings/MapDefinition.h"

#include <stdexcept>

namespace Scripts::Runtime::ConditionDefinitions
{
    using Commands::Conditions::AdventureInProgressCondition;
    using Commands::Conditions::AdventureMapOpenedCondition;
    using Commands::Conditions::AdventureUnlockedCondition;
    using Commands::Conditions::CampaignUnlocked;
    using Commands::Conditions::CompetitionsActiveCondition;
    using Commands::Conditions::MapObjectExhaustedCondition;

    std::shared_ptr<Korvel::Framework::Conditions::Condition> AdventureMapOpenedConditionDefinition::GetCondition()
        const
    {
        return std::make_shared<AdventureMapOpenedCondition>();
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> CompetitionsActiveConditionDefinition::GetCondition()
        const
    {
        return std::make_shared<CompetitionsActiveCondition>();
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> AdventureInProgressConditionDefinition::GetCondition()
        const
    {
        // The stored flag is the state the condition compares with, so false asks for no run in
        // progress.
        return std::make_shared<AdventureInProgressCondition>(ShouldBeRunning);
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> AdventureUnlockedConditionDefinition::GetCondition() const
    {
        return std::make_shared<AdventureUnlockedCondition>();
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> CampaignUnlockedConditionDefinition::GetCondition() const
    {
        return std::make_shared<CampaignUnlocked>(CampaignId);
    }

    std::shared_ptr<Korvel::Framework::Conditions::Condition> MapModeObjectExhaustedConditionDefinition::GetCondition()
        const
    {
        // Null when the link is empty; the check has to come before map is dereferenced below.
        const TimedEvents::GameModes::MapGameModeDefinition* map = m_Map.Get();
        if (map == nullptr)
            throw std::logic_error("MapModeObjectExhaustedConditionDefinition names no map event.");
        // The event refers to its map through a setting and not by number, so the map's definition
        // has to be looked up to get its Id.
        const Map::MapDefinition& eventMap =
            TimedEvents::GameModes::EventEnvironment::EventMap(map->m_MapModeSetting, map->Name());
        // The numeric Id is passed, the same one that saved map data carries as MapId.
        return std::make_shared<MapObjectExhaustedCondition>(eventMap.Id, m_ObjectId, true, false);
    }
} // namespace Scripts::Runtime::ConditionDefinitions
