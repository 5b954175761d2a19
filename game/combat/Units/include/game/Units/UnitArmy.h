#pragma once

#include "game/Combat/Players/BaseArmy.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitStack.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    // An army of designer-template stacks.
    class UnitArmy : public HexCore::Players::BaseArmy<UnitStack>
    {
    public:
        using BaseArmy::BaseArmy;

        // A new army with a clone of every stack, in order.
        std::shared_ptr<UnitArmy> Clone() const;
    };

    // The army each hero leads: stacks of unit cards.
    class UnitCardArmy : public HexCore::Players::BaseArmy<CardUnitStack>
    {
    public:
        using BaseArmy::BaseArmy;

        // Merges into the first stack of an equal template, its count clamped to 0 and the
        // added stack's MaxCount; otherwise appends.
        void AddStack(std::shared_ptr<CardUnitStack> stack) override;
        using BaseArmy::Remove;
        // Removes the first stack whose template id is the unit id; nothing when none.
        void Remove(int unitId);

        std::shared_ptr<UnitCardArmy> Clone() const;
    };
} // namespace Scripts::Runtime::Units
