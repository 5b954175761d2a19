/*
 * Defines the three progress states of an item and describes them for reflection, pairing every
 * enumerator with the text of its name.
 */
#pragma once

#include "engine/reflect/Enum.h"

namespace Assets::Korvel::Framework::ScriptableAssets::Enums
{
    enum class ItemProgressState
    {
        // Being zero, this is also what a value-initialised state holds.
        Locked = 0,
        Unlocked = 1,
        Completed = 2,
    };
} // namespace Assets::Korvel::Framework::ScriptableAssets::Enums

template <>
constexpr auto Engine::Reflect::DescribeEnum<Assets::Korvel::Framework::ScriptableAssets::Enums::ItemProgressState>()
{
    using Assets::Korvel::Framework::ScriptableAssets::Enums::ItemProgressState;
    return Enum<ItemProgressState>("ItemProgressState")
        .Value("Locked", ItemProgressState::Locked)
        .Value("Unlocked", ItemProgressState::Unlocked)
        .Value("Completed", ItemProgressState::Completed);
}
