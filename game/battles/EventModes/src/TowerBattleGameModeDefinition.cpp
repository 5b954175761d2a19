/*
 * Links a tower event's definition to its battles, supplying the modifications made from the
 * mode's buffs and constraints and creating the game that runs a given setting.
 */
#include "game/EventModes/TowerBattleGameModeDefinition.h"

#include "game/EventModes/TowerBattleGameMode.h"
#include "game/Players/BattleEnvironmentModifications.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    const IBattleGameDefinition::ModificationList& TowerBattleGameModeDefinition::BattleModifications() const
    {
        // Rebuilt on every call into a member, so a reference kept from an earlier call shows the
        // new list.
        m_Modifications =
            External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications::CreateModifications(
                ModeSetup.UnitBuffs, ModeSetup.UnitConstrains);
        return m_Modifications;
    }

    std::unique_ptr<IEventGame> TowerBattleGameModeDefinition::GetSingleEventGame(
        const SingleTimedEventSetting& setting) const
    {
        return std::make_unique<TowerBattleGameMode>(setting);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
