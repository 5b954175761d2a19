#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Merchant
{
    // The merchant of one map: met or not, until when his offer lasts, which items were taken.
    struct MapMerchantData
    {
        static constexpr size_t RewardCount = 3;

        int32_t MapId = 0;
        bool Visited = false;
        Korvel::Framework::Core::Serialization::SerializableDateTime ExpirationDate;
        std::vector<bool> RewardsClaimed = std::vector<bool>(RewardCount, false);
    };

    // The saved record "Merchant_Data": one entry per map asked about.
    struct MerchantData
    {
        std::vector<MapMerchantData> MapMerchants;
    };
} // namespace Scripts::Runtime::Merchant

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Merchant::MapMerchantData>()
{
    using T = Scripts::Runtime::Merchant::MapMerchantData;
    return Record<T>("MapMerchantData")
        .Field("MapId", &T::MapId)
        .Field("Visited", &T::Visited)
        .Field("ExpirationDate", &T::ExpirationDate)
        .Field("RewardsClaimed", &T::RewardsClaimed);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Merchant::MerchantData>()
{
    using T = Scripts::Runtime::Merchant::MerchantData;
    return Record<T>("MerchantData").Field("MapMerchants", &T::MapMerchants);
}
