#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Settings
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using CurrencyLink = Engine::AssetLink<GameCurrency>;

    // A currency kept in the wallet and the save key of its balance.
    struct CurrencyPersistenceKey
    {
        CurrencyLink Currency;
        std::string Key;
    };

    // The money one unit of a currency is worth.
    struct CurrencyExchangeRate
    {
        CurrencyLink Currency;
        float ExchangeRate = 0.0f;

        float CalculateMonetaryValue(float currencyAmount) const { return ExchangeRate * currencyAmount; }
        // The nearest whole amount, ties to the even one.
        int32_t CalculateCurrencyAmount(float monetaryValue) const;
    };

    // An amount of one currency inside saved data, by the currency's id.
    struct CurrencyAmountSerialised
    {
        int32_t CurrencyID = 0;
        int32_t Amount = 0;
    };

    // The game's currencies, their save keys and their exchange rates (settings "CurrencySettings").
    class CurrencySettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(CurrencySettings, Korvel::Framework::Settings::SettingObject);

        CurrencyLink Gold;
        CurrencyLink Gems;
        std::vector<CurrencyLink> T1_Resource;
        std::vector<CurrencyLink> T2_Resource;
        std::vector<CurrencyLink> T3_Resource;
        std::vector<CurrencyLink> Keys;
        std::vector<CurrencyLink> Books;
        CurrencyLink Experience;
        CurrencyLink HeroExperience;
        CurrencyLink Score;
        CurrencyLink MapMovementPoints;
        CurrencyLink CompetitionsScorePoints;
        CurrencyLink CompetitionsBasicCurrency;
        CurrencyLink CompetitionsPremiumCurrency;
        std::vector<CurrencyPersistenceKey> CurrencyPersistenceKeys;
        float DefaultCurrencyExchangeRate = 0.0f;
        std::vector<CurrencyExchangeRate> ExchangeRates;

        // The stored currencies first, then the named ones, then the tier lists; std::out_of_range
        // "GameCurrency with ID {id} was not found." when none has the id.
        std::shared_ptr<GameCurrency> GetCurrency(int32_t id) const;
        // The same order by asset name (the competition currencies included); null and an error
        // log when none has the name.
        std::shared_ptr<GameCurrency> GetCurrencyByName(const std::string& name) const;
        // The currency's own rate, else a new one at the default rate.
        CurrencyExchangeRate GetExchangeRate(const std::shared_ptr<GameCurrency>& currency) const;

        static CurrencyAmountSerialised SerializeCurrencyAmount(const GameCurrency& currency, int32_t amount)
        {
            return {currency.Id(), amount};
        }
        static CurrencyAmountSerialised SerializeCurrencyAmount(const CurrencyChange& change);
        CurrencyChange DeserializeCurrencyAmount(const CurrencyAmountSerialised& serialised) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = CurrencySettings;
            return Engine::Reflect::Record<T>("CurrencySettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Gold", &T::Gold)
                .Field("Gems", &T::Gems)
                .Field("T1_Resource", &T::T1_Resource)
                .Field("T2_Resource", &T::T2_Resource)
                .Field("T3_Resource", &T::T3_Resource)
                .Field("Keys", &T::Keys)
                .Field("Books", &T::Books)
                .Field("Experience", &T::Experience)
                .Field("HeroExperience", &T::HeroExperience)
                .Field("Score", &T::Score)
                .Field("MapMovementPoints", &T::MapMovementPoints)
                .Field("CompetitionsScorePoints", &T::CompetitionsScorePoints)
                .Field("CompetitionsBasicCurrency", &T::CompetitionsBasicCurrency)
                .Field("CompetitionsPremiumCurrency", &T::CompetitionsPremiumCurrency)
                .Field("CurrencyPersistenceKeys", &T::CurrencyPersistenceKeys)
                .Field("DefaultCurrencyExchangeRate", &T::DefaultCurrencyExchangeRate)
                .Field("ExchangeRates", &T::ExchangeRates);
        }
    };

    // Currency amounts inside saved data (the competitions keep rewards and offers this way).
    struct CurrencyRewardsSerialised
    {
        CurrencyRewardsSerialised() = default;
        CurrencyRewardsSerialised(const std::vector<CurrencyChange>& changes, const CurrencySettings& settings);

        std::vector<CurrencyAmountSerialised> SerialisedRewards;

        // New changes on every call, one per stored amount in order.
        std::vector<CurrencyChange> AsGameRewards(const CurrencySettings& settings) const;
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CurrencyPersistenceKey>()
{
    using T = Scripts::Runtime::Settings::CurrencyPersistenceKey;
    return Record<T>("CurrencyPersistenceKey").Field("Currency", &T::Currency).Field("Key", &T::Key);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CurrencyExchangeRate>()
{
    using T = Scripts::Runtime::Settings::CurrencyExchangeRate;
    return Record<T>("CurrencyExchangeRate").Field("Currency", &T::Currency).Field("ExchangeRate", &T::ExchangeRate);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CurrencyAmountSerialised>()
{
    using T = Scripts::Runtime::Settings::CurrencyAmountSerialised;
    return Record<T>("CurrencyAmountSerialised").Field("CurrencyID", &T::CurrencyID).Field("Amount", &T::Amount);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CurrencyRewardsSerialised>()
{
    using T = Scripts::Runtime::Settings::CurrencyRewardsSerialised;
    return Record<T>("CurrencyRewardsSerialised").Field("SerialisedRewards", &T::SerialisedRewards);
}
