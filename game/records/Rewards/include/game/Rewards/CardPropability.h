#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Rewards/CardRewardType.h"

namespace Scripts::Runtime::Rewards
{
    // The expected number of cards of a rarity and kind in a chest's rank entry: 1 or more is
    // certain, below 1 a chance.
    struct CardPropability
    {
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        float Value = 0;
        Scripts::Runtime::Rewards::CardRewardType CardType = Scripts::Runtime::Rewards::CardRewardType::Random;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CardPropability>()
{
    using T = Scripts::Runtime::Rewards::CardPropability;
    return Record<T>("CardPropability")
        .Field("Rarity", &T::Rarity)
        .Field("Value", &T::Value)
        .Field("CardType", &T::CardType);
}
