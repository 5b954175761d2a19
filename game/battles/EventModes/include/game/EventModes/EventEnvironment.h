#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/ICombatModification.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/UnitConditions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
}
namespace Scripts::Runtime::Utils
{
    class VeyraRandom;
}
namespace Scripts::Runtime::Map
{
    class MapDefinition;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
    class MapScreen;
    struct MapScreenData;
} // namespace Scripts::Runtime::Screens
namespace Scripts::Runtime::TimedEvents::GameModes
{
    struct MapModeSetting;
}

namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment
{
    using BattleEnvironmentSetup = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;
    using UnitBuffs =
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>;
    using UnitConstrains = std::vector<std::shared_ptr<Units::UnitTemplateConstrain>>;

    // An event's own copy of the template. The buffs replace the template's (when there are any,
    // unless `buffsEvenWhenEmpty`); with constraints, one drawn from `random` (its first draw)
    // replaces the template's constraint.
    std::shared_ptr<BattleEnvironmentSetup> Create(const BattleEnvironmentSetup& environmentTemplate,
                                                   const UnitBuffs& buffs, const UnitConstrains& constraints,
                                                   Korvel::Framework::Core::Randomization::IRandom& random,
                                                   bool buffsEvenWhenEmpty);

    // The army's score as the environment's constraint lets it fight; 0 without an army.
    int64_t MeasureArmy(const Player::IPlayerArmy* army, const BattleEnvironmentSetup& environment);

    // The registered random service; without one, a VeyraRandom made into `own`.
    Korvel::Framework::Core::Randomization::IRandom* RegisteredOrOwnRandom(
        Korvel::Framework::Core::Randomization::IRandom* registered, std::unique_ptr<Utils::VeyraRandom>& own);

    using ModificationList =
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>>;

    // An event map's environment as modifiers: its buffs, then its constraint when it has one.
    ModificationList MapModifications(const BattleEnvironmentSetup& environment);

    // The battle environment an event map names, as the event's own copy; an empty one when the
    // map names none.
    Engine::Task<std::shared_ptr<BattleEnvironmentSetup>> LoadMapEnvironment(Map::MapDefinition& map,
                                                                             Engine::CancellationToken token);

    // The map an event is played on; std::logic_error when the setting names no known map.
    Map::MapDefinition& EventMap(const MapModeSetting& setting, const std::string& eventName);

    // Shows the map screen on top with the data and gives it once shown; std::logic_error
    // without a screen holder.
    Engine::Task<Screens::MapScreen*> ShowEventMap(const Screens::IScreenHolderLocator* locator,
                                                   Screens::MapScreenData data);
} // namespace Scripts::Runtime::TimedEvents::GameModes::EventEnvironment
