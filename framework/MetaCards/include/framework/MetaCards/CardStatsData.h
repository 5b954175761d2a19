#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/IGameCard.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace Korvel::Framework::MetaCards
{
    // Id, count and level of one card: the shape a card's default state is built from, and the
    // element of the old saved card collections.
    struct CardStatsData
    {
        int32_t Id = 0;
        int32_t Count = 0;
        int32_t Level = 0;

        // A new state record of class S with these three values; its other fields keep their
        // defaults.
        template <typename S>
        requires std::derived_from<S, IGameCardDynamicStats> && std::is_default_constructible_v<S> std::shared_ptr<S>
        ToData()
        const
        {
            auto data = std::make_shared<S>();
            data->SetId(Id);
            data->SetCount(Count);
            data->SetLevel(Level);
            return data;
        }
    };
} // namespace Korvel::Framework::MetaCards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::CardStatsData>()
{
    using T = Korvel::Framework::MetaCards::CardStatsData;
    return Record<T>("CardStatsData").Field("Id", &T::Id).Field("Count", &T::Count).Field("Level", &T::Level);
}
