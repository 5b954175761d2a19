#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"

#include <cstddef>
#include <cstdint>

namespace Scripts::Runtime::Settings
{
    // The arena rank from which cards of one rarity are offered.
    struct RarityUnlock
    {
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        int32_t ArenaRank = 0;

        // Equal when both rarity (by the rarity's own equality) and rank are; two nones are equal.
        static bool Equals(const RarityUnlock* left, const RarityUnlock* right);
        size_t GetHashCode() const;

        friend bool operator==(const RarityUnlock& left, const RarityUnlock& right) { return Equals(&left, &right); }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::RarityUnlock>()
{
    using T = Scripts::Runtime::Settings::RarityUnlock;
    return Record<T>("RarityUnlock").Field("Rarity", &T::Rarity).Field("ArenaRank", &T::ArenaRank);
}
