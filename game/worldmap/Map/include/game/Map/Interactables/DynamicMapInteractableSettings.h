#pragma once

#include "engine/core/Vector2.h"
#include "engine/reflect/VectorJson.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Map::Interactables
{
    struct DynamicRange
    {
        // Exclusive upper bound of the source values of this range.
        float Range = 0;
        // x: power at difficulty 0, y: power at difficulty 1.
        Engine::Vector2 PowerInterval;
        // Total value of the range's currency resources.
        float UnifiedResourceValue = 0;
        // Share of that value placed in unguarded resources.
        float FreeResourcePortion = 0;
        float ResourceExchangeRateModifier = 0;
    };

    // Turns a monetary value into an amount of the currency a pick-up kind gives, through
    // the currency's exchange rate (CalculateCurrencyAmount); nothing for a kind that is no
    // currency.
    class ICurrencyPickupRates
    {
    public:
        virtual ~ICurrencyPickupRates() = default;
        virtual std::optional<int32_t> CalculateCurrencyAmount(int32_t pickupType, float monetaryValue) const = 0;
    };

    // Map object settings scaled from one source value (the army power a dungeon was
    // unlocked with).
    class DynamicMapInteractableSettings : public MapInteractablesSettings
    {
    public:
        ENGINE_DECLARE_BASES(DynamicMapInteractableSettings, MapInteractablesSettings);

        std::shared_ptr<MapInteractablesSettings> Clone() const override
        {
            return std::make_shared<DynamicMapInteractableSettings>(*this);
        }

        std::vector<DynamicRange> DynamicRanges;
        float BattlePowerModifier = 1;
        std::string m_SpreadSheetId;

        // A new scaled copy; this asset is not changed. std::logic_error without ranges.
        MapInteractablesSettings GetSettings(float sourceValue, const ICurrencyPickupRates& rates) const;

        // The amount for a currency resource: at least 1, also when the share cannot be
        // computed (a zero share sum).
        static int32_t CurrencyAmount(const ICurrencyPickupRates& rates, int32_t pickupType, float monetaryValue,
                                      int32_t authored);
    };
} // namespace Scripts::Runtime::Map::Interactables

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::DynamicRange>()
{
    using T = Scripts::Runtime::Map::Interactables::DynamicRange;
    return Record<T>("DynamicRange")
        .Field("Range", &T::Range)
        .Field("PowerInterval", &T::PowerInterval)
        .Field("UnifiedResourceValue", &T::UnifiedResourceValue)
        .Field("FreeResourcePortion", &T::FreeResourcePortion)
        .Field("ResourceExchangeRateModifier", &T::ResourceExchangeRateModifier);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Interactables::DynamicMapInteractableSettings>()
{
    using T = Scripts::Runtime::Map::Interactables::DynamicMapInteractableSettings;
    return Record<T>("DynamicMapInteractableSettings")
        .Base<Scripts::Runtime::Map::Interactables::MapInteractablesSettings>()
        .Field("DynamicRanges", &T::DynamicRanges)
        .Field("BattlePowerModifier", &T::BattlePowerModifier)
        .Field("m_SpreadSheetId", &T::m_SpreadSheetId);
}
