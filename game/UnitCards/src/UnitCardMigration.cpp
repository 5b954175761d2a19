/*
 * Converts old card records into the saved state of owned cards in one pass, keeping their order.
 * Each entry is looked up in the repository for its rarity, which together with the copy count
 * decides the level.
 */
#include "game/UnitCards/UnitCardMigration.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/UnitCards/MigrationHelper.h"

namespace Scripts::Runtime::Cards::Units
{
    std::vector<UnitDynamicStats> MigrateUnitCards(const std::vector<Korvel::Framework::MetaCards::CardStatsData>& old,
                                                   const UnitCardsRepositoryService& repository,
                                                   const Korvel::Framework::MetaCards::CardsUgradeDetails& upgrades)
    {
        std::vector<UnitDynamicStats> migrated;
        for (const auto& entry : old)
        {
            const Scripts::Cards::UnitCardReference* reference = repository.GetCardReference(entry.Id);
            if (reference == nullptr)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<UnitDynamicStats>().Error(
                    "The old card record names unit card {}, which the repository lacks; it is left out.", entry.Id);
                continue;
            }
            // CardVariant keeps its default of 0, so migrated cards start unpromoted. Entries are
            // not merged: two with the same id give two results.
            UnitDynamicStats stats;
            stats.id = entry.Id;
            // The full count is carried over; copies that count towards the level are not
            // subtracted.
            stats.count = entry.Count;
            stats.level = Scripts::Utils::MigrationHelper::GetCardLevelFromCount(reference->Rarity(), entry.Count,
                                                                                 upgrades);
            migrated.push_back(stats);
        }
        return migrated;
    }
} // namespace Scripts::Runtime::Cards::Units
