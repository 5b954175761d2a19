#pragma once

#include "game/Spells/HeroSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

#include <string>

namespace Engine
{
    class Component;
}

namespace Scripts::Runtime::Spells
{
    // The cast shared by the spells aimed at one unit: it checks the context and the target,
    // plays the visual unless silent, and applies the kind's effect unless the cast was cancelled
    // before or after the visual. The spell model sits below the battle units, so a kind names
    // the unit's scene component and name for it.
    class TargetedHeroSpell : public HeroSpell, public virtual ITargetedSpell
    {
    public:
        KORVEL_ABSTRACT_SETTING(TargetedHeroSpell, HeroSpell);

        Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                     bool silent) override;

        // The context as a targeted one; none, with the context error logged, for any other.
        static const TargetedSpellContext* AsTargeted(const SpellContext& context);

    protected:
        // False, with the null-target error logged, when the target's scene object is missing
        // or inactive.
        bool TargetPresent(const TargetedSpellContext& context) const;
        // The targeted context when the cast goes on: the context is targeted, the target is
        // present and the cast was not cancelled; none otherwise (the errors logged).
        const TargetedSpellContext* StartCast(const SpellContext& context,
                                              const Engine::CancellationToken& token) const;
        // The target unit's scene component; none when the unit has none.
        virtual Engine::Component* TargetObject(const SpellTarget& target) const = 0;
        // The target unit's name for the log.
        virtual std::string TargetName(const SpellTarget& target) const = 0;
        // The visual of the cast: the spell's visual from the origin to the target.
        virtual Engine::Task<void> CastTargetEffect(const TargetedSpellContext& context,
                                                    Engine::CancellationToken token);
        // The kind's effect on the target.
        virtual Engine::Task<void> ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken token) = 0;
    };
} // namespace Scripts::Runtime::Spells
