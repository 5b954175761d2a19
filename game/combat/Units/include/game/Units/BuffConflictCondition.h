#pragma once

#include "game/Units/CombatTypes.h"

namespace Scripts::Runtime::Units
{
    class UnitBuffsCollection;

    // A rule that holds a buff back while the unit's buffs forbid it.
    class BuffConflictCondition
    {
    public:
        virtual ~BuffConflictCondition() = default;
        // True when `buff` must not take effect on a unit with these buffs now.
        virtual bool IsConflicted(const IUnitBuff* buff, const UnitBuffsCollection& collection) const = 0;
    };

    // No movement buff while the unit is entangled or stunned.
    class MovementBuffConflictCondition : public BuffConflictCondition
    {
    public:
        bool IsConflicted(const IUnitBuff* buff, const UnitBuffsCollection& collection) const override;
    };
} // namespace Scripts::Runtime::Units
