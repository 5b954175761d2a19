/*
 * Finds currencies by id or name, converts monetary values into currency amounts, and packs
 * currency changes into pairs of id and value and back. Both lookups go through Find, which fixes
 * the order of the search. Unpacking serialised rewards leads back to the id lookup, once per
 * amount. Packing needs only the change itself, while unpacking needs the settings that hold the
 * currencies.
 */
#include "game/Settings/CurrencySettings.h"

#include "engine/core/MathCs.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <stdexcept>

namespace Scripts::Runtime::Settings
{
    namespace
    {
        // The first currency of the lookup order that `matches`: the stored currencies, the named
        // ones in `named`, then the tier lists.
        template <typename F>
        std::shared_ptr<GameCurrency> Find(const CurrencySettings& settings,
                                           std::initializer_list<const CurrencyLink*> named, F matches)
        {
            // Empty links are skipped in each group, so `matches` is handed an existing currency
            // in every call.
            for (const CurrencyPersistenceKey& entry : settings.CurrencyPersistenceKeys)
                if (const auto& currency = entry.Currency.Shared(); currency != nullptr && matches(*currency))
                    return currency;
            for (const CurrencyLink* link : named)
                if (const auto& currency = link->Shared(); currency != nullptr && matches(*currency))
                    return currency;
            for (const auto* list :
                 {&settings.T1_Resource, &settings.T2_Resource, &settings.T3_Resource, &settings.Keys, &settings.Books})
                for (const CurrencyLink& link : *list)
                    if (const auto& currency = link.Shared(); currency != nullptr && matches(*currency))
                        return currency;
            return nullptr;
        }
    } // namespace

    // ExchangeRate is the monetary value of one unit: 5 at a rate of 0.5 gives 10. The division is
    // done in float, and only its result is widened before rounding.
    int32_t CurrencyExchangeRate::CalculateCurrencyAmount(float monetaryValue) const
    {
        return Engine::MathCs::RoundToInt(static_cast<double>(monetaryValue / ExchangeRate));
    }

    // Never returns null, as an unknown id throws. The three competitions currencies are not among
    // the links named here, so an id finds them only through the stored currencies or the tier
    // lists.
    std::shared_ptr<GameCurrency> CurrencySettings::GetCurrency(int32_t id) const
    {
        auto found = Find(*this, {&Gold, &Gems, &Experience, &HeroExperience, &Score, &MapMovementPoints},
                          [&](const GameCurrency& currency) { return currency.Id() == id; });
        if (found == nullptr)
            throw std::out_of_range("GameCurrency with ID " + std::to_string(id) + " was not found.");
        return found;
    }

    // Unlike the id lookup, an unknown name is logged as an error and gives null, so callers have
    // to test the result.
    std::shared_ptr<GameCurrency> CurrencySettings::GetCurrencyByName(const std::string& name) const
    {
        auto found = Find(*this,
                          {&Gold, &Gems, &Experience, &HeroExperience, &Score, &MapMovementPoints,
                           &CompetitionsScorePoints, &CompetitionsBasicCurrency, &CompetitionsPremiumCurrency},
                          [&](const GameCurrency& currency) { return currency.Name() == name; });
        if (found == nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CurrencySettings>().Error(
                "Currency with name {} was not found.", name);
        return found;
    }

    // Returns a copy. A currency without an entry in ExchangeRates gets a rate built on the spot
    // from DefaultCurrencyExchangeRate, which is not added to the list.
    CurrencyExchangeRate CurrencySettings::GetExchangeRate(const std::shared_ptr<GameCurrency>& currency) const
    {
        for (const CurrencyExchangeRate& rate : ExchangeRates)
            if (GameCurrency::Equals(rate.Currency.Get(), currency.get()))
                return rate;
        CurrencyExchangeRate rate;
        rate.Currency = CurrencyLink(currency);
        rate.ExchangeRate = DefaultCurrencyExchangeRate;
        return rate;
    }

    // An empty currency link is written as id 0.
    CurrencyAmountSerialised CurrencySettings::SerializeCurrencyAmount(const CurrencyChange& change)
    {
        return {change.Currency.Get() != nullptr ? change.Currency->Id() : 0, change.Value};
    }

    // An id that no currency has throws from GetCurrency before anything is returned, so a result
    // always carries a currency.
    CurrencyChange CurrencySettings::DeserializeCurrencyAmount(const CurrencyAmountSerialised& serialised) const
    {
        CurrencyChange change;
        change.Currency = CurrencyLink(GetCurrency(serialised.CurrencyID));
        change.Value = serialised.Amount;
        return change;
    }

    // Keeps the order of the changes and any duplicates; two changes of the same currency are not
    // merged.
    CurrencyRewardsSerialised::CurrencyRewardsSerialised(const std::vector<CurrencyChange>& changes,
                                                         const CurrencySettings&)
    {
        for (const CurrencyChange& change : changes)
            SerialisedRewards.push_back(CurrencySettings::SerializeCurrencyAmount(change));
    }

    // One unknown id throws out of the loop, so the caller gets the whole list or nothing.
    std::vector<CurrencyChange> CurrencyRewardsSerialised::AsGameRewards(const CurrencySettings& settings) const
    {
        std::vector<CurrencyChange> rewards;
        for (const CurrencyAmountSerialised& amount : SerialisedRewards)
            rewards.push_back(settings.DeserializeCurrencyAmount(amount));
        return rewards;
    }
} // namespace Scripts::Runtime::Settings
