#pragma once

#include "game/Spells/ITargetedSpell.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
}

namespace Scripts::Runtime::Spells
{
    // A targeted spell that adds one buff.
    class BuffSpell : public ITargetedSpell
    {
    public:
        std::shared_ptr<Units::UnitBuffTemplate> Buff;
    };

    // One of the buffs a multiple-buff spell adds.
    struct BuffSetup
    {
        std::shared_ptr<Units::UnitBuffTemplate> Buff;
    };

    // A buff spell that adds several buffs; its own single buff is not used.
    class MultipleBuffSpell : public BuffSpell
    {
    public:
        std::vector<BuffSetup> Buffs;
    };
} // namespace Scripts::Runtime::Spells
