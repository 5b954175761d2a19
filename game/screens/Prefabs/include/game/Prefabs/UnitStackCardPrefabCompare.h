#pragma once

#include "game/Prefabs/CardOrder.h"
#include "game/Prefabs/UnitStackCardPrefab.h"

#include <functional>

namespace Scripts::UI::Prefabs
{
    // Each orders the strongest first: a negative result puts x before y.
    struct UnitStackCardPrefabPowerCompare
    {
        // Whole parts only: 12.9 and 12.1 compare equal.
        int Compare(const UnitStackCardPrefab& x, const UnitStackCardPrefab& y) const;
    };

    struct UnitStackCardPrefabLevelCompare
    {
        // By visual level (rarity value + level - 1).
        int Compare(const UnitStackCardPrefab& x, const UnitStackCardPrefab& y) const;
    };

    struct UnitStackCardPrefabRarityCompare
    {
        int Compare(const UnitStackCardPrefab& x, const UnitStackCardPrefab& y) const;
    };

    // The comparer of a sort mode as a "comes before" test; power for any unknown mode.
    std::function<bool(const UnitStackCardPrefab*, const UnitStackCardPrefab*)> CardOrderLess(CardOrder order);
} // namespace Scripts::UI::Prefabs
