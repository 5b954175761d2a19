#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "game/Effects/SpellFX.h"
#include "game/Spells/SpellTarget.h"

#include <memory>
#include <vector>

namespace Engine
{
    class Transform;
}

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    class HeroSpell;
    class ISpell;

    // What the spell kinds read of the battle units.
    namespace SpellUnits
    {
        using External_Assets::HexCombat::Scripts::Core::BattleContext;
        using External_Assets::HexCombat::Scripts::Core::IUnit;

        // The unit defense's resistance to the spell in percent; 0 without a defense.
        float MagicResistance(IUnit* unit, const ISpell* spell);
        // The target with that resistance, targetable below 100.
        SpellTarget Target(IUnit* unit, const ISpell* spell);
        // One target per unit, in the given order.
        std::vector<SpellTarget> Targets(const std::vector<IUnit*>& units, const ISpell* spell);

        // The battle's units, in battle order; empty without a unit list.
        std::vector<IUnit*> BattleUnits(const BattleContext& battle);
        // The units of side `playerNumber` (own) or of every other side.
        std::vector<IUnit*> UnitsOfSide(const BattleContext& battle, int playerNumber, bool own);
        // The side whose turn it is; `fallback` while no side plays.
        int PlayingSide(const BattleContext& battle, int fallback);

        // The spell origin of the side whose turn it is; none while no side's set-up gives one.
        Engine::Transform* PlayingSideOrigin(const BattleContext& battle);
        // The unit is set and its scene object exists and is active.
        bool IsPresent(const IUnit* unit);
        // The transform of the unit's scene object; none when it has none.
        Engine::Transform* UnitTransform(const IUnit* unit);

        // The magic damage modifier: the target's magic damage resistances rewrite 1 in list
        // order, then a positive resistance scales it by (1 - resistance / 100).
        float MagicDamageModificator(const SpellTarget& target, bool preview);

        // The sprite behind the spell's icon (what the buffs it creates show).
        std::shared_ptr<Engine::Render::Sprite> IconOf(const HeroSpell& spell);

        // The battle's own stream for a cast's draws; none (the global stream) without a
        // battle or for one built without preparation.
        Korvel::Framework::Core::Randomization::IRandom* Stream(const BattleContext* battle);

        // The standard visual of a cast: the casting effect at `from`, then the spell effect from
        // `from` to `to`, with the setup run on the effect before it is triggered.
        Engine::Task<void> CastVisual(Effects::SpellFX& visuals, Engine::Transform* from, Engine::Transform* to,
                                      Engine::CancellationToken token, Effects::SpellFX::Setup setup = {});
    } // namespace SpellUnits
} // namespace Scripts::Runtime::Spells
