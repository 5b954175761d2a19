#pragma once

#include "game/AI/Power/IUnitPowerCalculator.h"
#include "game/AI/Power/UnitPowerSetup.h"
#include "game/Units/UnitStats.h"

namespace Scripts::AI::Power
{
    // Power from the card's stats: health times the mean damage, scaled by attack and defense,
    // then by movement, range, flight and the card's own modifier. Single precision throughout,
    // in the formula's order.
    class StatBasedPowerCalculator final : public IUnitPowerCalculator
    {
    public:
        StatBasedPowerCalculator(float attackDefenseCoefficient, float speedParameter, float rangedParameter,
                                 float flyingParameter);
        explicit StatBasedPowerCalculator(const UnitPowerSetup& setup);

        float CalculateBasePower(const Scripts::Cards::UnitCardReference& card, int level,
                                 const BuffList* buffs) const override;
        float Calculate(const Scripts::Cards::UnitCardReference& card, int level, const BuffList* buffs) const override;
        float Calculate(const Scripts::Cards::UnitCardReference& card, int level, int stackCount,
                        const BuffList* buffs) const override;

        // The same figures from stats and the card's kind, for callers that hold them already.
        float CalculateBasePower(const Scripts::Runtime::Units::UnitStats& stats, const BuffList* buffs) const;
        float Calculate(const Scripts::Runtime::Units::UnitStats& stats, bool ranged, bool flying,
                        const BuffList* buffs) const;
        // The stack score S with S (S + 1) = n (n + 1) P.
        static float StackScore(float power, int stackCount);

        // A copy of the stats with health and damage buffs applied; other buffs change nothing.
        static Scripts::Runtime::Units::UnitStats ApplyBuffs(const Scripts::Runtime::Units::UnitStats& attributes,
                                                             const BuffList* buffs);

        // Whether the card's unit type flies (false without a card).
        static bool Flying(const Scripts::Cards::UnitCardReference& card);

    private:
        float m_AttackDefenseCoefficient;
        float m_SpeedParameter;
        float m_RangedParameter;
        float m_FlyingParameter;
    };
} // namespace Scripts::AI::Power
