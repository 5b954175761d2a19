/*
 * Converts old heroes in three passes over one new record. MigrateHeroes first picks the selected
 * hero, then copies the old heroes that FindByName still recognises, with ranks and counts from
 * MigrateHeroCount, and adds the missing default heroes. The stats pass comes last, because it
 * works on the finished list and finds definitions by the new ids. The functions keep no state
 * between calls.
 */
#include "game/PlayerAccount/ProfileMigration.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/HeroCards/HeroesSettingCollection.h"

#include <algorithm>
#include <cctype>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Player
{
    namespace
    {
        std::string Lower(std::string text)
        {
            // The lambda takes an unsigned char because std::tolower is undefined for negative
            // values, which the bytes of non-ASCII letters can be where char is signed.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return text;
        }

        // Without white space, U+0027, U+0060 and U+00B4 (two bytes in UTF-8).
        std::string Stripped(const std::string& text)
        {
            std::string kept;
            for (size_t i = 0; i < text.size(); ++i)
            {
                const auto c = static_cast<unsigned char>(text[i]);
                if (std::isspace(c) || c == '\'' || c == '`')
                    continue;
                // Both bytes must match before either is dropped, so other characters that begin
                // with 0xC2 are kept. The length test comes first, so a 0xC2 at the very end is
                // kept too.
                if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB4)
                {
                    ++i;
                    continue;
                }
                kept.push_back(text[i]);
            }
            return kept;
        }
    } // namespace

    bool ProfileMigration::NameMatches(const std::string& currentName, const std::string& oldName)
    {
        // Only the old name is stripped: "Iron Wolf's" becomes "ironwolfs" and matches a current
        // "IronWolfs".
        return Lower(currentName) == Lower(Stripped(oldName));
    }

    const ProfileMigration::HeroCardReference* ProfileMigration::FindByName(
        const std::vector<HeroCardReference>& heroes, const std::string& oldName)
    {
        for (const HeroCardReference& hero : heroes)
            if (NameMatches(hero.Name(), oldName))
                return &hero;
        return nullptr;
    }

    // Relies on the map giving its ranks in ascending order. Say rank 1 has cap 10 and needs 5
    // cards, and rank 2 has cap 20. Level 12 passes rank 1 and stops at rank 2 with 5 cards. Level
    // 10 does the same, because the comparison is strict. Level 40 passes both, and with starting
    // rank 2 the result is rank 2 with 5 cards.
    ProfileMigration::RankAndCount ProfileMigration::MigrateHeroCount(
        int32_t oldLevel, int32_t startingRank, const Configuration::HeroConfigurations::RankMap& ranks)
    {
        int32_t previous = 1;
        // Stays 1 when the map has no rank just below the starting one.
        int32_t start = 1;
        for (const auto& [rank, settings] : ranks)
        {
            if (rank == startingRank - 1)
                start = settings.UpgradeDetails.CardsNeededForNextLevel;
            if (oldLevel < settings.UpgradeDetails.MaxLevel)
                return {rank, previous};
            previous = settings.UpgradeDetails.CardsNeededForNextLevel;
        }
        return {startingRank, start};
    }

    void ProfileMigration::ProcessMigratedStats(HeroCardDetails& record, const HeroStats& newBase,
                                                const HeroStats& maximum, const HeroStats* oldBase)
    {
        // Without an old base the base counts as unchanged, so the stats are only held within
        // their limits.
        const HeroStats& before = oldBase != nullptr ? *oldBase : newBase;
        for (int stat = 1; stat <= 5; ++stat)
        {
            int32_t current = record.Stats.GetStat(stat);
            if (before.GetStat(stat) != newBase.GetStat(stat))
                current += newBase.GetStat(stat) - before.GetStat(stat);
            // Uses the value before it is capped, or the excess would be lost. With a stat of 12,
            // a base going from 5 to 7 and a maximum of 13, current is 14: 1 point goes to
            // StatsToDistribute and 13 is stored. A stat of 3 with the same bases becomes 5 and is
            // raised to 7.
            record.StatsToDistribute += std::max(0, current - maximum.GetStat(stat));
            record.Stats.SetStat(std::max(newBase.GetStat(stat), std::min(current, maximum.GetStat(stat))), stat);
        }
    }

    std::shared_ptr<HeroCardsData> ProfileMigration::MigrateHeroes(
        const PlayerDetailsDataV1& data, const std::vector<HeroCardReference>& heroes,
        const Configuration::IZelvanConfiguration& configuration,
        const Scripts::Cards::HeroesSettingCollection& settings)
    {
        auto record = std::make_shared<HeroCardsData>();
        const auto& defaults = configuration.DefaultHeroes();
        if (const HeroCardReference* selected = FindByName(heroes, data.HeroName))
            record->SelectedHero = selected->Id();
        else if (!defaults.empty() && defaults.front() != nullptr)
            record->SelectedHero = defaults.front()->Id();
        else
            LoggingConfiguration::GetLogger<ProfileMigration>().Error(
                "The old profile's hero '{}' matches no hero and no default hero is configured: no hero is "
                "selected.",
                data.HeroName);

        const auto* heroConfig = configuration.HeroConfig();
        const auto* levels = settings.HeroLevelsConfig;
        for (const HeroDetails& old : data.Heroes)
        {
            const HeroCardReference* reference = FindByName(heroes, old.HeroName);
            // An old hero whose name matches nothing is dropped, together with its level and
            // units.
            if (reference == nullptr)
                continue;
            HeroCardDetails hero;
            const RankAndCount rank = heroConfig != nullptr
                                          ? MigrateHeroCount(old.Level, reference->StartingRank(),
                                                             heroConfig->GetHeroRaritySetup(reference->Rarity()))
                                          : RankAndCount{reference->StartingRank(), 1};
            hero.Id = reference->Id();
            hero.Count = rank.Count;
            // The level search can stop at a rank below the one this hero starts with, so the
            // starting rank is the lower limit: a result of 1 with a starting rank of 3 gives 3.
            hero.Rank = std::max(reference->StartingRank(), rank.Rank);
            hero.Level = old.Level;
            // Taken from the level table so that it agrees with the kept level; without a table it
            // is 0.
            hero.Experience = levels != nullptr ? levels->GetLevelExperience(old.Level) : 0;
            hero.Stats = old.Stats;
            hero.StatsToDistribute = old.StatsToDistribute;
            hero.CurrentMana = old.CurrentMana;
            hero.Units = old.Units;
            record->Heroes.push_back(std::move(hero));
        }
        for (const auto& definition : defaults)
        {
            // Compared by id, so a default hero already taken from the old profile keeps its
            // progress and is not added twice.
            if (definition == nullptr ||
                std::any_of(record->Heroes.begin(), record->Heroes.end(),
                            [&](const HeroCardDetails& hero) { return hero.Id == definition->Id(); }))
                continue;
            HeroCardDetails hero;
            hero.Id = definition->Id();
            hero.Count = 1;
            hero.Experience = 0;
            hero.Level = 1;
            hero.Stats = definition->Stats;
            hero.StatsToDistribute = 0;
            // Follows from the definition's Magic: a value of 5 gives 5 * 2 + 10 = 20.
            hero.CurrentMana = definition->Stats.Magic * 2 + 10;
            hero.Rank = definition->StartingRank;
            record->Heroes.push_back(std::move(hero));
        }

        const auto* oldStats = settings.ZelvanOldBaseStatsConfiguration.Get();
        for (HeroCardDetails& hero : record->Heroes)
        {
            const HeroCardReference* reference = settings.GetHero(hero.Id);
            const auto definition = reference != nullptr ? reference->GetHero() : nullptr;
            // A hero without a definition has no bases or limits to compare with, so it stays in
            // the record with its stats as they are.
            if (definition == nullptr)
                continue;
            ProcessMigratedStats(hero, definition->Stats, definition->MaxsStats,
                                 oldStats != nullptr ? oldStats->GetOldBaseStats(hero.Id) : nullptr);
        }
        return record;
    }
} // namespace Scripts::Runtime::Player
