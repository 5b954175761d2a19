/*
 * A plain value pairing a card reference with a count, plus its reflected description. Nothing
 * here checks the count, so zero and negative amounts can be held as well.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // An amount of copies of one unit card.
    struct UnitCardRewardAmount
    {
        Scripts::Cards::UnitCardReference Card;
        int32_t Amount = 0;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UnitCardRewardAmount>()
{
    using T = Scripts::Runtime::Rewards::UnitCardRewardAmount;
    return Record<T>("UnitCardRewardAmount").Field("Card", &T::Card).Field("Amount", &T::Amount);
}
