/*
 * Gives buffs and debuffs when a unit starts its turn: to the unit itself, to allies of listed
 * factions, or to one side of the battle. Each effect first spends its period through OpensPeriod,
 * and then decides whether and to whom it gives. The self buff and the faction bonus last the
 * battle and carry the ability's value as a whole percent. The two mass effects share Cast, which
 * waits for the fired feedback and asks the subclass for the units (Targets) and the rounding
 * (WholeValue). Their buffs and duration come from Setup, so it has to run before the unit's first
 * turn.
 */
#include "game/AbilityEffects/BuffingDefenseEffects.h"

#include "BattleSides.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitType.h"

#include "game/Heroes/Fraction.h"

#include "engine/core/MathCs.h"
#include "framework/MetaCards/GameCardRarity.h"

#include <algorithm>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    namespace
    {
        // A buff lasting the battle, given not silently (a resisting unit refuses it).
        void GiveForTheBattle(IUnit* unit, const std::shared_ptr<UnitBuffTemplate>& buff, int32_t value)
        {
            // Null units and null templates are skipped here, so callers can loop over their lists
            // unchecked. The first -1 is the duration that stands for the whole battle; the mass
            // effects pass their own duration in that place.
            if (unit != nullptr && buff != nullptr)
                unit->AddBuff(buff->CreateBuff(-1, value, -1.0f), false);
        }
    } // namespace

    // Turns a share into the whole percent a buff carries: 0.25 becomes 25. A share such as 0.125
    // gives 12.5, and RoundToInt settles the half.
    int32_t PercentOf(float value)
    {
        const float percent = value * 100.0f;
        return Engine::MathCs::RoundToInt(percent);
    }

    BuffUnitDefenseEffect::BuffUnitDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        BuffTemplates buffs, Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), false, mRandom),
          m_Buffs(std::move(buffs)), m_BuffValue(PercentOf(abilityValues.Value))
    {
    }

    Engine::Task<void> BuffUnitDefenseEffect::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                          Engine::CancellationToken ct)
    {
        // OpensPeriod has to come first: it spends the period even when the token is already
        // cancelled, the unit is null or the draw fails. The constructor passes false for
        // triggering every turn, so a later turn in the same battle stops here.
        if (!OpensPeriod(ct) || myselfUnit == nullptr || !ShouldApply(battleContext, myselfUnit))
            return Engine::Task<void>::CompletedTask();
        for (const auto& buff : m_Buffs)
            GiveForTheBattle(myselfUnit, buff, m_BuffValue);
        return Engine::Task<void>::CompletedTask();
    }

    BonusForFactionDefenseEffect::BonusForFactionDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        std::vector<std::shared_ptr<Heroes::Fraction>> bonusFactions, std::vector<BuffDefinition> buffs,
        Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), false, mRandom),
          m_BonusFactions(std::move(bonusFactions)), m_Buffs(std::move(buffs)),
          m_BuffValue(PercentOf(abilityValues.Value))
    {
    }

    // Factions are compared by id, so two objects describing the same faction match. A null unit,
    // a unit without a faction and an empty faction list all give false.
    bool BonusForFactionDefenseEffect::InBonusFaction(const IUnit* unit) const
    {
        const Heroes::Fraction* fraction = unit != nullptr ? unit->Fraction() : nullptr;
        return fraction != nullptr &&
               std::any_of(m_BonusFactions.begin(), m_BonusFactions.end(),
                           [fraction](const auto& bonus) { return bonus != nullptr && bonus->Id() == fraction->Id(); });
    }

    // Stacks of the same card each have their own copy of this effect, so each copy looks for a
    // leader, and only the leader's copy hands out the bonus. No chance is drawn on this path.
    Engine::Task<void> BonusForFactionDefenseEffect::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                                 Engine::CancellationToken ct)
    {
        if (!OpensPeriod(ct) || myselfUnit == nullptr || myselfUnit->Template() == nullptr)
            return Engine::Task<void>::CompletedTask();
        std::vector<IUnit*> candidates;
        for (IUnit* ally : BattleSides::UnitsBySide(battleContext, myselfUnit->PlayerNumber(), true))
            if (InBonusFaction(ally))
                candidates.push_back(ally);
        const int cardId = myselfUnit->Template()->Id();
        const auto leader =
            std::find_if(candidates.begin(), candidates.end(),
                         [cardId](IUnit* candidate)
                         { return candidate->Template() != nullptr && candidate->Template()->Id() == cardId; });
        // With allied candidates of cards 7, 4 and 7 in unit order, the first 7 buffs all three
        // and the second 7 stops here, so the bonus does not stack. A unit outside the bonus
        // factions is not among the candidates and therefore gives nothing either.
        if (leader == candidates.end() || *leader != myselfUnit)
            return Engine::Task<void>::CompletedTask();
        // An override above zero replaces the ability's value for that buff alone, so 0.5 gives
        // 50; zero or a negative override falls back to m_BuffValue.
        for (IUnit* candidate : candidates)
            for (const BuffDefinition& definition : m_Buffs)
                GiveForTheBattle(candidate, definition.Buff,
                                 definition.BuffValueOverride > 0.0f ? PercentOf(definition.BuffValueOverride)
                                                                     : m_BuffValue);
        return Engine::Task<void>::CompletedTask();
    }

    // The chance is stored as a fraction for Draw, so 25 becomes 0.25. The value is kept as given,
    // not turned into a percent as in the effects above.
    MassBuffDefenseEffectBase::MassBuffDefenseEffectBase(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn,
                                              mRandom),
          m_Value(abilityValues.Value), m_Chance(abilityValues.Chance / 100.0f)
    {
    }

    // Replaces all three settings at once; nothing is merged with an earlier call. With the power
    // override, Cast scales the value by the caster through StackScaledValue.
    void MassBuffDefenseEffectBase::Setup(BuffTemplates buffs, int duration, bool powerOverride)
    {
        m_Buffs = std::move(buffs);
        m_Duration = duration;
        m_PowerOverride = powerOverride;
    }

    Engine::Task<void> MassBuffDefenseEffectBase::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                              Engine::CancellationToken ct)
    {
        return Cast(battleContext, myselfUnit, ct);
    }

    // The battle is held by reference across the waits, so it must outlive the returned task.
    Engine::Task<void> MassBuffDefenseEffectBase::Cast(BattleContext& battleContext, IUnit* myselfUnit,
                                                       Engine::CancellationToken ct)
    {
        if (!OpensPeriod(ct) || myselfUnit == nullptr || !Draw(battleContext, m_Chance))
            co_return;
        co_await TriggeredAbilityAsync(myselfUnit, ct);
        // A cancelled wait ends without an exception, so this test is what keeps the buffs from
        // being given after a cancellation.
        if (ct.IsCancellationRequested())
            co_return;
        const float amount =
            m_PowerOverride ? AttackEffectCalculations::StackScaledValue(m_Value, myselfUnit) : m_Value;
        // Worked out once from the caster, so every target gets the same number whatever its own
        // stack.
        const int32_t value = WholeValue(amount);
        std::vector<Engine::Task<void>> visuals;
        // Targets returns a list of its own, built after the feedback, so the units are those
        // standing at that moment and the loop does not walk the battle's live list.
        for (IUnit* unit : Targets(battleContext, myselfUnit))
            for (const auto& buff : m_Buffs)
            {
                if (unit == nullptr || buff == nullptr)
                    continue;
                unit->AddBuff(buff->CreateBuff(m_Duration, value, -1.0f), false);
                visuals.push_back(OnEnemyHitEffect(unit, ct));
            }
        // Waiting starts only after the last buff is given, so no unit's buff is held up by
        // another's visual. Three units and two buffs make six visuals to wait for.
        for (auto& visual : visuals)
            co_await visual;
    }

    CastMassBuffsEffect::CastMassBuffsEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom,
        std::vector<std::shared_ptr<UnitType>> unitTypes,
        std::vector<std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>> rarities)
        : MassBuffDefenseEffectBase(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn, mRandom),
          m_UnitTypes(std::move(unitTypes)), m_Rarities(std::move(rarities))
    {
    }

    // One match is enough: a unit passes by its type or by its rarity, and need not meet both.
    // With only one list filled, the empty one matches nothing and the filled one decides.
    bool CastMassBuffsEffect::CheckConditions(IUnit* unit) const
    {
        if (m_UnitTypes.empty() && m_Rarities.empty())
            return true;
        if (unit == nullptr)
            return false;
        const UnitType* type = unit->UnitType();
        if (type != nullptr && std::any_of(m_UnitTypes.begin(), m_UnitTypes.end(),
                                           [type](const auto& listed) { return Equals(listed.get(), type); }))
            return true;
        const auto unitTemplate = unit->Template();
        return unitTemplate != nullptr &&
               std::any_of(m_Rarities.begin(), m_Rarities.end(),
                           [&](const auto& rarity)
                           { return rarity != nullptr && rarity->Value == unitTemplate->Rarity(); });
    }

    // The caster stands on its own side, so it can be among the targets when it meets the
    // conditions.
    std::vector<IUnit*> CastMassBuffsEffect::Targets(BattleContext& battleContext, IUnit* myselfUnit)
    {
        std::vector<IUnit*> targets;
        for (IUnit* ally : BattleSides::UnitsBySide(battleContext, myselfUnit->PlayerNumber(), true))
            if (CheckConditions(ally))
                targets.push_back(ally);
        return targets;
    }

    // Ally buffs drop the fraction, so 2.7 gives 2, while the debuff below rounds the same amount
    // to 3.
    int32_t CastMassBuffsEffect::WholeValue(float amount) const
    {
        return AttackEffectCalculations::WholeAmountTruncated(amount);
    }

    CastMassDebuffEffect::CastMassDebuffEffect(const UnitAbilityStats& abilityValues,
                                               std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                               bool mTriggerEveryTurn,
                                               Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : MassBuffDefenseEffectBase(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn, mRandom)
    {
    }

    // Takes units of every other player number, with no filter by type or rarity.
    std::vector<IUnit*> CastMassDebuffEffect::Targets(BattleContext& battleContext, IUnit* myselfUnit)
    {
        return BattleSides::UnitsBySide(battleContext, myselfUnit->PlayerNumber(), false);
    }

    int32_t CastMassDebuffEffect::WholeValue(float amount) const
    {
        return AttackEffectCalculations::WholeAmountRounded(amount);
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
