#pragma once

#include "game/Spells/ISpell.h"
#include "game/Spells/SpellTarget.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace Scripts::Runtime::Spells
{
    // A spell aimed at one unit. The spell decides which side's units it may be aimed at when
    // side `playerNumber` casts it, lists them in battle order and fills in each one's
    // resistance and whether it can be targeted.
    class ITargetedSpell : public virtual ISpell
    {
    public:
        virtual std::vector<SpellTarget> GetAvailableTargets(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context, int playerNumber) = 0;
    };
} // namespace Scripts::Runtime::Spells
