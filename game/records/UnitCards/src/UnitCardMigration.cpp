/*
 * Converts old card records into the unit stats used now. A shared routine walks the old entries
 * in order, asks a lookup function for the card's rarity and derives a level from rarity and
 * count. The unit entry point supplies that lookup from the card repository, so the shared routine
 * needs no repository of its own. Entries for unknown cards are logged and dropped, so the result
 * may be shorter than the input.
 */
#include "game/UnitCards/UnitCardMigration.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/UnitCards/MigrationHelper.h"

namespace Scripts::Runtime::Cards::Units
{
    std::vector<UnitDynamicStats> MigrateCardStats(const std::vector<Korvel::Framework::MetaCards::CardStatsData>& old,
                                                   const std::function<std::optional<int32_t>(int32_t)>& rarityOf,
                                                   const Korvel::Framework::MetaCards::CardsUgradeDetails& upgrades,
                                                   std::string_view kind)
    {
        std::vector<UnitDynamicStats> migrated;
        for (const auto& entry : old)
        {
            const std::optional<int32_t> rarity = rarityOf(entry.Id);
            if (!rarity)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<UnitDynamicStats>().Error(
                    "The old card record names {} card {}, which the repository lacks; it is left out.", kind,
                    entry.Id);
                continue;
            }
            UnitDynamicStats stats;
            stats.id = entry.Id;
            stats.count = entry.Count;
            // The level is worked out from the count, not read from the old record. With
            // thresholds 2, 4 and 10 for the rarity, a count of 4 gives level 3.
            stats.level = Scripts::Utils::MigrationHelper::GetCardLevelFromCount(*rarity, entry.Count, upgrades);
            migrated.push_back(stats);
        }
        return migrated;
    }

    std::vector<UnitDynamicStats> MigrateUnitCards(const std::vector<Korvel::Framework::MetaCards::CardStatsData>& old,
                                                   const UnitCardsRepositoryService& repository,
                                                   const Korvel::Framework::MetaCards::CardsUgradeDetails& upgrades)
    {
        return MigrateCardStats(
            old,
            [&](int32_t id) -> std::optional<int32_t>
            {
                // An id the repository lacks becomes nullopt, which is what makes the shared
                // routine skip the entry.
                const Scripts::Cards::UnitCardReference* reference = repository.GetCardReference(id);
                return reference != nullptr ? std::optional<int32_t>(reference->Rarity()) : std::nullopt;
            },
            upgrades, "unit");
    }
} // namespace Scripts::Runtime::Cards::Units
