#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsID.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/TimedEvents/GameModes/RangeBasedSettings.h"

#include <memory>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    using MapInteractablesRangeSettings =
        RangeBasedSettings<std::shared_ptr<Map::Interactables::MapInteractablesSettings>>;

    // An event map's object records by the player's army power.
    struct MapInteractablesRangedSettings
        : RangedBaseSettingsCollection<std::shared_ptr<Map::Interactables::MapInteractablesSettings>,
                                       MapInteractablesRangeSettings>
    {
        float BattlePowerModifier = 1;

        // A new deep copy of the chosen records whose battles' power is (score - the tier's lower
        // bound + power) x BattlePowerModifier; null for a tier without records.
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> GetSettings(float setupScore) const;
    };

    // One event map with its object tiers. SettingsTemplate is the designers' starting point and
    // is not read by the game.
    struct MapModeSetting
    {
        Korvel::Framework::Settings::StructSettingsID<Map::MapDefinition> EvenMap;
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> SettingsTemplate;
        MapInteractablesRangedSettings PowerRangeDefinitions;

        std::shared_ptr<Map::Interactables::MapInteractablesSettings> GetPowerDefinition(float playerArmyPower) const
        {
            return PowerRangeDefinitions.GetSettings(playerArmyPower);
        }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::MapInteractablesRangedSettings>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::MapInteractablesRangedSettings;
    return Record<T>("MapInteractablesRangedSettings")
        .Base<Scripts::Runtime::TimedEvents::GameModes::RangedBaseSettingsCollection<
            std::shared_ptr<Scripts::Runtime::Map::Interactables::MapInteractablesSettings>,
            Scripts::Runtime::TimedEvents::GameModes::MapInteractablesRangeSettings>>()
        .Field("BattlePowerModifier", &T::BattlePowerModifier);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::MapModeSetting>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::MapModeSetting;
    return Record<T>("MapModeSetting")
        .Field("EvenMap", &T::EvenMap)
        .Field("SettingsTemplate", &T::SettingsTemplate)
        .Field("PowerRangeDefinitions", &T::PowerRangeDefinitions);
}
