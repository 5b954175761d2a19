#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/PlayerArmy/UnitHealingSettings.h"

#include <vector>

namespace Scripts::Runtime::Player
{
    class UnitHealingTimer;

    using RarityLink = Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>;

    // The price of healing one creature of a rarity.
    struct HealingCost
    {
        RarityLink Ratiry;
        float HealCost = 0;
    };

    // The time of healing one creature of a rarity.
    struct HealingTime
    {
        RarityLink Ratiry;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan Time;
    };

    // Healing priced and timed per creature by the unit's rarity; free when little time is left.
    class RarityBasedUnitHealingSettings final : public UnitHealingSettings
    {
    public:
        KORVEL_SETTING(RarityBasedUnitHealingSettings, UnitHealingSettings);

        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> m_HealingCurrency;
        // Seconds.
        float m_FreeHealingThresholdTime = 0;
        std::vector<HealingCost> m_HealingCosts;
        std::vector<HealingTime> m_HealingTimes;

        // Asks the live timers: free when the stack's (or the army's last) timer has strictly less
        // than the threshold left; never free without a timer.
        bool IsHealingFree(Context& context, const Stack& stack) const override;
        bool IsHealingFree(Context& context, const Army& army) const override;
        double GetHealingTimeOfOneUnit(Context& context, const Stack& stack) const override;
        double GetStackHealingTime(Context& context, const Stack& stack) const override;
        double GetArmyHealingTime(Context& context, const Army& army) const override;
        CurrencyChange GetStackHealingCost(Context& context, const Stack& stack) const override;
        CurrencyChange GetArmyHealingCost(Context& context, const Army& army) const override;

        // The nominal time at most the threshold.
        bool IsHealFree(const Units::CardUnitStack& stack) const;
        bool IsHealFree(const Army& army) const;
        // 0 for a rarity without a row.
        float UnitCost(const Units::CardUnitStack& stack) const;
        double UnitTime(const Units::CardUnitStack& stack) const;
        double StackTime(const Units::CardUnitStack& stack) const;
        double ArmyTime(const Army& army) const;

    private:
        bool IsFreeByTimer(Context& context, const std::shared_ptr<UnitHealingTimer>& timer) const;

        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = RarityBasedUnitHealingSettings;
            return Engine::Reflect::Record<T>("RarityBasedUnitHealingSettings")
                .Base<UnitHealingSettings>()
                .Field("m_HealingCurrency", &T::m_HealingCurrency)
                .Field("m_FreeHealingThresholdTime", &T::m_FreeHealingThresholdTime)
                .Field("m_HealingCosts", &T::m_HealingCosts)
                .Field("m_HealingTimes", &T::m_HealingTimes);
        }
    };
} // namespace Scripts::Runtime::Player

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::HealingCost>()
{
    using T = Scripts::Runtime::Player::HealingCost;
    return Record<T>("HealingCost").Field("Ratiry", &T::Ratiry).Field("HealCost", &T::HealCost);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::HealingTime>()
{
    using T = Scripts::Runtime::Player::HealingTime;
    return Record<T>("HealingTime").Field("Ratiry", &T::Ratiry).Field("Time", &T::Time);
}
