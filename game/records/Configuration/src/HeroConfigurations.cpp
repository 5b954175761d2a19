/*
 * Answers what a hero rank, rarity or ability tier gives: card slots, upgrade details and ability
 * level costs. Slot questions scan the configured rows on each call. Rank and ability questions go
 * through two maps keyed by number, which are built from the settings on first use and then kept,
 * so settings edited after that first lookup no longer change the answers. A hero's upgrade
 * details pass from its rarity to that rarity's rank map and then to the rank. Keys that are not
 * listed raise std::out_of_range, while settings that cannot form a table raise
 * std::invalid_argument.
 */
#include "game/Configuration/HeroConfigurations.h"

#include "framework/MetaCards/IGameCard.h"
#include "game/Combat/IPlayerHero.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Configuration
{
    namespace
    {
        const RankHeroSlostsCount& LastRow(const std::vector<RankHeroSlostsCount>& rows)
        {
            if (rows.empty())
                throw std::out_of_range("The hero configuration has no rank slot rows.");
            return rows.back();
        }

        template <typename Map, typename Value>
        void AddUnique(Map& map, int32_t key, Value value, const std::string& what)
        {
            // emplace leaves the existing entry alone when the key is taken and reports false, so
            // without this check the second row would be dropped unnoticed.
            if (!map.emplace(key, std::move(value)).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            std::to_string(key) + " (" + what + ")");
        }

        // Returns a reference into the map, so the map must outlive the result. The public lookups
        // hand such references on to their callers, which works because they point into the kept
        // maps and not into locals.
        template <typename Map> const auto& At(const Map& map, int32_t key, const std::string& what)
        {
            const auto found = map.find(key);
            if (found == map.end())
                throw std::out_of_range("The given key '" + std::to_string(key) + "' was not present in the hero " +
                                        what + " table.");
            return found->second;
        }

        // Finds the first row, in listed order, whose count exceeds the zero-based slot index.
        // With unit slots 3, 4, 5 at ranks 1, 3, 5, index 3 gives rank 3 because 4 > 3. An index
        // that no row reaches gives the last row's rank, and an empty table throws from LastRow.
        template <typename Count> int UnlockRank(const std::vector<RankHeroSlostsCount>& rows, int index, Count count)
        {
            for (const RankHeroSlostsCount& row : rows)
                if (count(row) > index)
                    return row.Rank;
            return LastRow(rows).Rank;
        }
    } // namespace

    HeroCardUpgradeDetails::operator ::Scripts::Cards::ZelvanCardUpgrade() const
    {
        ::Scripts::Cards::ZelvanCardUpgrade upgrade;
        upgrade.SetCardsNeededForNextLevel(CardsNeededForNextLevel);
        upgrade.SetMaxLevel(MaxLevel);
        upgrade.Resources = Resources;
        return upgrade;
    }

    const RankHeroSlostsCount& HeroConfigurations::GetRankSlotConfig(int rank) const
    {
        // Fetched first because LastRow throws on an empty table, which keeps front() below from
        // being called on one.
        const RankHeroSlostsCount& last = LastRow(RankSlotConfiguration);
        if (rank < 1)
            return RankSlotConfiguration.front();
        for (const RankHeroSlostsCount& row : RankSlotConfiguration)
            if (row.Rank == rank)
                return row;
        // A rank above 0 without its own row gets the last row, not the nearest lower one: with
        // rows for 1, 3 and 5, rank 2 is answered by row 5.
        return last;
    }

    int HeroConfigurations::GetUnitSlotUnlockRank(int index) const
    {
        return UnlockRank(RankSlotConfiguration, index, [](const RankHeroSlostsCount& row) { return row.UnitSlots; });
    }

    int HeroConfigurations::GetSpelltSlotUnlockRank(int index) const
    {
        return UnlockRank(RankSlotConfiguration, index, [](const RankHeroSlostsCount& row) { return row.SpellSlots; });
    }

    const std::map<int32_t, HeroConfigurations::RankMap>& HeroConfigurations::RankSetup() const
    {
        if (!m_RankSetup)
        {
            // Filled as a local and stored only when complete. If a setting throws halfway, the
            // member stays empty and the next call builds and throws again instead of serving half
            // a table.
            std::map<int32_t, RankMap> setup;
            for (const HeroRaritySetting& setting : RarityRankConfiguration.Settings)
            {
                // The key is the number inside the rarity, so two different rarity objects with
                // the same Value count as a duplicate.
                const auto* rarity = setting.Rarity.Get();
                if (rarity == nullptr)
                    throw std::invalid_argument("A hero rarity setting names no rarity ('" + setting.Rarity.Key() +
                                                "').");
                RankMap ranks;
                for (const HeroRankSettings& rank : setting.Ranks)
                    AddUnique(ranks, rank.Rank, rank, "rank of rarity " + std::to_string(rarity->Value));
                AddUnique(setup, rarity->Value, std::move(ranks), "rarity");
            }
            m_RankSetup = std::move(setup);
        }
        return *m_RankSetup;
    }

    const std::map<int32_t, std::map<int32_t, HeroAbilityLevelSettings>>& HeroConfigurations::AbilityLevelSetup() const
    {
        if (!m_AbilityLevelSetup)
        {
            // Built the same way as the rank table: tier value first, then level, with repeats
            // refused at both depths. One bad tier therefore fails lookups for every tier.
            std::map<int32_t, std::map<int32_t, HeroAbilityLevelSettings>> setup;
            for (const HeroAbilityTierLevelSetup& tierSetup : AbilityUpgradeConfiguration.Settings)
            {
                const auto* tier = tierSetup.Tier.Get();
                if (tier == nullptr)
                    throw std::invalid_argument("A hero ability cost setting names no tier ('" + tierSetup.Tier.Key() +
                                                "').");
                std::map<int32_t, HeroAbilityLevelSettings> levels;
                for (const HeroAbilityLevelSettings& level : tierSetup.Levels)
                    AddUnique(levels, level.Level, level, "level of tier " + std::to_string(tier->TierValue));
                AddUnique(setup, tier->TierValue, std::move(levels), "tier");
            }
            m_AbilityLevelSetup = std::move(setup);
        }
        return *m_AbilityLevelSetup;
    }

    ::Scripts::Cards::ZelvanCardUpgrade HeroConfigurations::GetSettings(
        const Korvel::Framework::MetaCards::GameCardRarity& rarity, int rank) const
    {
        const RankMap& ranks = GetHeroRaritySetup(rarity.Value);
        return At(ranks, rank, "rank (rarity " + std::to_string(rarity.Value) + ")").UpgradeDetails;
    }

    ::Scripts::Cards::ZelvanCardUpgrade HeroConfigurations::GetHeroUpgradeDetails(
        const External_Assets::HexCombat::Scripts::Core::IPlayerHero& hero) const
    {
        // The hero interface is cast sideways to the card interface to reach the rarity. The
        // pointer form yields null for a hero that is no game card, which becomes std::bad_cast.
        const auto* card = dynamic_cast<const Korvel::Framework::MetaCards::IGameCard*>(&hero);
        if (card == nullptr)
            throw std::bad_cast();
        const auto* rarity = card->Rarity();
        if (rarity == nullptr)
            throw std::out_of_range("The hero '" + hero.Id() + "' has no rarity for the hero rank table.");
        return GetSettings(*rarity, hero.Rank());
    }

    int HeroConfigurations::GetHeroMaxRank(const Korvel::Framework::MetaCards::GameCardRarity& rarity) const
    {
        const RankMap& ranks = GetHeroRaritySetup(rarity.Value);
        // A rarity may be listed with no ranks, which passes the rarity lookup. It has to be
        // caught here because rbegin() of an empty map must not be dereferenced.
        if (ranks.empty())
            throw std::out_of_range("The hero rank table lists no rank for rarity " + std::to_string(rarity.Value) +
                                    ".");
        // The map is sorted by rank, so its last key is the highest rank whatever the listed
        // order: 1, 2, 3, 7 gives 7, not the row count 4.
        return ranks.rbegin()->first;
    }

    const HeroConfigurations::RankMap& HeroConfigurations::GetHeroRaritySetup(int rarity) const
    {
        return At(RankSetup(), rarity, "rarity");
    }

    const HeroAbilityLevelSettings& HeroConfigurations::GetAbilitySettings(
        const External_Assets::HexCombat::Scripts::Core::Players::AbilityTier& tier, int level) const
    {
        const auto& levels = At(AbilityLevelSetup(), tier.TierValue, "ability tier");
        // Level 1 reads the level 2 row, so both give the same settings. Other levels are looked
        // up as they are and throw when not listed.
        return At(levels, level == 1 ? 2 : level, "ability level (tier " + std::to_string(tier.TierValue) + ")");
    }
} // namespace Scripts::Runtime::Configuration
