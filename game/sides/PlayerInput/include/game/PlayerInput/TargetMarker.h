#pragma once

#include "game/Spells/SpellTarget.h"

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // A mark the spell aiming puts on a cell or a unit, able to undo itself.
    class TargetMarker
    {
    public:
        virtual ~TargetMarker() = default;
        virtual void Mark() = 0;
        virtual void Unmark() = 0;
    };

    // A unit the spell may hit: the expected result when the spell can preview it, and the
    // friendly mark for buffs and heals, the enemy mark for attacks and debuffs.
    class UnitTargetMaker final : public TargetMarker
    {
    public:
        UnitTargetMaker(::Scripts::Runtime::Spells::SpellTarget target,
                        const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell)
            : m_target(target), m_Spell(spell)
        {
        }

        void Mark() override;
        void Unmark() override;

    private:
        ::Scripts::Runtime::Spells::SpellTarget m_target;
        const ::Scripts::Runtime::Spells::DynamicHeroSpell* m_Spell;
    };

    enum class CellMarkType : int32_t
    {
        // A cell inside the spell's area.
        Area = 0,
        // The aimed cell.
        Center = 1,
    };

    // A cell of an area spell's previewed area.
    class CellTargetMarker final : public TargetMarker
    {
    public:
        CellTargetMarker(Grid::Cell* cell, CellMarkType type) : m_Cell(cell), m_type(type) {}

        void Mark() override;
        void Unmark() override;

    private:
        Grid::Cell* m_Cell;
        CellMarkType m_type;
    };

    // A cell an area spell may be aimed at.
    class CastableCellMarker final : public TargetMarker
    {
    public:
        explicit CastableCellMarker(Grid::Cell* cell) : m_Cell(cell) {}

        void Mark() override;
        void Unmark() override;

    private:
        Grid::Cell* m_Cell;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
