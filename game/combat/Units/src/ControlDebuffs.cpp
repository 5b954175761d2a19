/*
 * Holds a unit back by switching off its attack and movement components. Apply switches off what
 * the debuff forbids; Undo hands over to ReleaseAttack and ReleaseMovement, which look through the
 * unit's remaining buffs before switching anything back on. The debuff being undone must have left
 * the collection by then, or it counts as a remaining hold.
 */
#include "game/Units/ControlDebuffs.h"

#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitMovement.h"
#include "game/Units/UnitBuffsCollection.h"

namespace Scripts::Runtime::Units
{
    namespace
    {
        void SetAttackEnabled(IUnit* unit, bool enabled)
        {
            if (auto* attack = unit->Attack())
                attack->SetEnabled(enabled);
        }

        void SetMovementEnabled(IUnit* unit, bool enabled)
        {
            if (auto* movement = unit->Movement())
                movement->SetEnabled(enabled);
        }

        // The attack comes back only when no stun (blind included) and no cage is left.
        void ReleaseAttack(IUnit* unit)
        {
            const auto* buffs = unit->BuffsCollection();
            if (buffs == nullptr || (!buffs->ContainsBuff<StunDebuff>() && !buffs->ContainsBuff<IceCageDebuff>()))
                SetAttackEnabled(unit, true);
        }

        // The movement comes back only when nothing that holds the unit in place is left.
        void ReleaseMovement(IUnit* unit)
        {
            // Entanglement is checked here and not in ReleaseAttack, because it leaves the attack
            // on. A unit both stunned and entangled gets its attack back when the stun ends, but
            // stays in place until the entanglement ends too.
            const auto* buffs = unit->BuffsCollection();
            if (buffs == nullptr || (!buffs->ContainsBuff<StunDebuff>() && !buffs->ContainsBuff<EntanglementDebuff>() &&
                                     !buffs->ContainsBuff<IceCageDebuff>()))
                SetMovementEnabled(unit, true);
        }
    } // namespace

    void StunDebuff::Apply(IUnit* unit)
    {
        SetAttackEnabled(unit, false);
        SetMovementEnabled(unit, false);
    }

    void StunDebuff::Undo(IUnit* unit)
    {
        ReleaseAttack(unit);
        ReleaseMovement(unit);
    }

    void BlindDebuff::OnUnitDefending(IUnit* defender, IUnit*, AttackResultPtr damage)
    {
        // The negated comparison also treats NaN as no damage. A hit that deals nothing leaves the
        // blindness on.
        if (damage == nullptr || !(damage->Damage > 0.0f))
            return;
        if (auto* buffs = defender->BuffsCollection())
            buffs->RemoveBuff(this);
    }

    void EntanglementDebuff::Apply(IUnit* unit)
    {
        SetMovementEnabled(unit, false);
    }

    void EntanglementDebuff::Undo(IUnit* unit)
    {
        ReleaseMovement(unit);
    }

    void IceCageDebuff::Apply(IUnit* unit)
    {
        SetAttackEnabled(unit, false);
        SetMovementEnabled(unit, false);
    }

    void IceCageDebuff::Undo(IUnit* unit)
    {
        ReleaseAttack(unit);
        ReleaseMovement(unit);
    }
} // namespace Scripts::Runtime::Units
