/*
 * Supplies what a spell aimed at one unit needs around its cast. The effect is played through
 * SpellUnits with the spell's own SpellEffect, and the target's object and name fall back to null
 * and an empty string when no unit is set.
 */
#include "game/SpellKinds/UnitTargetedSpell.h"

#include "game/Combat/IUnit.h"
#include "game/SpellKinds/SpellUnits.h"

namespace Scripts::Runtime::Spells
{
    Engine::Task<void> UnitTargetedSpell::CastEffect(Engine::Transform* from, Engine::Transform* to,
                                                     Engine::CancellationToken token)
    {
        return SpellUnits::CastVisual(SpellEffect, from, to, std::move(token));
    }

    Engine::Component* UnitTargetedSpell::TargetObject(const SpellTarget& target) const
    {
        return target.Target != nullptr ? target.Target->MonoObject() : nullptr;
    }

    std::string UnitTargetedSpell::TargetName(const SpellTarget& target) const
    {
        return target.Target != nullptr ? target.Target->Name() : std::string();
    }
} // namespace Scripts::Runtime::Spells
