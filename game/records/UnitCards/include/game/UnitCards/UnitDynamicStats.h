#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/IGameCard.h"

#include <cstdint>

namespace Scripts::Runtime::Cards::Units
{
    // The saved state of one owned unit or spell card; spell cards keep variant 0. Records of
    // older builds named the id, count and level "Id", "Count" and "Level"; they read the same.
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

} // namespace Scripts::Runtime::Cards::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Cards::Units::UnitDynamicStats>()
{
    using T = Scripts::Runtime::Cards::Units::UnitDynamicStats;
    return Record<T>("UnitDynamicStats")
        .Field("CardVariant", &T::CardVariant)
        .Field("id", &T::id)
        .ReadAlso("Id")
        .Field("count", &T::count)
        .ReadAlso("Count")
        .Field("level", &T::level)
        .ReadAlso("Level");
}
