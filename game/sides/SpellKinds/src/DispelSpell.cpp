/*
 * Removes buffs from a target unit, choosing which by who owns the unit: harmful ones from the
 * caster's own units, positive ones from those of other players. Target listing and the dispel
 * itself share the same filter helpers, so a unit had something to remove when it was offered.
 */
#include "game/SpellKinds/DispelSpell.h"

#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Units/OverTimeBuffs.h"
#include "game/Units/UnitBuffsCollection.h"

#include <algorithm>

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using External_Assets::HexCombat::Scripts::Core::IUnitBuff;

    namespace
    {
        // Tests the runtime type, so classes derived from DamageOverTimeDebuff match too, whatever
        // IsPositive says.
        bool IsDamageOverTime(const IUnitBuff& buff)
        {
            return dynamic_cast<const Units::DamageOverTimeDebuff*>(&buff) != nullptr;
        }

        // The unit's buffs that match, copied so they can be removed while walked.
        template <typename Match> std::vector<std::shared_ptr<IUnitBuff>> BuffsWhere(const IUnit* unit, Match match)
        {
            // Holding shared pointers keeps the buffs alive after the unit lets go of them, so the
            // raw pointers given to RemoveBuff stay valid. Stays empty for a null unit or one
            // without a collection.
            std::vector<std::shared_ptr<IUnitBuff>> found;
            if (unit != nullptr && unit->BuffsCollection() != nullptr)
                for (const auto& buff : *unit->BuffsCollection())
                    if (buff != nullptr && match(*buff))
                        found.push_back(buff);
            return found;
        }

        bool IsBad(const IUnitBuff& buff)
        {
            return !buff.IsPositive();
        }
        bool IsGood(const IUnitBuff& buff)
        {
            return buff.IsPositive();
        }
    } // namespace

    // Uses the same filters as the own-unit branch of ApplyDispel; the two have to change
    // together.
    bool DispelSpell::IsSuitableTarget(const IUnit* unit) const
    {
        return m_DispelDotOnly ? !BuffsWhere(unit, IsDamageOverTime).empty() : !BuffsWhere(unit, IsBad).empty();
    }

    std::vector<SpellTarget> DispelSpell::GetAvailableTargets(BattleContext& context, int playerNumber)
    {
        std::vector<IUnit*> suitable;
        for (IUnit* unit : SpellUnits::UnitsOfSide(context, playerNumber, true))
            if (IsSuitableTarget(unit))
                suitable.push_back(unit);
        return SpellUnits::Targets(suitable, this);
    }

    // m_DispelDotOnly narrows the choice only for the caster's own units; a unit of another player
    // loses all its positive buffs either way.
    void DispelSpell::ApplyDispel(IUnit* unit, const ::Scripts::Cards::Spells::SpellCardStats&, int castingPlayer)
    {
        if (unit == nullptr)
            return;
        std::vector<std::shared_ptr<IUnitBuff>> removed;
        if (unit->PlayerNumber() != castingPlayer)
            removed = BuffsWhere(unit, IsGood);
        else
            removed = m_DispelDotOnly ? BuffsWhere(unit, IsDamageOverTime) : BuffsWhere(unit, IsBad);
        for (const auto& buff : removed)
            unit->RemoveBuff(buff.get());
    }

    Engine::Task<void> DispelSpell::ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken)
    {
        ApplyDispel(context.Target.Target, context.SpellStats, context.CastingPlayer);
        co_return;
    }
} // namespace Scripts::Runtime::Spells
