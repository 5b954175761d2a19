/*
 * Holds the stored balances by currency id and applies every change to them through one Set, which
 * saves first and publishes afterwards. Initialize has to run before use: it finds the services,
 * picks the settings and loads one balance per save key. Add first diverts score, account
 * experience and hero experience to their receivers, so those never reach Set from there. The
 * nested transaction class only carries a reason pair and forwards to the overloads that take
 * reasons. Changes without a currency are ignored, or count as a failed check.
 */
#include "game/Currencies/CurrenciesProcessingService.h"

#include "engine/core/Vector3.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyTransactionArgs.h"
#include "game/Events/ChannelId.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Currencies
{
    namespace
    {
        // Matches by id, not by address, so a different object with the same id counts as the same
        // currency. An unset link matches nothing.
        bool IsCurrency(const CurrencyLink& link, const GameCurrency& currency)
        {
            return link.Get() != nullptr && link->Id() == currency.Id();
        }
    } // namespace

    // One transaction can make several changes, all announced with the same reason pair. It refers
    // to the wallet without owning it, so it must not outlive the wallet.
    class CurrenciesProcessingService::CurrencyTransaction final : public ICurrencyTransaction
    {
    public:
        CurrencyTransaction(CurrenciesProcessingService& inventory, Reason reason, Reason subreason)
            : m_Inventory(inventory), m_Reason(std::move(reason)), m_Subreason(std::move(subreason))
        {
        }

        void Add(const CurrencyChange& change) override
        {
            if (change.Currency.Get() != nullptr)
                Add(*change.Currency.Get(), change.Value);
        }
        void Add(const GameCurrency& currency, int32_t amount) override
        {
            m_Inventory.Add(currency, amount, m_Reason, m_Subreason);
        }
        void Spend(const CurrencyChange& change) override
        {
            if (change.Currency.Get() != nullptr)
                Spend(*change.Currency.Get(), change.Value);
        }
        void Spend(const GameCurrency& currency, int32_t cost) override
        {
            m_Inventory.Spend(currency, cost, m_Reason, m_Subreason);
        }
        // Each entry becomes its own save and its own set of messages, with no check beforehand.
        // Entries of 50 and 60 against a balance of 100 are announced as two changes and leave
        // -10.
        void Spend(const std::vector<CurrencyChange>& cost) override
        {
            for (const CurrencyChange& change : cost)
                Spend(change);
        }
        bool TrySpend(const CurrencyChange& change) override
        {
            return change.Currency.Get() != nullptr && TrySpend(*change.Currency.Get(), change.Value);
        }
        bool TrySpend(const GameCurrency& currency, int32_t cost) override
        {
            return m_Inventory.TrySpend(currency, cost, m_Reason, m_Subreason);
        }
        void Set(const GameCurrency& currency, int32_t value) override
        {
            m_Inventory.Set(currency, value, m_Reason, m_Subreason);
        }

    private:
        CurrenciesProcessingService& m_Inventory;
        Reason m_Reason;
        Reason m_Subreason;
    };

    void CurrenciesProcessingService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        // Either receiver may be null here. Add checks for that and logs an error when an amount
        // arrives for the absent one.
        m_PlayerAccount = locator.Get<IPlayerDetails>();
        m_HeroExperience = locator.Get<IHeroExperienceReceiver>();
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        // The manager is mandatory, unlike the two receivers, because every balance registers with
        // it below.
        if (manager == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at CurrenciesProcessingService");
        // Settings that are already present win; the settings manager is asked only when there are
        // none.
        if (m_Currencies == nullptr)
            m_Currencies = dynamic_cast<const CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
        if (m_Currencies == nullptr)
        {
            // Every read and write then reports the missing definition.
            LoggingConfiguration::GetLogger<CurrenciesProcessingService>().Warning(
                "The settings have no currency settings (\"CurrencySettings\"): the wallet is empty.");
            // Static, so the pointer stays valid after this call returns. Add dereferences
            // m_Currencies without a null check and relies on it being set.
            static const CurrencySettings none;
            m_Currencies = &none;
            return;
        }
        for (const CurrencyPersistenceKey& entry : m_Currencies->CurrencyPersistenceKeys)
        {
            const std::shared_ptr<GameCurrency>& currency = entry.Currency.Shared();
            if (currency == nullptr)
                throw std::invalid_argument("The currency settings list a save key '" + entry.Key +
                                            "' without a currency.");
            // The id is the map key. Without this check emplace would keep the first balance and
            // silently discard the second one with its save key.
            if (m_CurrencyValues.count(currency->Id()) != 0)
                throw std::invalid_argument("The currency settings list the currency " +
                                            std::to_string(currency->Id()) + " twice.");
            auto balance = std::make_unique<PersistentCurrency>(entry.Key, currency);
            // Moving the unique_ptr into the map leaves the balance at the same heap address, so
            // the object registered here is the one Find later returns.
            balance->RegisterToManager(*manager);
            balance->Load();
            m_CurrencyValues.emplace(currency->Id(), std::move(balance));
        }
    }

    // Returns null for a currency that has no save key. The map keeps ownership of the result.
    PersistentCurrency* CurrenciesProcessingService::Find(const GameCurrency& currency) const
    {
        const auto found = m_CurrencyValues.find(currency.Id());
        return found != m_CurrencyValues.end() ? found->second.get() : nullptr;
    }

    void CurrenciesProcessingService::LogMissing(const GameCurrency& currency)
    {
        LoggingConfiguration::GetLogger<CurrenciesProcessingService>().Error(
            "Currency {} not found in the dictionary, THIS IS SERIOUS BUG , Missing Definition in the "
            "CurrencySettings.CurrencyPersistenceKeys ?",
            currency.Name());
    }

    // An unknown currency reads as 0 and logs an error, so a caller can't tell it from an empty
    // balance by the result alone.
    int32_t CurrenciesProcessingService::operator[](const GameCurrency& currency) const
    {
        if (const PersistentCurrency* balance = Find(currency))
            return balance->Value();
        LogMissing(currency);
        return 0;
    }

    // The only place that writes a balance. Message order is part of the contract:
    // CURRENCY_CHANGE, then CURRENCY_CHANGE_UI for a decrease, then CURRENCY_TRANSACTION. Negative
    // values are accepted as they are.
    void CurrenciesProcessingService::Set(const GameCurrency& currency, int32_t value, const Reason& reason,
                                          const Reason& subreason)
    {
        PersistentCurrency* balance = Find(currency);
        if (balance == nullptr)
        {
            LogMissing(currency);
            return;
        }
        const int32_t before = balance->Value();
        // Stored before anything is published, so a subscriber that reads the wallet sees the new
        // balance. The old value has to be read before this line.
        balance->SetValue(value);
        CurrencyChange change;
        change.Currency = CurrencyLink(balance->Currency());
        // Subtracting as unsigned wraps where a signed difference could overflow, which is
        // undefined. Going from 100 to 70 gives 4294967266, which converts to -30.
        change.Value = static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(before));
        using Events::ChannelId;
        // Sent even when the difference is 0. The pointer refers to a local, so subscribers must
        // copy what they want to keep beyond this call.
        Korvel::Framework::Core::Messages::Publish(ChannelId::CURRENCY_CHANGE, &change);
        if (change.Value == 0)
            return;
        // Only decreases go to this channel, with a zero vector as the position.
        if (change.Value < 0)
            Korvel::Framework::Core::Messages::Publish(ChannelId::CURRENCY_CHANGE_UI, &change, Engine::Vector3{});
        Scripts::Events::CurrencyTransactionArgs transaction{balance->Currency().get(), change.Value, value, reason,
                                                             subreason};
        Korvel::Framework::Core::Messages::Publish(ChannelId::CURRENCY_TRANSACTION, &transaction);
    }

    void CurrenciesProcessingService::Add(const GameCurrency& currency, int32_t amount, const Reason& reason,
                                          const Reason& subreason)
    {
        // Routed currencies return before any balance is touched: the wallet publishes nothing for
        // them and the reasons are dropped. Only Add does this; Spend and Set treat the same
        // currencies like any other.
        if (IsCurrency(m_Currencies->Score, currency) || IsCurrency(m_Currencies->Experience, currency))
        {
            if (m_PlayerAccount == nullptr)
            {
                LoggingConfiguration::GetLogger<CurrenciesProcessingService>().Error(
                    "No player details to receive {} of {}.", amount, currency.Name());
                return;
            }
            if (IsCurrency(m_Currencies->Score, currency))
                m_PlayerAccount->AddScore(amount);
            else
                m_PlayerAccount->AddAccountExperience(amount);
            return;
        }
        if (IsCurrency(m_Currencies->HeroExperience, currency))
        {
            if (m_HeroExperience == nullptr)
            {
                LoggingConfiguration::GetLogger<CurrenciesProcessingService>().Error(
                    "No player heroes to receive {} of {}.", amount, currency.Name());
                return;
            }
            m_HeroExperience->AddHeroExperience(amount);
            return;
        }
        // For a currency without a save key both the read and Set log an error, and nothing is
        // stored.
        Set(currency, (*this)[currency] + amount, reason, subreason);
    }

    void CurrenciesProcessingService::Spend(const GameCurrency& currency, int32_t cost, const Reason& reason,
                                            const Reason& subreason)
    {
        // The cost is given as a positive amount: 30 from a balance of 100 calls Set with 70,
        // which announces -30.
        Set(currency, (*this)[currency] - cost, reason, subreason);
    }

    bool CurrenciesProcessingService::TrySpend(const GameCurrency& currency, int32_t cost, const Reason& reason,
                                               const Reason& subreason)
    {
        // The check passes no source, so a listener can't tell from the event which purchase
        // failed. On failure nothing is saved or published.
        if (!HasEnough(currency, cost, std::nullopt))
            return false;
        Spend(currency, cost, reason, subreason);
        return true;
    }

    bool CurrenciesProcessingService::HasEnough(const GameCurrency& currency, int32_t transactionValue,
                                                const Reason& checkSource)
    {
        // A balance equal to the amount is enough. A currency without a save key counts as 0 here.
        if ((*this)[currency] >= transactionValue)
            return true;
        if (!m_OnInsufficientCurrency.Empty())
        {
            Korvel::Framework::Currencies::InsuficcientCurencyArgs args;
            // For a currency without a save key the link in the event stays unset, so listeners
            // have to allow for that.
            if (const PersistentCurrency* balance = Find(currency))
                args.Transaction.Currency = CurrencyLink(balance->Currency());
            // This is the full amount asked for, not the shortfall: asking 150 with 100 in the
            // wallet reports 150.
            args.Transaction.Value = transactionValue;
            args.Source = checkSource.value_or(std::string());
            m_OnInsufficientCurrency.Invoke(args);
        }
        return false;
    }

    bool CurrenciesProcessingService::HasEnough(const CurrencyChange& change, const Reason& checkSource)
    {
        // A change without a currency fails without raising the event.
        return change.Currency.Get() != nullptr && HasEnough(*change.Currency.Get(), change.Value, checkSource);
    }

    bool CurrenciesProcessingService::HasEnough(const std::vector<CurrencyChange>& cost, const GameCurrency*& notEnough,
                                                const Reason& checkSource)
    {
        notEnough = nullptr;
        // Stops at the first failure, so one call raises the event at most once, however many
        // entries are too expensive.
        for (const CurrencyChange& change : cost)
            if (!HasEnough(change, checkSource))
            {
                // Null when the failing entry has no currency, so callers must go by the return
                // value and not by this pointer.
                notEnough = change.Currency.Get();
                return false;
            }
        return true;
    }

    void CurrenciesProcessingService::Spend(const CurrencyChange& change)
    {
        if (change.Currency.Get() != nullptr)
            Spend(*change.Currency.Get(), change.Value);
    }

    void CurrenciesProcessingService::Spend(const std::vector<CurrencyChange>& cost)
    {
        // Entries are spent one by one, so each is saved and announced separately. Affordability
        // has to be checked beforehand by the caller.
        for (const CurrencyChange& change : cost)
            Spend(change);
    }

    bool CurrenciesProcessingService::TrySpend(const CurrencyChange& change)
    {
        return change.Currency.Get() != nullptr && TrySpend(*change.Currency.Get(), change.Value);
    }

    void CurrenciesProcessingService::Add(const CurrencyChange& change)
    {
        if (change.Currency.Get() != nullptr)
            Add(*change.Currency.Get(), change.Value);
    }

    std::unique_ptr<ICurrencyTransaction> CurrenciesProcessingService::WithReason(const Reason& reason,
                                                                                  const Reason& subreason)
    {
        return std::make_unique<CurrencyTransaction>(*this, reason, subreason);
    }
} // namespace Scripts::Runtime::Currencies
