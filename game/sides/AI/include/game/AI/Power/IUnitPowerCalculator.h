#pragma once

#include "game/Heroes/AbilityUnitBuffDefinition.h"

#include <vector>

namespace Scripts::Cards
{
    class UnitCardReference;
}

namespace Scripts::AI::Power
{
    using BuffList = std::vector<Scripts::Runtime::Heroes::AbilityUnitBuffDefinition>;

    // The power of one creature of a unit card and the score of a stack of them. The buff list
    // may be absent or empty.
    class IUnitPowerCalculator
    {
    public:
        virtual ~IUnitPowerCalculator() = default;
        virtual float CalculateBasePower(const Scripts::Cards::UnitCardReference& card, int level,
                                         const BuffList* buffs) const = 0;
        virtual float Calculate(const Scripts::Cards::UnitCardReference& card, int level,
                                const BuffList* buffs) const = 0;
        virtual float Calculate(const Scripts::Cards::UnitCardReference& card, int level, int stackCount,
                                const BuffList* buffs) const = 0;
    };
} // namespace Scripts::AI::Power
