/*
 * Answers questions about adventures, the open map and competitions, with one service behind each
 * condition. SetContexts keeps the address of the service found through the locator, and IsTrue
 * checks that address before reading through it. The decisions are mostly left to the services;
 * the map condition is the one that walks through several objects to reach its answer.
 */
#include "game/GameConditions/GameModeConditions.h"

#include "game/Adventure/IAdventureService.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Settings/MapDefinition.h"

namespace Scripts::Runtime::Commands::Conditions
{
    void AdventureInProgressCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        // Just the address is kept, so the service has to outlive the condition or be replaced by
        // another SetContexts call.
        m_Adventure = &RequiredService<Adventure::IAdventureService>(locator, TypeName());
    }

    bool AdventureInProgressCondition::IsTrue()
    {
        if (ContextUnset(m_Adventure, TypeName()))
            return false;
        // Comparing with m_ShouldBeRunning lets one condition ask for either state: set to false,
        // it answers true while no adventure runs. The guard above answers false for both
        // settings.
        return m_Adventure->IsAdventureInProgress() == m_ShouldBeRunning;
    }

    void AdventureUnlockedCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_Adventure = &RequiredService<Adventure::IAdventureService>(locator, TypeName());
    }

    bool AdventureUnlockedCondition::IsTrue()
    {
        if (ContextUnset(m_Adventure, TypeName()))
            return false;
        return m_Adventure->IsUnlocked();
    }

    void AdventureMapOpenedCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapService = &RequiredService<Map::IMapService>(locator, TypeName());
    }

    bool AdventureMapOpenedCondition::IsTrue()
    {
        if (ContextUnset(m_MapService, TypeName()))
            return false;
        const Map::MapInstance* current = m_MapService->CurrentMap();
        // The order of the checks matters, since either pointer may be null. No current map, or a
        // map without a definition, counts as not being on an adventure map.
        return current != nullptr && current->Definition() != nullptr &&
               current->Definition()->MapType == Map::MapType::Adventure;
    }

    void CompetitionsActiveCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_Competitions = &RequiredService<Competitions::ICompetitionsService>(locator, TypeName());
    }

    bool CompetitionsActiveCondition::IsTrue()
    {
        if (ContextUnset(m_Competitions, TypeName()))
            return false;
        return m_Competitions->IsCompetitionActiveAndAllowed();
    }
} // namespace Scripts::Runtime::Commands::Conditions
