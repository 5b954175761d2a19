#pragma once

#include "game/Combat/Players/HeroCardReference.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/HeroCards/HeroCardsData.h"
#include "game/PlayerAccount/PlayerDetailsDataV1.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Cards
{
    class HeroesSettingCollection;
}

namespace Scripts::Runtime::Player
{
    // The heroes' part of turning an old single-record profile into today's records: old heroes
    // were known by name, had no rank or card count, and their base stats have changed since.
    class ProfileMigration
    {
    public:
        using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;
        using HeroStats = External_Assets::HexCombat::Scripts::Core::Players::HeroStats;

        struct RankAndCount
        {
            int32_t Rank = 0;
            int32_t Count = 0;
            friend bool operator==(const RankAndCount&, const RankAndCount&) = default;
        };

        // The current name in lower case against the old one without white space, apostrophes,
        // grave or acute accents, in lower case; compared as text.
        static bool NameMatches(const std::string& currentName, const std::string& oldName);
        // The first reference whose name matches; null when none does.
        static const HeroCardReference* FindByName(const std::vector<HeroCardReference>& heroes,
                                                   const std::string& oldName);
        // The first rank whose level cap lies above the old level, with the cards the rank below
        // needed (1 for the first); the starting rank and the cards below it when none does.
        static RankAndCount MigrateHeroCount(int32_t oldLevel, int32_t startingRank,
                                             const Configuration::HeroConfigurations::RankMap& ranks);
        // Moves each stat by the change of its base, caps it at the maximum (the excess becomes
        // points to distribute) and keeps it at least the new base.
        static void ProcessMigratedStats(HeroCardDetails& record, const HeroStats& newBase, const HeroStats& maximum,
                                         const HeroStats* oldBase);
        // The heroes record of an old profile: the heroes it names that still exist, then the
        // default heroes it lacks, every one's stats brought to today's bases. With no default
        // hero and no match the selected hero stays 0 and an error is logged.
        static std::shared_ptr<HeroCardsData> MigrateHeroes(const PlayerDetailsDataV1& data,
                                                            const std::vector<HeroCardReference>& heroes,
                                                            const Configuration::IZelvanConfiguration& configuration,
                                                            const Scripts::Cards::HeroesSettingCollection& settings);
    };
} // namespace Scripts::Runtime::Player
