#pragma once

#include "game/Effects/SpellFX.h"

namespace Scripts::Runtime::Spells
{
    // The visuals a spell kind carries. The spell model sits below the effect objects, so the
    // kinds hold them; a compound spell finds the visuals of the spell it wraps through this.
    class SpellVisuals
    {
    public:
        virtual ~SpellVisuals() = default;

        // Designer field: the casting effect and the spell effect.
        Effects::SpellFX SpellEffect;
    };
} // namespace Scripts::Runtime::Spells
