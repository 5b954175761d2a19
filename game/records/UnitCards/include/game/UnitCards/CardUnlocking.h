#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Cards/GameCardReference.h"
#include "game/UnitCards/ArenaRankCards.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace Scripts::Cards
{
    // Which cards each arena rank unlocks, and which cards competitions unlock. The entries stay
    // in designer order and nothing asks them to be sorted or their ranks unique: a card's unlock
    // rank is the rank of the first entry that names it.
    class CardUnlocking : public Engine::DataAssetOf<CardUnlocking>
    {
    public:
        static constexpr int32_t NeverUnlocked = INT_MAX;

        std::vector<ArenaRankCards> RankUnlockCards;
        std::vector<GameCardReference<>> CompetitionUnlockCards;

        // The entries with Rank <= rank, in list order.
        std::vector<const ArenaRankCards*> GetUnlockedCardsToRank(int32_t rank) const;
        // NeverUnlocked when no entry names the card.
        int32_t GetUnlockUnitRank(int32_t cardId) const;
        int32_t GetUnlockSpellRank(int32_t cardId) const;
        int32_t GetUnlockHeroRank(int32_t cardId) const;
        // The hero references of the entries with Rank <= rank, entry by entry (a hero named twice
        // is listed twice).
        std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> GetUnlockedHeroCards(
            int32_t rank) const;
        // The first entry of exactly that rank, or null.
        const ArenaRankCards* GetRankUnlocks(int32_t rank) const;
        // Whether a unit (spell, hero) card of the rarity's value is named by an entry up to the rank.
        bool IsUnitRarityUnlocked(const Korvel::Framework::MetaCards::GameCardRarity& rarity, int32_t arenaRank) const;
        bool IsSpellRarityUnlocked(const Korvel::Framework::MetaCards::GameCardRarity& rarity, int32_t arenaRank) const;
        bool IsHeroRarityUnlocked(const Korvel::Framework::MetaCards::GameCardRarity& rarity, int32_t arenaRank) const;
        // Whether a competition reference has the id.
        bool IsUnlockedInCompetitions(int32_t cardId) const;

    private:
        template <typename F> bool AnyUpTo(int32_t rank, F matches) const;
    };
} // namespace Scripts::Cards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::CardUnlocking>()
{
    using T = Scripts::Cards::CardUnlocking;
    return Record<T>("CardUnlocking")
        .Field("RankUnlockCards", &T::RankUnlockCards)
        .Field("CompetitionUnlockCards", &T::CompetitionUnlockCards);
}
