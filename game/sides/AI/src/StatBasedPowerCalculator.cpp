/*
 * Turns a unit's stats into a single power number, and a stack of such units into a score. Base
 * power multiplies health, mean damage and the attack and defense factors, after buffs have been
 * applied to a copy of the stats. Calculate then scales the result for speed, shooting, flying and
 * the unit's own modifier. The overloads taking a card read the stats for a level and feed them
 * into the same path, and the one with a stack count finishes in StackScore. The coefficients are
 * set at construction, and the caller's stats are left unchanged.
 */
#include "game/AI/Power/StatBasedPowerCalculator.h"

#include "engine/core/MathCs.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitStatType.h"
#include "game/Units/UnitType.h"

#include <cmath>

namespace Scripts::AI::Power
{
    using Scripts::Runtime::Units::UnitStats;
    using Scripts::Runtime::Units::UnitStatType;

    StatBasedPowerCalculator::StatBasedPowerCalculator(float attackDefenseCoefficient, float speedParameter,
                                                       float rangedParameter, float flyingParameter)
        : m_AttackDefenseCoefficient(attackDefenseCoefficient), m_SpeedParameter(speedParameter),
          m_RangedParameter(rangedParameter), m_FlyingParameter(flyingParameter)
    {
    }

    StatBasedPowerCalculator::StatBasedPowerCalculator(const UnitPowerSetup& setup)
        : StatBasedPowerCalculator(setup.AttackDefenseCoefficient, setup.SpeedCoefficient, setup.RangedUnitCoefficient,
                                   setup.FlyingUnitCoefficient)
    {
    }

    UnitStats StatBasedPowerCalculator::ApplyBuffs(const UnitStats& attributes, const BuffList* buffs)
    {
        UnitStats buffed = attributes.Clone();
        // Set explicitly so that the result carries the modifier whatever Clone does with it.
        buffed.PowerModificator = attributes.PowerModificator;
        if (buffs == nullptr)
            return buffed;
        for (const auto& buff : *buffs)
        {
            if (buff.Buff == nullptr)
                continue;
            switch (buff.Buff->ModifyStatType)
            {
            case UnitStatType::Health:
                // Health buffs compound, since each works on the already buffed value: 100 with
                // +10 and +20 becomes 110, then 132.
                buffed.Health = buffed.Health * static_cast<float>(buff.Value + 100) / 100.0f;
                break;
            case UnitStatType::Damage:
            {
                // Each damage buff starts again from the unbuffed damage: the last one decides.
                const float a = static_cast<float>(buff.Value) / 100.0f + 1.0f;
                // Reads the original attributes, not buffed: damage 10 with +50 and then +20 ends
                // at 12, not 18.
                const auto scale = [a](float d) { return Engine::MathCs::Round(d + (d * a - d)); };
                buffed.Damage.x = scale(attributes.Damage.x);
                buffed.Damage.y = scale(attributes.Damage.y);
                break;
            }
            default:
                break;
            }
        }
        return buffed;
    }

    float StatBasedPowerCalculator::CalculateBasePower(const UnitStats& stats, const BuffList* buffs) const
    {
        const UnitStats s = buffs != nullptr && !buffs->empty() ? ApplyBuffs(stats, buffs) : stats.Clone();
        const float k = m_AttackDefenseCoefficient;
        // With health 10, damage 2 and 4, attack and defense 5 and a coefficient of 0.1, this is
        // 10 * (3 * 1.5 * 1.5) = 67.5. The + 1.0f keeps an attack or defense of 0 from wiping out
        // the whole product.
        return s.Health * ((s.Damage.x + s.Damage.y) * 0.5f * (s.Attack * k + 1.0f) * (s.Defense * k + 1.0f));
    }

    float StatBasedPowerCalculator::Calculate(const UnitStats& stats, bool ranged, bool flying,
                                              const BuffList* buffs) const
    {
        // Movement comes from the unbuffed stats, so buffs reach the result through health and
        // damage alone. A base of 100 with a speed parameter of 0.1 and movement 5 gives 150.
        float p = CalculateBasePower(stats, buffs) * (m_SpeedParameter * static_cast<float>(stats.Movement) + 1.0f);
        if (ranged)
            p *= m_RangedParameter + 1.0f;
        if (flying)
            p *= m_FlyingParameter + 1.0f;
        // A modifier of 0 or less counts as not set and leaves the power as it is, instead of
        // zeroing it or turning it negative.
        if (stats.PowerModificator > 0.0f)
            p *= stats.PowerModificator;
        return p;
    }

    float StatBasedPowerCalculator::StackScore(float power, int stackCount)
    {
        const auto n = static_cast<float>(stackCount);
        // Solves s * (s + 1) = n * (n + 1) * power for s, so the score says how many units of
        // power 1 the stack is worth. One unit of power 6 gives sqrt(12.25) - 0.5 = 3, an empty
        // stack gives 0, and n units of power 1 give n.
        return std::sqrt(n * (n + 1.0f) * power + 0.25f) - 0.5f;
    }

    float StatBasedPowerCalculator::CalculateBasePower(const Scripts::Cards::UnitCardReference& card, int level,
                                                       const BuffList* buffs) const
    {
        return CalculateBasePower(card.GetLevelAttributes(level), buffs);
    }

    float StatBasedPowerCalculator::Calculate(const Scripts::Cards::UnitCardReference& card, int level,
                                              const BuffList* buffs) const
    {
        return Calculate(card.GetLevelAttributes(level), card.Ranged(), Flying(card), buffs);
    }

    float StatBasedPowerCalculator::Calculate(const Scripts::Cards::UnitCardReference& card, int level, int stackCount,
                                              const BuffList* buffs) const
    {
        return StackScore(Calculate(card, level, buffs), stackCount);
    }

    bool StatBasedPowerCalculator::Flying(const Scripts::Cards::UnitCardReference& card)
    {
        const auto asset = card.Asset();
        // A card without an asset, or whose type is not a UnitType, counts as not flying.
        const auto* type =
            asset != nullptr ? dynamic_cast<const Scripts::Runtime::Units::UnitType*>(asset->Type()) : nullptr;
        return type != nullptr && type->Flying;
    }
} // namespace Scripts::AI::Power
