#pragma once

namespace Scripts::UI::Prefabs
{
    // The sort modes of the owned-unit list, in the order of its drop-down's entries.
    enum class CardOrder
    {
        Power = 0,
        Level = 1,
        Rarity = 2,
    };
} // namespace Scripts::UI::Prefabs
