#pragma once

#include "engine/reflect/Describe.h"
#include "game/Cards/GameCardReference.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // Copies of one card, a line of a card set-up.
    struct ConcreteCardReward
    {
        Scripts::Cards::GameCardReference<> CardReference;
        int32_t Count = 0;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ConcreteCardReward>()
{
    using T = Scripts::Runtime::Rewards::ConcreteCardReward;
    return Record<T>("ConcreteCardReward").Field("CardReference", &T::CardReference).Field("Count", &T::Count);
}
