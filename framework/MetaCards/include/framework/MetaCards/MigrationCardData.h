#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/CardStatsData.h"

#include <vector>

namespace Korvel::Framework::MetaCards
{
    // The card collections of older versions: id, count and level of each owned card.
    struct MigrationCardData
    {
        std::vector<CardStatsData> CardStats;
    };
} // namespace Korvel::Framework::MetaCards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::MigrationCardData>()
{
    using T = Korvel::Framework::MetaCards::MigrationCardData;
    return Record<T>("MigrationCardData").Field("CardStats", &T::CardStats);
}
