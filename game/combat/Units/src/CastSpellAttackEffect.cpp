/*
 * Casts a hero spell as a side effect of a unit's strike. Setup stores a private copy of the spell
 * with its stats and switches. AfterAttackHit then rolls the chance, works out resistance and
 * stack scaling, and casts at the struck unit or at the striker. Until Setup has supplied a spell,
 * a hit casts nothing.
 */
#include "game/Units/CastSpellAttackEffect.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/IUnitDefense.h"
#include "game/Units/StrikeShapingAttackEffects.h"

#include "game/Spells/HeroSpell.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

namespace Scripts::Runtime::Units
{
    // The ability gives its chance in percent; 25 is kept as 0.25.
    CastSpellAttackEffect::CastSpellAttackEffect(const UnitAbilityStats& abilityValues,
                                                 std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : UnitAbilityAttackEffectBase(abilityValues, std::move(abilityPrefabs)), m_Chance(abilityValues.Chance / 100.0f)
    {
    }

    void CastSpellAttackEffect::Setup(const std::shared_ptr<Spells::HeroSpell>& spell,
                                      Scripts::Cards::Spells::SpellCardStats stats, bool targetSelf,
                                      bool powerBasedOnUnitStack,
                                      Korvel::Framework::Core::Randomization::IRandom* random)
    {
        // Cloned so that the effect casts its own object. A null spell, or a clone that is no
        // HeroSpell, leaves m_Spell null and turns the effect off.
        m_Spell = spell != nullptr ? std::dynamic_pointer_cast<Spells::HeroSpell>(spell->Clone()) : nullptr;
        m_Stats = stats;
        m_TargetSelf = targetSelf;
        m_PowerBasedOnUnitStack = powerBasedOnUnitStack;
        // Not owned, so the generator must outlive the effect.
        m_Random = random;
    }

    bool CastSpellAttackEffect::IsTargetAlive(IUnit* target, IUnit* myself) const
    {
        // When the spell goes to the striker, it is the striker who must have survived the hit.
        return KillUnitsAttackEffect::IsTargetAlive(m_TargetSelf ? myself : target, nullptr);
    }

    Engine::Task<void> CastSpellAttackEffect::AfterAttackHit(BattleContext& battleContext, IUnit* ownerUnit,
                                                             IUnit* target, AttackResultPtr attackResult, UnitAttack*,
                                                             Engine::CancellationToken ct)
    {
        // Counterattacks and cancelled attacks stop here, before the roll is made.
        if (attackResult == nullptr || attackResult->IsCounter || !IsTargetAlive(target, ownerUnit) ||
            ct.IsCancellationRequested() || m_Spell == nullptr || target == nullptr || ownerUnit == nullptr)
            co_return;
        const bool goesOn = co_await RollAndAnnounce(battleContext, ownerUnit, m_Random, m_Chance, ct);
        if (!goesOn)
            co_return;

        // Always the struck unit's, whoever receives the spell.
        const float resistance =
            target->Defense() != nullptr ? target->Defense()->GetMagicResistance(m_Spell.get()) : 0.0f;
        // The struck unit's resistance can block the cast, except when the striker is the
        // receiver.
        if (!Spells::SpellTarget::IsTargetable(resistance) && !m_TargetSelf)
            co_return;
        const Spells::SpellTarget spellTarget =
            Spells::SpellTarget::WithResistance(m_TargetSelf ? ownerUnit : target, resistance);

        // Scaling a copy keeps m_Stats at its base value; otherwise each hit would scale the
        // result of the last one.
        Scripts::Cards::Spells::SpellCardStats stats = m_Stats;
        if (m_PowerBasedOnUnitStack)
            stats.Value = AttackEffectCalculations::StackScaledValue(m_Stats.Value, ownerUnit);

        // A spell with both interfaces is cast as a targeted one; a spell with neither casts
        // nothing and skips OnEnemyHitEffect.
        if (auto* targeted = dynamic_cast<Spells::ITargetedSpell*>(m_Spell.get()))
        {
            const Spells::TargetedSpellContext context(&battleContext, ownerUnit->PlayerNumber(), stats,
                                                       ownerUnit->UnitGraphicRoot(), spellTarget);
            co_await targeted->CastAsync(context, ct, false);
            co_await OnEnemyHitEffect(target, ct);
        }
        else if (auto* area = dynamic_cast<Spells::IAreaSpell*>(m_Spell.get()))
        {
            // An area spell gets the struck unit's first occupied cell even with m_TargetSelf set,
            // or null when there is none.
            const CellList& cells = target->OccupiedCells();
            const Spells::AreaSpellContext context(&battleContext, ownerUnit->PlayerNumber(), stats,
                                                   ownerUnit->UnitGraphicRoot(),
                                                   cells.empty() ? nullptr : cells.front());
            co_await area->CastAsync(context, ct, false);
            co_await OnEnemyHitEffect(target, ct);
        }
    }
} // namespace Scripts::Runtime::Units
