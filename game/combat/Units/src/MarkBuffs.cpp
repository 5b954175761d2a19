/*
 * Handles marks that work through a unit's buff list or its defense. The maximum and minimum
 * damage marks cancel each other when the second is applied, and spell immunity adds a resistance
 * entry to the defense until it is undone.
 */
#include "game/Units/MarkBuffs.h"

#include "game/Units/IUnitDefense.h"
#include "game/Units/UnitBuffsCollection.h"

#include <algorithm>

namespace Scripts::Runtime::Units
{
    namespace
    {
        // Resists every spell completely.
        class AllSpellsResistance final : public ISpellResistance
        {
        public:
            explicit AllSpellsResistance(float value) : m_Value(value) {}
            float GetResistance(const Spells::ISpell*) const override { return m_Value; }

        private:
            float m_Value;
        };

        // When the counterpart is on the unit, both leave the list and the counterpart is
        // undone.
        template <typename TCounterpart> void CancelAgainst(IUnit* unit, IUnitBuff* self)
        {
            auto* buffs = unit->BuffsCollection();
            if (buffs == nullptr)
                return;
            auto* counterpart = buffs->GetBuff<TCounterpart>();
            if (counterpart == nullptr)
                return;
            // Undone while the list still holds it, so the pointer is valid for the call. The mark
            // being applied goes last, and the unit ends with neither.
            counterpart->Undo(unit);
            buffs->Remove(counterpart);
            buffs->Remove(self);
        }
    } // namespace

    void MaximumDamageBuff::Apply(IUnit* unit)
    {
        CancelAgainst<MinimumDamageDebuff>(unit, this);
    }

    void MinimumDamageDebuff::Apply(IUnit* unit)
    {
        CancelAgainst<MaximumDamageBuff>(unit, this);
    }

    void SpellImmunityBuff::Apply(IUnit* unit)
    {
        // Kept so that Undo can find this very entry. A second Apply would replace the pointer, so
        // each Apply needs its Undo first.
        m_SpellResistanceDefenseEffect = std::make_shared<AllSpellsResistance>(100.0f);
        // The cast gives null for a unit without a defense or with one that has no effect lists;
        // the immunity then adds nothing.
        if (auto* defense = dynamic_cast<IHaveDefenseEffects*>(unit->Defense()))
            defense->SpellResistance().push_back(m_SpellResistanceDefenseEffect);
    }

    void SpellImmunityBuff::Undo(IUnit* unit)
    {
        auto* defense = dynamic_cast<IHaveDefenseEffects*>(unit->Defense());
        if (defense == nullptr || m_SpellResistanceDefenseEffect == nullptr)
            return;
        auto& list = defense->SpellResistance();
        // Compared by pointer, so resistances from other sources stay in the list.
        auto found = std::find(list.begin(), list.end(), m_SpellResistanceDefenseEffect);
        if (found != list.end())
            list.erase(found);
    }
} // namespace Scripts::Runtime::Units
