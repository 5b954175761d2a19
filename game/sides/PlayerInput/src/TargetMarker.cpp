/*
 * Shows on units and grid cells what a spell may be aimed at or would hit, and takes those marks
 * off again. Each marker pairs a Mark with an Unmark on the same unit or cell, and both do nothing
 * when that pointer is null.
 */
#include "game/PlayerInput/TargetMarker.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/ICanPreview.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    namespace Spells = ::Scripts::Runtime::Spells;

    namespace
    {
        // A spell type outside the four listed gets None, the value that Unmark also uses for "no
        // mark".
        TargetType MarkFor(const Spells::ISpell& spell)
        {
            switch (spell.SpellType())
            {
            case Spells::SpellType::Buff:
            case Spells::SpellType::Heal:
                return TargetType::Friendly;
            case Spells::SpellType::Attack:
            case Spells::SpellType::Debuff:
                return TargetType::Enemy;
            }
            return TargetType::None;
        }
    } // namespace

    void UnitTargetMaker::Mark()
    {
        IUnit* unit = m_target.Target;
        if (unit == nullptr || m_Spell == nullptr || m_Spell->Spell == nullptr)
            return;
        // Only a spell that implements ICanPreview shows its result on the unit; for the others
        // the cast yields null and just the target type is set.
        if (auto* preview = dynamic_cast<Spells::ICanPreview*>(m_Spell->Spell.get()))
            unit->TargetUnit(preview->CalculatePreview(m_target, m_Spell->Stats()));
        unit->SetAsPossibleTarget(MarkFor(*m_Spell->Spell));
    }

    void UnitTargetMaker::Unmark()
    {
        if (IUnit* unit = m_target.Target)
        {
            // Called even when Mark showed no preview, so Unmark does not have to look at the
            // spell.
            unit->UnTargetUnit();
            unit->SetAsPossibleTarget(TargetType::None);
        }
    }

    void CellTargetMarker::Mark()
    {
        if (m_Cell == nullptr)
            return;
        if (m_type == CellMarkType::Center)
            m_Cell->MarkAsTarget();
        else
            m_Cell->MarkAsTargetArea();
    }

    void CellTargetMarker::Unmark()
    {
        if (m_Cell != nullptr)
            m_Cell->UnMark();
    }

    void CastableCellMarker::Mark()
    {
        if (m_Cell != nullptr)
            m_Cell->MarkAsPath();
    }

    void CastableCellMarker::Unmark()
    {
        if (m_Cell != nullptr)
            m_Cell->UnMark();
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
