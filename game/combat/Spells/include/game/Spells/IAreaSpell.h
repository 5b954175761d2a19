/*
 * Extends the spell interface with two queries for a cast at a cell: the cells covered and the
 * targets among them. ISpell is a virtual base, so a class that also derives from HeroSpell still
 * holds one ISpell.
 */
#pragma once

#include "game/Spells/ISpell.h"
#include "game/Spells/SpellCardStats.h"
#include "game/Spells/SpellTarget.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    // Declarations suffice while the signatures use these types only by reference or pointer.
    class BattleContext;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    // A spell aimed at a cell: it hits what stands in the area around it.
    class IAreaSpell : public virtual ISpell
    {
    public:
        // The plain pointers returned do not keep the cells alive.
        virtual std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*> GetAreaOfEffect(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context,
            External_Assets::HexCombat::Scripts::Core::Grid::Cell* targetCell, int playerNumber,
            const ::Scripts::Cards::Spells::SpellCardStats& stats) = 0;

        virtual std::vector<SpellTarget> GetTargetsInArea(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context,
            External_Assets::HexCombat::Scripts::Core::Grid::Cell* targetCell, int playerNumber,
            const ::Scripts::Cards::Spells::SpellCardStats& stats) = 0;
    };
} // namespace Scripts::Runtime::Spells
