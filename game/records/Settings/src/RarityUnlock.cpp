/*
 * Compares and hashes an unlock by rarity and arena rank; two null pointers are equal, a null and
 * an object are not.
 */
#include "game/Settings/RarityUnlock.h"

#include <functional>

namespace Scripts::Runtime::Settings
{
    bool RarityUnlock::Equals(const RarityUnlock* left, const RarityUnlock* right)
    {
        if (left == nullptr || right == nullptr)
            return left == right;
        return Korvel::Framework::MetaCards::GameCardRarity::Equals(left->Rarity.Get(), right->Rarity.Get()) &&
               left->ArenaRank == right->ArenaRank;
    }

    // Must use the same fields as Equals, or equal unlocks could land in different hash buckets.
    size_t RarityUnlock::GetHashCode() const
    {
        const auto* rarity = Rarity.Get();
        const size_t rarityHash = rarity != nullptr ? rarity->GetHashCode() : 0;
        return rarityHash * 31 + std::hash<int32_t>{}(ArenaRank);
    }
} // namespace Scripts::Runtime::Settings
