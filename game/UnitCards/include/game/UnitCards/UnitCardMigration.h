#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/CardStatsData.h"
#include "framework/MetaCards/CardsUgradeDetails.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/UnitCards/ZelvanCardUnitService.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    // The saved state of one owned unit or spell card; spell cards keep variant 0.
    class UnitDynamicStats : public Korvel::Framework::MetaCards::IGameCardDynamicStats
    {
    public:
        int32_t CardVariant = 0;
        int32_t id = 0;
        int32_t count = 0;
        int32_t level = 1;

        int32_t Id() const override { return id; }
        void SetId(int32_t value) override { id = value; }
        int32_t Count() const override { return count; }
        void SetCount(int32_t value) override { count = value; }
        int32_t Level() const override { return level; }
        void SetLevel(int32_t value) override { level = value; }
    };

    // The cards of an old "Cards" record, each at the level its copy count reaches for its
    // rarity. An entry whose card the repository no longer has is logged and left out, so the
    // other cards survive.
    std::vector<UnitDynamicStats> MigrateUnitCards(const std::vector<Korvel::Framework::MetaCards::CardStatsData>& old,
                                                   const UnitCardsRepositoryService& repository,
                                                   const Korvel::Framework::MetaCards::CardsUgradeDetails& upgrades);
} // namespace Scripts::Runtime::Cards::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Cards::Units::UnitDynamicStats>()
{
    using T = Scripts::Runtime::Cards::Units::UnitDynamicStats;
    return Record<T>("UnitDynamicStats")
        .Field("CardVariant", &T::CardVariant)
        .Field("id", &T::id)
        .Field("count", &T::count)
        .Field("level", &T::level);
}
