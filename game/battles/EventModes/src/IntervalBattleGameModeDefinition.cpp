/*
 * Supplies an interval battle event with the unit modifications built from its mode setup and with
 * a new game object for each request.
 */
#include "game/EventModes/IntervalBattleGameModeDefinition.h"

#include "game/EventModes/IntervalBattleGameMode.h"
#include "game/Players/BattleEnvironmentModifications.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    const IBattleGameDefinition::ModificationList& IntervalBattleGameModeDefinition::BattleModifications() const
    {
        // The list is rebuilt on every call and kept in a member because callers receive a
        // reference to it.
        m_Modifications =
            External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications::CreateModifications(
                ModeSetup.UnitBuffs, ModeSetup.UnitConstrains);
        return m_Modifications;
    }

    std::unique_ptr<IEventGame> IntervalBattleGameModeDefinition::GetSingleEventGame(
        const SingleTimedEventSetting& setting) const
    {
        return std::make_unique<IntervalBattleGameMode>(setting);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
