/*
 * Works out attack damage from both units' stats, the attacker's stack size, buffs on both sides
 * and the hero's critical values. CalculateAttack rolls one result, while CalculateAttackPreview
 * gives the bounds without criticals; both send their range through GetDamage and turn damage into
 * a result with CalcResult. Random numbers come from the injected source if there is one, else
 * from the battle stream set for the length of one attack, else from the global source. With a
 * seeded source the number and order of draws decide the outcome, so reordering them changes
 * results.
 */
#include "game/Units/UnitsCalculations.h"
#include "game/Units/ControlDebuffs.h"
#include "game/Units/MarkBuffs.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitStats.h"

#include "StackArithmetic.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/HeroProperties.h"

#include "engine/core/Random.h"

namespace Scripts::Runtime::Units
{
    namespace
    {
        using HexCore::Players::HeroPropertyType;

        float HeroProperty(HexCore::IZelvanPlayer* player, HeroPropertyType type)
        {
            // Without a player or hero the property counts as 0, which leaves just the buffs to
            // add to it.
            if (player == nullptr || player->PlayerHero() == nullptr)
                return 0.0f;
            return player->PlayerHero()->Properties()[type].Value();
        }

        template <typename TBuff> float SumOfPercentages(IUnit* unit)
        {
            float sum = 0.0f;
            // Buff values are percentages that add up: 10 and 15 give 0.25.
            if (const auto* buffs = unit->BuffsCollection())
                for (const auto& buff : buffs->GetBuffs<TBuff>())
                    sum += static_cast<float>(buff->BuffValue()) / 100.0f;
            return sum;
        }

        template <typename TBuff> const TBuff* FirstBuff(IUnit* unit)
        {
            const auto* buffs = unit->BuffsCollection();
            return buffs != nullptr ? buffs->GetBuff<TBuff>() : nullptr;
        }
    } // namespace

    UnitsCalculations::UnitsCalculations(Korvel::Framework::Core::Randomization::IRandom* random) : m_Random(random) {}

    float UnitsCalculations::Value()
    {
        // The injected source outranks the battle stream, even during an attack.
        if (m_Random != nullptr)
            return m_Random->Value();
        return m_BattleStream != nullptr ? m_BattleStream->Value() : Engine::Random::Value();
    }

    float UnitsCalculations::Range(float from, float to)
    {
        if (m_Random != nullptr)
            return m_Random->Range(from, to);
        return m_BattleStream != nullptr ? m_BattleStream->Range(from, to) : Engine::Random::Range(from, to);
    }

    float UnitsCalculations::CalcDamageCoefficient(const UnitStats& attacker, const UnitStats& defender)
    {
        return StackArithmetic::DamageCoefficient(attacker.Attack, defender.Defense);
    }

    DamageResult UnitsCalculations::GetDamage(float minimalDamage, float maximalDamege, IUnit* attacker,
                                              IUnit* defender)
    {
        // Drawn even when a buff below replaces the value, so this draw is spent whichever buffs
        // are present.
        float rolled = Range(minimalDamage, maximalDamege);
        float minimum = minimalDamage;
        float maximum = maximalDamege;

        // The minimum debuff wins if the attacker has both. It leaves the reported bounds alone,
        // whereas the maximum buff lifts the lower bound as well.
        if (FirstBuff<MinimumDamageDebuff>(attacker) != nullptr)
            rolled = minimalDamage;
        else if (FirstBuff<MaximumDamageBuff>(attacker) != nullptr)
        {
            rolled = maximalDamege;
            minimum = maximalDamege;
        }

        // Comes after the attacker's buffs and so overrides them; the reductions below then merely
        // scale zero.
        if (FirstBuff<IceCageDebuff>(defender) != nullptr)
        {
            rolled = 0.0f;
            minimum = 0.0f;
            maximum = 0.0f;
        }

        const auto scale = [&](int32_t percent)
        {
            // A reduction of 25 gives a factor of 0.75, so 40 becomes 30. Reductions multiply
            // rather than add: a further 50 leaves 15, not 10.
            const float factor = 1.0f - static_cast<float>(percent) / 100.0f;
            rolled *= factor;
            minimum *= factor;
            maximum *= factor;
        };
        if (const auto* reduction = FirstBuff<DamageReductionBuff>(defender))
            scale(reduction->BuffValue());
        // This draw is made just for a defender with the buff, so having it shifts the later draws
        // from the same source.
        if (const auto* chance = FirstBuff<ChanceDamageReductionBuff>(defender))
            if (Value() <= chance->Chance())
                scale(chance->BuffValue());

        // Filled by position as rolled, maximum, minimum, which has to match the field order of
        // DamageResult.
        return {rolled, maximum, minimum};
    }

    float UnitsCalculations::GetCriticalChance(HexCore::IZelvanPlayer* playerHero, IUnit* attacker)
    {
        return HeroProperty(playerHero, HeroPropertyType::CriticalChange) +
               SumOfPercentages<CriticalChanceIncreaseBuff>(attacker);
    }

    float UnitsCalculations::GetCriticalModifier(HexCore::IZelvanPlayer* playerHero, IUnit* attacker)
    {
        return HeroProperty(playerHero, HeroPropertyType::CriticalDamageModifier) +
               SumOfPercentages<CriticalModifierIncreaseBuff>(attacker);
    }

    AttackResultPtr UnitsCalculations::CalculateAttack(IUnit* attacker, IUnit* defender,
                                                       HexCore::IZelvanPlayer* playerHero, float modifier,
                                                       bool noCritical,
                                                       Korvel::Framework::Core::Randomization::IRandom* battleStream)
    {
        // Previews keep drawing from the global source: they follow the pointer, not the battle.
        struct StreamScope
        {
            // Slot refers to the member itself and Before keeps its value from entry. The
            // destructor puts it back on return and on an exception, so the stream does not
            // outlast the attack and a nested call gives the outer one its stream back.
            Korvel::Framework::Core::Randomization::IRandom*& Slot;
            Korvel::Framework::Core::Randomization::IRandom* Before;
            ~StreamScope() { Slot = Before; }
        } scope{m_BattleStream, m_BattleStream};
        // Must follow the scope above, which has saved the old value by now. A null stream lets
        // draws fall through to the global source unless one was injected.
        m_BattleStream = battleStream;
        const float coefficient = CalcDamageCoefficient(attacker->UnitStats(), defender->UnitStats());
        int32_t count = attacker->Stack()->Count();
        // With this buff the stack hits at its starting strength: 4 left of 10 still count as 10.
        if (FirstBuff<PowerOfFallenBuff>(attacker) != nullptr)
            count = attacker->Stack()->StartingCount();

        const auto& damage = attacker->UnitStats().Damage;
        // For example, a coefficient of 1.5, damage of 2 to 4 and 10 units give a range of 30 to
        // 60.
        const float minimum = coefficient * (damage.x * static_cast<float>(count));
        const float maximum = coefficient * (damage.y * static_cast<float>(count));
        // The modifier is applied after the roll here, while the preview scales the range
        // beforehand. GetDamage just picks and scales values, so both ways agree but for rounding.
        float dealt = GetDamage(minimum, maximum, attacker, defender).RolledDamage * modifier;

        const float chance = GetCriticalChance(playerHero, attacker);
        const float critical = GetCriticalModifier(playerHero, attacker);
        bool isCritical = false;
        bool isMiss = false;
        // Value stands on the left so that the draw happens even with noCritical; swapped,
        // short-circuiting would skip it and shift every later draw of the stream.
        if (Value() <= chance && !noCritical)
        {
            dealt *= critical;
            isCritical = chance > 0.0f;
            isMiss = chance < 0.0f;
        }

        auto result = CalcResult(defender, dealt);
        result->IsCriticalHit = isCritical;
        result->IsCriticalMiss = isMiss;
        return result;
    }

    AttackPreview UnitsCalculations::CalculateAttackPreview(IUnit* attacker, IUnit* defender,
                                                            HexCore::IZelvanPlayer* playerHero, float modifier)
    {
        (void)playerHero;
        const float coefficient = CalcDamageCoefficient(attacker->UnitStats(), defender->UnitStats());
        const float count = static_cast<float>(attacker->Stack()->Count());
        const auto& damage = attacker->UnitStats().Damage;
        const float minimum = coefficient * (damage.x * count) * modifier;
        const float maximum = coefficient * (damage.y * count) * modifier;
        // Only the two bounds are used; the value rolled inside is dropped.
        const DamageResult roll = GetDamage(minimum, maximum, attacker, defender);

        AttackPreview preview;
        preview.Maximum = CalcResult(defender, roll.MaximalDamage);
        preview.Minimum = CalcResult(defender, roll.MinimalDamage);
        return preview;
    }
} // namespace Scripts::Runtime::Units
