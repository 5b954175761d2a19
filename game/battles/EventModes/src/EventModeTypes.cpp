#include "game/EventModes/EventModeTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/EventModes/IntervalBattleGameModeDefinition.h"
#include "game/EventModes/MapGameModeDefinitions.h"
#include "game/EventModes/TowerBattleGameModeDefinition.h"
#include "game/Units/UnitTemplateConstrains.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    void RegisterEventModeTypes()
    {
        Engine::DataAssetTypes::Register<IntervalBattleGameModeDefinition>("IntervalBattleGameModeDefinition");
        Engine::DataAssetTypes::Register<TowerBattleGameModeDefinition>("TowerBattleGameModeDefinition");
        Engine::DataAssetTypes::Register<MapGameModeDefinition>("MapGameModeDefinition");
        Engine::DataAssetTypes::Register<RefreshingMapGameModeDefinition>("RefreshingMapGameModeDefinition");
        // The modes' constraints are written inside their files, each naming its class.
        Engine::Reflect::TypeRegistry::Register<Units::FractionUnitTemplateConstrain>("FractionUnitTemplateConstrain");
        Engine::Reflect::TypeRegistry::Register<Units::UnitTypeUnitTemplateConstrain>("UnitTypeUnitTemplateConstrain");
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
