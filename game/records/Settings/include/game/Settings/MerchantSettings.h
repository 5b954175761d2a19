/*
 * Stores the merchants' offers for the maps and finds the merchant of a given map.
 * MerchantSettings owns a list of per-map records, each with its three offers held by value, and
 * GetMerchantSettings hands out a pointer into that list. The descriptions after the namespace
 * make the nested structs and enums known to reflection, as the list cannot be described without
 * them.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "framework/Settings/SettingObject.h"
#include "framework/Settings/SettingsCollection.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map
{
    // The numbers are written out, so reordering the lines does not change them; a new value also
    // needs its name in DescribeEnum below.
    enum class MapMerchantItemPriceType
    {
        Free = 0,
        Paid = 1,
        Ad = 2,
    };

    enum class MapMerchantItemRewardType
    {
        Resource = 0,
        Chest = 1,
        Unit = 2,
    };

    // One of a merchant's three offers.
    struct MerchantItemSettings
    {
        int32_t MerchantItemIndex = 0;
        MapMerchantItemPriceType PriceType = MapMerchantItemPriceType::Free;
        int32_t PriceCurrencyId = 0;
        int32_t PriceAmount = 0;
        MapMerchantItemRewardType RewardType = MapMerchantItemRewardType::Resource;
        int32_t RewardId = 0;
        int32_t RewardAmount = 0;
    };

    // The merchant of one map: a free, a paid and an ad-watched offer.
    struct MapMerchantSettings
    {
        int32_t MapID = 0;
        // The slot does not set the kind of price: all three offers start with PriceType Free, and
        // each carries its own.
        MerchantItemSettings FreeItem;
        MerchantItemSettings PaidItem;
        MerchantItemSettings AdItem;
    };

    // The merchants of every map (settings "MerchantSettings").
    class MerchantSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(MerchantSettings, Korvel::Framework::Settings::SettingObject);

        std::vector<MapMerchantSettings> MapMerchantSettingsCollection;

        // The first merchant of the map; null when the map has none.
        const MapMerchantSettings* GetMerchantSettings(int32_t mapId) const
        {
            // Binding by reference matters, since the address returned is that of the list's
            // element; a copy would be gone after the loop. With two entries for map 7, the
            // earlier one is returned. The pointer lasts only until the list is resized or
            // replaced.
            for (const auto& merchant : MapMerchantSettingsCollection)
                if (merchant.MapID == mapId)
                    return &merchant;
            return nullptr;
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = MerchantSettings;
            return Engine::Reflect::Record<T>("MerchantSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("MapMerchantSettingsCollection", &T::MapMerchantSettingsCollection);
        }
    };

    using MerchantSettingsCollection = Korvel::Framework::Settings::SettingsCollection<MerchantSettings>;
} // namespace Scripts::Runtime::Map

// Stands outside Scripts::Runtime::Map because a specialization must be declared in a namespace
// that encloses the primary template's.
template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Map::MapMerchantItemPriceType>()
{
    using E = Scripts::Runtime::Map::MapMerchantItemPriceType;
    return Enum<E>("MapMerchantItemPriceType").Value("Free", E::Free).Value("Paid", E::Paid).Value("Ad", E::Ad);
}

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Map::MapMerchantItemRewardType>()
{
    using E = Scripts::Runtime::Map::MapMerchantItemRewardType;
    return Enum<E>("MapMerchantItemRewardType")
        .Value("Resource", E::Resource)
        .Value("Chest", E::Chest)
        .Value("Unit", E::Unit);
}

// A plain struct is described by this specialization, whereas MerchantSettings carries a private
// Describe of its own. Record is found unqualified because the function belongs to
// Engine::Reflect.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MerchantItemSettings>()
{
    using T = Scripts::Runtime::Map::MerchantItemSettings;
    return Record<T>("MerchantItemSettings")
        .Field("MerchantItemIndex", &T::MerchantItemIndex)
        .Field("PriceType", &T::PriceType)
        .Field("PriceCurrencyId", &T::PriceCurrencyId)
        .Field("PriceAmount", &T::PriceAmount)
        .Field("RewardType", &T::RewardType)
        .Field("RewardId", &T::RewardId)
        .Field("RewardAmount", &T::RewardAmount);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapMerchantSettings>()
{
    using T = Scripts::Runtime::Map::MapMerchantSettings;
    return Record<T>("MapMerchantSettings")
        .Field("MapID", &T::MapID)
        .Field("FreeItem", &T::FreeItem)
        .Field("PaidItem", &T::PaidItem)
        .Field("AdItem", &T::AdItem);
}
