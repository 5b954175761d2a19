#pragma once

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // How the card service fills a card amount: Random lets it choose a spell or a unit; Unit,
    // Spell and Hero choose one of that kind at the amount's rarity; Specific is not completed.
    enum class CardRewardType : int32_t
    {
        Random = 0,
        Specific = 1,
        Unit = 2,
        Spell = 3,
        Hero = 4,
    };
} // namespace Scripts::Runtime::Rewards
