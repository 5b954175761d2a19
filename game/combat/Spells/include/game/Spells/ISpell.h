#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Spells/SpellType.h"

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    class HeroSpell;
    class SpellContext;

    // A castable spell. A cast that meets a cancellation before or after its visual ends
    // quietly with nothing applied; what it applied already stays.
    class ISpell
    {
    public:
        virtual ~ISpell() = default;
        // The spell card's id; two spells with one card are the same spell.
        virtual int32_t Id() const = 0;
        // The spell's definition asset; none for a spell that has none.
        virtual const HeroSpell* Definition() const = 0;
        virtual Spells::SpellType SpellType() const = 0;
        virtual Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                             bool silent) = 0;
    };
} // namespace Scripts::Runtime::Spells
