/*
 * Finds the battle progress service once, then reads the highest arena from it at every ask, so
 * progress made after SetContexts counts.
 */
#include "game/Conditions/IsInArenaRange.h"

#include "framework/Commands/RequiredService.h"
#include "game/Arena/IBattleProgressService.h"

namespace Scripts::Runtime::Conditions
{
    void IsInArenaRangeCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        // Throws a logic error naming this condition and the service when the locator lacks it.
        m_BattleProgress =
            &Korvel::Framework::Commands::RequiredService<Arena::IBattleProgressService>(locator, TypeName());
    }

    bool IsInArenaRangeCondition::IsTrue()
    {
        const int32_t arena = m_BattleProgress->MaxArenaReached();
        // A range with x above y holds for no arena.
        return m_Arena.x <= arena && arena <= m_Arena.y;
    }
} // namespace Scripts::Runtime::Conditions
