/*
 * Gives each battle source a random identifier when it is built and tells what kind of source it
 * is. The kind comes from the object's dynamic type, so a class derived from one of the four kinds
 * counts as that kind too. ToString puts the first kind that matches into a word.
 */
#include "game/Combat/BattleSourceData.h"

#include <mutex>
#include <random>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        // A version-4 identifier. Identifiers must differ across runs, so they draw from
        // the system's entropy rather than the game's (seedable) random source.
        std::string NewUid()
        {
            // All threads share one generator, seeded at the first call, so both halves are drawn
            // under the lock.
            static std::mutex s_Mutex;
            static std::mt19937_64 s_Generator{std::random_device{}()};
            uint64_t high = 0;
            uint64_t low = 0;
            {
                std::lock_guard lock(s_Mutex);
                high = s_Generator();
                low = s_Generator();
            }
            // The version digit becomes 4, and the top two bits of the low half become 10, so the
            // fourth group starts with 8, 9, a or b.
            high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
            low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;

            static constexpr char digits[] = "0123456789abcdef";
            std::string text;
            text.reserve(36);
            auto append = [&text](uint64_t value, int from, int to)
            {
                // One digit for every four bits, both ends included: 60 down to 32 gives 8 digits.
                // The groups of 8, 4, 4, 4 and 12 with four hyphens fill the 36 characters
                // reserved.
                for (int shift = from; shift >= to; shift -= 4)
                    text.push_back(digits[(value >> shift) & 0xF]);
            };
            append(high, 60, 32);
            text.push_back('-');
            append(high, 28, 16);
            text.push_back('-');
            append(high, 12, 0);
            text.push_back('-');
            append(low, 60, 48);
            text.push_back('-');
            append(low, 44, 0);
            return text;
        }
    } // namespace

    BattleSourceData::BattleSourceData() : m_Uid(NewUid()) {}

    bool BattleSourceData::IsArena() const
    {
        return dynamic_cast<const ArenaSourceData*>(this) != nullptr;
    }

    bool BattleSourceData::IsMap() const
    {
        return dynamic_cast<const MapSourceData*>(this) != nullptr;
    }

    bool BattleSourceData::IsEvent() const
    {
        return dynamic_cast<const EventSourceData*>(this) != nullptr;
    }

    bool BattleSourceData::IsAdventure() const
    {
        return dynamic_cast<const AdventureSourceData*>(this) != nullptr;
    }

    std::string BattleSourceData::ToString() const
    {
        if (IsArena())
            return "arena";
        if (IsAdventure())
            return "adventure";
        if (IsMap())
            return "map";
        if (IsEvent())
            return "event";
        return "unknown";
    }
} // namespace External_Assets::HexCombat::Scripts::Core
