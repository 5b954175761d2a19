#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/PlayerArmy/UnitHealingSettings.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Player
{
    // A multiplier that holds from an arena rank on.
    struct ArenaCoefficient
    {
        int32_t Rank = 0;
        float Value = 0;
    };

    // Healing scaled by the best arena reached: a fully destroyed stack costs the maximum price
    // and takes the maximum time, each times the rank's coefficient; light damage heals free.
    class ArenaBasedUnitHealingSettings final : public UnitHealingSettings
    {
    public:
        KORVEL_SETTING(ArenaBasedUnitHealingSettings, UnitHealingSettings);

        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> m_HealingCurrency;
        int32_t m_MaxCurrencyPrice = 0;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan m_MaxTime;
        float m_FreeHealingThresholdDamage = 0;
        std::vector<ArenaCoefficient> m_ArenaCoefficientForCurrency;
        std::vector<ArenaCoefficient> m_ArenaCoefficientForTime;

        bool IsHealingFree(Context& context, const Stack& stack) const override;
        bool IsHealingFree(Context& context, const Army& army) const override;
        double GetHealingTimeOfOneUnit(Context& context, const Stack& stack) const override;
        double GetStackHealingTime(Context& context, const Stack& stack) const override;
        double GetArmyHealingTime(Context& context, const Army& army) const override;
        CurrencyChange GetStackHealingCost(Context& context, const Stack& stack) const override;
        CurrencyChange GetArmyHealingCost(Context& context, const Army& army) const override;

        bool IsHealFree(const Units::CardUnitStack& stack) const;
        bool IsHealFree(const Army& army) const;
        // The value of the last entry whose rank is at most the given one; the first entry's
        // below them all. std::logic_error for an empty list.
        static float FindCoefficient(int32_t rank, const std::vector<ArenaCoefficient>& coefficients);
        // The largest damage over the army; 0 for an empty one.
        static float MostDamaged(const Army& army);

    private:
        int32_t CostOf(float damage, int32_t rank) const;
        float TimeOf(float damage, int32_t rank) const;

        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ArenaBasedUnitHealingSettings;
            return Engine::Reflect::Record<T>("ArenaBasedUnitHealingSettings")
                .Base<UnitHealingSettings>()
                .Field("m_HealingCurrency", &T::m_HealingCurrency)
                .Field("m_MaxCurrencyPrice", &T::m_MaxCurrencyPrice)
                .Field("m_MaxTime", &T::m_MaxTime)
                .Field("m_FreeHealingThresholdDamage", &T::m_FreeHealingThresholdDamage)
                .Field("m_ArenaCoefficientForCurrency", &T::m_ArenaCoefficientForCurrency)
                .Field("m_ArenaCoefficientForTime", &T::m_ArenaCoefficientForTime);
        }
    };
} // namespace Scripts::Runtime::Player

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::ArenaCoefficient>()
{
    using T = Scripts::Runtime::Player::ArenaCoefficient;
    return Record<T>("ArenaCoefficient").Field("Rank", &T::Rank).Field("Value", &T::Value);
}
