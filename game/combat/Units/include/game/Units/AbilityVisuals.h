#pragma once

#include "game/Units/CombatTypes.h"
#include "game/Units/UnitStats.h"

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Effects
{
    class CombatEffectPrefabService;
    class UnitEffectPrefab;
} // namespace Scripts::Runtime::Effects

// The visuals every ability effect, attack or defense side, plays on units.
namespace Scripts::Runtime::Units::AbilityVisuals
{
    // A pooled copy of the ability's own trigger visual when it has one, else of the service's
    // visual for the unit's template, under the unit's graphic root and showing the icon; none
    // without either (or without a pool).
    Effects::UnitEffectPrefab* TakeTriggerVisual(const UnitAbilityStats& stats,
                                                 Effects::CombatEffectPrefabService* service, IUnit* unit,
                                                 const std::shared_ptr<Engine::Render::Sprite>& icon);
    // The ability's on-hit visual on the unit it affected, with the icon, waited for; nothing
    // without one or once cancelled.
    Engine::Task<void> PlayOnHitVisual(UnitAbilityStats stats, std::shared_ptr<Engine::Render::Sprite> icon,
                                       IUnit* target, Engine::CancellationToken ct);
} // namespace Scripts::Runtime::Units::AbilityVisuals
