/*
 * Turns authored map settings into ones scaled to a source value: it picks the range the value
 * falls in, sets battle powers from that range's interval and splits the range's resource value
 * among the resources by weight. GetSettings fills in a copy and passes each resource's money
 * value through CurrencyAmount, which turns it into a whole pickup amount.
 */
#include "game/Map/Interactables/DynamicMapInteractableSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Scripts::Runtime::Map::Interactables
{
    // An empty result from the rates leaves the authored value in place. The test asks whether
    // there is a result, not what its number is, so a non-finite value with any result, even 0,
    // gives 1.
    int32_t DynamicMapInteractableSettings::CurrencyAmount(const ICurrencyPickupRates& rates, int32_t pickupType,
                                                           float monetaryValue, int32_t authored)
    {
        // A share that cannot be computed (no weights at all) must not reach a whole number.
        if (!std::isfinite(monetaryValue))
            return rates.CalculateCurrencyAmount(pickupType, 0.0f) ? 1 : authored;
        const std::optional<int32_t> amount = rates.CalculateCurrencyAmount(pickupType, monetaryValue);
        if (!amount)
            return authored;
        return std::max(1, *amount);
    }

    MapInteractablesSettings DynamicMapInteractableSettings::GetSettings(float sourceValue,
                                                                         const ICurrencyPickupRates& rates) const
    {
        if (DynamicRanges.empty())
            throw std::logic_error("Dynamic map settings " + m_SpreadSheetId + " have no ranges.");

        // Takes the first range whose bound lies above the value, so the ranges must be sorted
        // upwards; a value past them all uses the last. With bounds 100, 200 and 300, a value of
        // 150 picks the second with an excess of 50, and 100 picks it with an excess of 0.
        size_t index = DynamicRanges.size() - 1;
        for (size_t i = 0; i < DynamicRanges.size(); ++i)
            if (DynamicRanges[i].Range > sourceValue)
            {
                index = i;
                break;
            }
        const DynamicRange& range = DynamicRanges[index];
        const float excess = index == 0 ? 0.0f : sourceValue - DynamicRanges[index - 1].Range;

        MapInteractablesSettings settings(*this);
        for (BattleInteractableSettings& battle : settings.Battles)
            battle.Power =
                BattlePowerModifier * (excess + range.PowerInterval.x +
                                       (range.PowerInterval.y - range.PowerInterval.x) * battle.DifficultyModificator);

        float guardedShares = 0.0f;
        float freeShares = 0.0f;
        for (const ResourceInteractableSettings& resource : settings.Resources)
            (resource.Guard > 0 ? guardedShares : freeShares) += resource.DynamicModificator;

        // With a value of 1000 and a free portion of 0.3, guarded resources share 700 and free
        // ones 300; a guarded weight of 2 out of 7 gets 200 before the exchange modifier.
        const float guardedValue = range.UnifiedResourceValue - range.UnifiedResourceValue * range.FreeResourcePortion;
        const float freeValue = range.UnifiedResourceValue * range.FreeResourcePortion;
        for (ResourceInteractableSettings& resource : settings.Resources)
        {
            const bool guarded = resource.Guard > 0;
            const float value = guarded ? guardedValue : freeValue;
            const float shares = guarded ? guardedShares : freeShares;
            const float monetary =
                shares != 0.0f ? resource.DynamicModificator * (value / shares * range.ResourceExchangeRateModifier)
                               : std::numeric_limits<float>::quiet_NaN();
            resource.Value = CurrencyAmount(rates, resource.Type, monetary, resource.Value);
        }
        return settings;
    }
} // namespace Scripts::Runtime::Map::Interactables
