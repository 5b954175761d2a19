#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Spells/SpellType.h"

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    class SpellContext;

    // A castable spell. The cast completes when its effects and presentation are done and
    // ends with the cancellation when the token is cancelled meanwhile.
    class ISpell
    {
    public:
        virtual ~ISpell() = default;
        // The spell card's id; two spells with one card are the same spell.
        virtual int32_t Id() const = 0;
        virtual Spells::SpellType SpellType() const = 0;
        virtual Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                             bool silent) = 0;
    };
} // namespace Scripts::Runtime::Spells
