/*
 * Creates the game objects for the two kinds of map event and fits a map's objects to the player's
 * strength. The measured army score selects a range, whose settings are cloned and whose battles
 * are then scaled to that score.
 */
#include "game/EventModes/MapGameModeDefinitions.h"

#include "game/EventModes/EventEnvironment.h"
#include "game/EventModes/MapGameMode.h"
#include "game/EventModes/RefreshingMapGameMode.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    std::shared_ptr<Map::Interactables::MapInteractablesSettings> MapInteractablesRangedSettings::GetSettings(
        float setupScore) const
    {
        const MapInteractablesRangeSettings& chosen = ChooseRange(setupScore);
        // A range without settings yields null, which callers have to expect.
        if (chosen.Settings == nullptr)
            return nullptr;
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> copy = chosen.Settings->Clone();
        // Adds the score's distance from the range start to the authored power, then scales the
        // sum. With score 120, range start 100, power 10 and modifier 1.5, the result is (120 -
        // 100 + 10) * 1.5 = 45.
        for (Map::Interactables::BattleInteractableSettings& battle : copy->Battles)
            battle.Power = (setupScore - chosen.Range.x + battle.Power) * BattlePowerModifier;
        return copy;
    }

    const IBattleGameDefinition::ModificationList& MapGameModeDefinition::BattleModifications() const
    {
        m_Modifications = EventEnvironment::MapModifications(BattleEnvironmentSetup);
        return m_Modifications;
    }

    std::unique_ptr<IEventGame> MapGameModeDefinition::GetSingleEventGame(const SingleTimedEventSetting& setting) const
    {
        return std::make_unique<MapGameMode>(setting);
    }

    std::unique_ptr<IEventGame> RefreshingMapGameModeDefinition::GetSingleEventGame(
        const SingleTimedEventSetting& setting) const
    {
        return std::make_unique<RefreshingMapGameMode>(setting);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
