#pragma once

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
    namespace Grid
    {
        class Cell;
    }

    // What a side's cast was aimed at: a unit (with the resistance it was cast against), a
    // cell, or nothing for a spell without a target.
    struct CastAim
    {
        IUnit* Unit = nullptr;
        float Resistance = 0.0f;
        Grid::Cell* Cell = nullptr;
    };

    // Told by whoever casts for a side, right before the side reports the cast (its
    // SpellCast): the battle's event names the spell only, and a record of the battle needs
    // the aim to cast it again. Does nothing unless the battle is being recorded.
    void TellCastAim(const BattleContext& battle, const CastAim& aim);
} // namespace External_Assets::HexCombat::Scripts::Core
