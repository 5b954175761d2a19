#pragma once

#include "framework/MetaCards/CardStatsData.h"
#include "framework/MetaCards/CardsUgradeDetails.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"
#include "game/UnitCards/UnitDynamicStats.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    // The cards of an old card record, each at the level its copy count reaches for its rarity
    // (the old level is not used). `rarityOf` answers a card id with its rarity value, or none
    // when the repository no longer has the card: such an entry is logged and left out, so the
    // other cards survive.
    std::vector<UnitDynamicStats> MigrateCardStats(const std::vector<Korvel::Framework::MetaCards::CardStatsData>& old,
                                                   const std::function<std::optional<int32_t>(int32_t)>& rarityOf,
                                                   const Korvel::Framework::MetaCards::CardsUgradeDetails& upgrades,
                                                   std::string_view kind);

    // The same for an old "Cards" record of unit cards.
    std::vector<UnitDynamicStats> MigrateUnitCards(const std::vector<Korvel::Framework::MetaCards::CardStatsData>& old,
                                                   const UnitCardsRepositoryService& repository,
                                                   const Korvel::Framework::MetaCards::CardsUgradeDetails& upgrades);
} // namespace Scripts::Runtime::Cards::Units
