#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // A count per dollar of something.
    class IExChangeRate
    {
    public:
        virtual ~IExChangeRate() = default;
        virtual std::string Name() const = 0;
        virtual float Rate() const = 0;
        virtual void SetRate(float rate) = 0;
    };

    // Units of a currency per dollar.
    class CurrencyRate : public IExChangeRate
    {
    public:
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        float m_Rate = 0;

        // The currency asset's name; "Null" without one.
        std::string Name() const override { return Currency ? Currency->Name() : "Null"; }
        float Rate() const override { return m_Rate; }
        void SetRate(float rate) override { m_Rate = rate; }
    };

    // Card copies of a rarity per dollar.
    class RarityRate : public IExChangeRate
    {
    public:
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        float m_Rate = 0;

        // The rarity asset's name without its first character; "Null" without one.
        std::string Name() const override
        {
            if (!Rarity)
                return "Null";
            const std::string& name = Rarity->Name();
            return name.empty() ? name : name.substr(1);
        }
        float Rate() const override { return m_Rate; }
        void SetRate(float rate) override { m_Rate = rate; }
    };

    // The rates from one arena rank on.
    struct RankRates
    {
        int32_t Rank = 0;
        std::vector<CurrencyRate> CurrencyRates;
        std::vector<RarityRate> UnitRarityRates;
        std::vector<RarityRate> SpellRarityRates;
        std::vector<RarityRate> HeroRarityRates;

        int32_t GetRank() const { return Rank; }

        RankRates() = default;
        // Copies of the other's rates; the rank is not copied.
        static RankRates CopyRatesOf(const RankRates& last)
        {
            RankRates copy;
            copy.CurrencyRates = last.CurrencyRates;
            copy.UnitRarityRates = last.UnitRarityRates;
            copy.SpellRarityRates = last.SpellRarityRates;
            copy.HeroRarityRates = last.HeroRarityRates;
            return copy;
        }
    };

    // The dollar exchange rates by arena rank (the rewards settings' "ExhangeRate"), in
    // ascending rank. Read by the dollar conversion, which comes with the chest roll.
    class RewardExchangeRateSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(RewardExchangeRateSettings, Korvel::Framework::Settings::SettingObject);

        // An editor display switch.
        bool DrawLists = false;
        std::vector<RankRates> Rates;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = RewardExchangeRateSettings;
            return Engine::Reflect::Record<T>("RewardExchangeRateSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("DrawLists", &T::DrawLists)
                .Field("Rates", &T::Rates);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CurrencyRate>()
{
    using T = Scripts::Runtime::Settings::CurrencyRate;
    return Record<T>("CurrencyRate").Field("Currency", &T::Currency).Field("m_Rate", &T::m_Rate);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::RarityRate>()
{
    using T = Scripts::Runtime::Settings::RarityRate;
    return Record<T>("RarityRate").Field("Rarity", &T::Rarity).Field("m_Rate", &T::m_Rate);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::RankRates>()
{
    using T = Scripts::Runtime::Settings::RankRates;
    return Record<T>("RankRates")
        .Field("Rank", &T::Rank)
        .Field("CurrencyRates", &T::CurrencyRates)
        .Field("UnitRarityRates", &T::UnitRarityRates)
        .Field("SpellRarityRates", &T::SpellRarityRates)
        .Field("HeroRarityRates", &T::HeroRarityRates);
}
