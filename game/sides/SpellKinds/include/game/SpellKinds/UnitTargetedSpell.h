#pragma once

#include "game/SpellKinds/SpellVisuals.h"
#include "game/Spells/TargetedHeroSpell.h"

namespace Scripts::Runtime::Spells
{
    // The targeted cast on a battle unit: the unit's scene object and name, and the standard
    // visual (casting effect, then spell effect from the origin to the unit).
    class UnitTargetedSpell : public TargetedHeroSpell, public SpellVisuals
    {
    public:
        KORVEL_ABSTRACT_SETTING(UnitTargetedSpell, TargetedHeroSpell);

        Engine::Task<void> CastEffect(Engine::Transform* from, Engine::Transform* to,
                                      Engine::CancellationToken token) override;

    protected:
        Engine::Component* TargetObject(const SpellTarget& target) const override;
        std::string TargetName(const SpellTarget& target) const override;
    };
} // namespace Scripts::Runtime::Spells
