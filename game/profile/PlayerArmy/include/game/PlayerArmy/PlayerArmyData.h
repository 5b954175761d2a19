#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/SavedRange.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Player
{
    // One saved stack; its full strength is read from the unit card at load. A stored count below
    // zero or past any army the game grows makes the record unreadable rather than a stack that
    // heals from minus creatures or overflows a battle's damage.
    struct CardStack
    {
        int32_t CardId = 0;
        Korvel::Framework::Persistence::SavedRange<int32_t, 0, 1'000'000> Count = 0;
    };

    // The saved army ("Player_Army").
    struct PlayerArmyData
    {
        std::vector<CardStack> PlayerArmy;
    };
} // namespace Scripts::Runtime::Player

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::CardStack>()
{
    using T = Scripts::Runtime::Player::CardStack;
    return Record<T>("CardStack").Field("CardId", &T::CardId).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::PlayerArmyData>()
{
    using T = Scripts::Runtime::Player::PlayerArmyData;
    return Record<T>("PlayerArmyData").Field("PlayerArmy", &T::PlayerArmy);
}
