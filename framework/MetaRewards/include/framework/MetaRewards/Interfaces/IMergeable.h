#pragma once

namespace Korvel::Framework::MetaRewards::Interfaces
{
    // An item that can absorb items like it: reward amounts of the same reward add up, hero
    // ability effects of the same kind become one stronger effect.
    class IMergeable
    {
    public:
        virtual ~IMergeable() = default;
        // Whether this item may absorb `other`; false for none.
        virtual bool CanMerge(const IMergeable* other) const = 0;
        // Absorbs `other` and answers the item that now stands for both: this one (changed in
        // place) or `other`. The caller asks CanMerge first.
        virtual IMergeable* Merge(IMergeable* other) = 0;
    };
} // namespace Korvel::Framework::MetaRewards::Interfaces
