/*
 * Registers the event modes' definition classes as data assets, then the combat modifier types
 * their constraints use.
 */
#include "game/EventModes/EventModeTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/EventModes/IntervalBattleGameModeDefinition.h"
#include "game/EventModes/MapGameModeDefinitions.h"
#include "game/EventModes/TowerBattleGameModeDefinition.h"
#include "game/Players/CombatModifierTypes.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    void RegisterEventModeTypes()
    {
        // The names are plain strings, separate from the template arguments, so renaming a class
        // leaves its registered name as it was. A new kind of mode definition needs its own line
        // here.
        Engine::DataAssetTypes::Register<IntervalBattleGameModeDefinition>("IntervalBattleGameModeDefinition");
        Engine::DataAssetTypes::Register<TowerBattleGameModeDefinition>("TowerBattleGameModeDefinition");
        Engine::DataAssetTypes::Register<MapGameModeDefinition>("MapGameModeDefinition");
        Engine::DataAssetTypes::Register<RefreshingMapGameModeDefinition>("RefreshingMapGameModeDefinition");
        // The modes' constraints are written inside their files, each naming its class.
        External_Assets::HexCombat::Scripts::Core::RegisterCombatModifierTypes();
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
