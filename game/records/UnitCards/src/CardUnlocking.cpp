/*
 * Answers at which arena rank a card unlocks and what is open at a given rank, by scanning
 * RankUnlockCards from front to back. Lookups by card stop at the first entry that names it, while
 * rarity checks and the hero list go through GetUnlockedCardsToRank, which filters by rank. The
 * competition list is separate and takes no rank.
 */
#include "game/UnitCards/CardUnlocking.h"

#include <algorithm>

namespace Scripts::Cards
{
    namespace
    {
        template <typename TList> bool Names(const TList& references, int32_t cardId)
        {
            return std::any_of(references.begin(), references.end(),
                               [&](const auto& reference) { return reference.Id() == cardId; });
        }

        template <typename TList> bool HasRarity(const TList& references, int32_t value)
        {
            return std::any_of(references.begin(), references.end(),
                               [&](const auto& reference) { return reference.Rarity() == value; });
        }

        // Returns the rank of the first match in list order, which is not necessarily the lowest
        // rank. A card listed under rank 5 and later under rank 2 gives 5, so the order of the
        // entries matters here.
        template <typename F> int32_t FirstRank(const std::vector<ArenaRankCards>& entries, F names)
        {
            for (const ArenaRankCards& entry : entries)
                if (names(entry))
                    return entry.Rank;
            return CardUnlocking::NeverUnlocked;
        }
    } // namespace

    template <typename F> bool CardUnlocking::AnyUpTo(int32_t rank, F matches) const
    {
        for (const ArenaRankCards* entry : GetUnlockedCardsToRank(rank))
            if (matches(*entry))
                return true;
        return false;
    }

    // The bound is inclusive and the entries need no order: with ranks 1, 2 and 4, asking for 3
    // gives the first two. The pointers lead into RankUnlockCards, so they must not be kept across
    // a change to that list.
    std::vector<const ArenaRankCards*> CardUnlocking::GetUnlockedCardsToRank(int32_t rank) const
    {
        std::vector<const ArenaRankCards*> entries;
        for (const ArenaRankCards& entry : RankUnlockCards)
            if (entry.Rank <= rank)
                entries.push_back(&entry);
        return entries;
    }

    int32_t CardUnlocking::GetUnlockUnitRank(int32_t cardId) const
    {
        return FirstRank(RankUnlockCards, [&](const ArenaRankCards& e) { return Names(e.UnitCards, cardId); });
    }

    int32_t CardUnlocking::GetUnlockSpellRank(int32_t cardId) const
    {
        return FirstRank(RankUnlockCards, [&](const ArenaRankCards& e) { return Names(e.SpellCards, cardId); });
    }

    int32_t CardUnlocking::GetUnlockHeroRank(int32_t cardId) const
    {
        return FirstRank(RankUnlockCards, [&](const ArenaRankCards& e) { return Names(e.HeroCards, cardId); });
    }

    // Joins the hero lists in entry order without removing duplicates, so a hero listed under two
    // reached ranks appears twice.
    std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> CardUnlocking::
        GetUnlockedHeroCards(int32_t rank) const
    {
        std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> heroes;
        for (const ArenaRankCards* entry : GetUnlockedCardsToRank(rank))
            heroes.insert(heroes.end(), entry->HeroCards.begin(), entry->HeroCards.end());
        return heroes;
    }

    // Needs an exact match, unlike the lookups up to a rank. With entries for ranks 1 and 3,
    // asking for 2 gives null.
    const ArenaRankCards* CardUnlocking::GetRankUnlocks(int32_t rank) const
    {
        for (const ArenaRankCards& entry : RankUnlockCards)
            if (entry.Rank == rank)
                return &entry;
        return nullptr;
    }

    // One unit card of the rarity at or below the rank is enough. Rarities are compared by their
    // Value, so two rarity objects with the same number count as equal.
    bool CardUnlocking::IsUnitRarityUnlocked(const Korvel::Framework::MetaCards::GameCardRarity& rarity,
                                             int32_t arenaRank) const
    {
        return AnyUpTo(arenaRank, [&](const ArenaRankCards& e) { return HasRarity(e.UnitCards, rarity.Value); });
    }

    bool CardUnlocking::IsSpellRarityUnlocked(const Korvel::Framework::MetaCards::GameCardRarity& rarity,
                                              int32_t arenaRank) const
    {
        return AnyUpTo(arenaRank, [&](const ArenaRankCards& e) { return HasRarity(e.SpellCards, rarity.Value); });
    }

    bool CardUnlocking::IsHeroRarityUnlocked(const Korvel::Framework::MetaCards::GameCardRarity& rarity,
                                             int32_t arenaRank) const
    {
        return AnyUpTo(arenaRank, [&](const ArenaRankCards& e) { return HasRarity(e.HeroCards, rarity.Value); });
    }

    bool CardUnlocking::IsUnlockedInCompetitions(int32_t cardId) const
    {
        return Names(CompetitionUnlockCards, cardId);
    }
} // namespace Scripts::Cards
