#pragma once

#include "framework/MetaCards/IGameCard.h"

#include <cstdint>

namespace Scripts::Cards
{
    // The level the player sees: stored levels start at 1 for every rarity, and the shown level
    // is shifted by the rarity's value. Saved data, upgrade tables and upgrade checks use the
    // stored level.
    class CardLevelUtils
    {
    public:
        // rarity value + stored level - 1.
        static int32_t GetVisualLevel(const Korvel::Framework::MetaCards::IConcreteCard& card);
        static int32_t GetVisualLevel(int32_t rarityValue, int32_t rawLevel) { return rarityValue + rawLevel - 1; }
    };
} // namespace Scripts::Cards
