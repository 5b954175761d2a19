/*
 * Answers questions about arena progress and battles won from the battle progress service.
 * SetContexts looks the service up and keeps its address, and IsTrue then reads the current value
 * through it on each call, so nothing is cached here. SetContexts has to run first; until it has,
 * IsTrue answers false.
 */
#include "game/GameConditions/BattleProgressConditions.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/GameConditions/ConditionsExtensions.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

#include <algorithm>

namespace Scripts::Runtime::Commands::Conditions
{
    void ArenaReached::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_BattleProgress = &RequiredService<Arena::IBattleProgressService>(locator, TypeName());
    }

    bool ArenaReached::IsTrue()
    {
        if (ContextUnset(m_BattleProgress, TypeName()))
            return false;
        // The arena reached goes in before the configured one; the order matters to one-sided
        // comparisons such as GREAT.
        return Compare(m_Compare, m_BattleProgress->MaxArenaReached(), m_Arena);
    }

    void BattlesWonCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_BattleProgres = &RequiredService<Arena::IBattleProgressService>(locator, TypeName());
    }

    bool BattlesWonCondition::IsTrue()
    {
        if (ContextUnset(m_BattleProgres, TypeName()))
            return false;
        const int32_t won = m_BattleProgres->Progress().BattlesWon;
        // The win count must equal one of the listed values: with {3, 5}, 3 wins answers true and
        // 4 answers false. An empty list answers false.
        return std::find(m_Count.begin(), m_Count.end(), won) != m_Count.end();
    }

    void MinimalBattlesWonCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_BattleProgres = &RequiredService<Arena::IBattleProgressService>(locator, TypeName());
    }

    bool MinimalBattlesWonCondition::IsTrue()
    {
        if (ContextUnset(m_BattleProgres, TypeName()))
            return false;
        return m_BattleProgres->Progress().BattlesWon >= m_Count;
    }
} // namespace Scripts::Runtime::Commands::Conditions
