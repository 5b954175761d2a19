/*
 * Keeps currency balances in a map and a log of signed changes beside it. Direct calls and
 * transactions end in the same Change method, which updates the balance and appends the log entry
 * together, so the log lists the changes in the order they were made. A transaction only adds its
 * reasons to that path: its changes take effect at once, and dropping it undoes nothing.
 */
#pragma once

#include "game/Currencies/ICurrencyInventory.h"

#include <map>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // Balances by currency id; every change is written down with its transaction's reason and
    // subreason ("<none>" for one not given; empty for a change made on the wallet itself). Spend
    // takes what it is asked for without looking at the balance, so those calls are counted too.
    class FakeWallet final : public Scripts::Runtime::Currencies::ICurrencyInventory
    {
        using CurrencyChange = Korvel::Framework::Currencies::CurrencyChange;
        using GameCurrency = Korvel::Framework::Currencies::GameCurrency;
        using Reason = Scripts::Runtime::Currencies::Reason;

    public:
        ENGINE_DECLARE_BASES(FakeWallet, Scripts::Runtime::Currencies::ICurrencyInventory);

        // Filled by position in Change, so the order of the fields matters: swapping the two
        // strings or the two numbers would still compile.
        struct Entry
        {
            std::string Reason;
            std::string Subreason;
            int32_t Currency;
            int32_t Change;
            // Compares all four fields, which lets a test compare whole log entries.
            bool operator==(const Entry&) const = default;
        };

        // Open to tests, which can set starting balances here without leaving a log entry.
        std::map<int32_t, int32_t> Balances;
        std::vector<Entry> Log;
        int UncheckedSpends = 0;

        // A currency with no entry reads as 0, and the lookup adds none, which keeps the method
        // const.
        int32_t operator[](const GameCurrency& currency) const override
        {
            auto found = Balances.find(currency.Id());
            return found != Balances.end() ? found->second : 0;
        }
        // The reason plays no part in the answer. An exact match is enough: a balance of 50 covers
        // a cost of 50 but not 51.
        bool HasEnough(const GameCurrency& currency, int32_t value, const Reason&) override
        {
            return (*this)[currency] >= value;
        }
        // The change has to name a currency, since its pointer is dereferenced here without a
        // check.
        bool HasEnough(const CurrencyChange& change, const Reason& source) override
        {
            return HasEnough(*change.Currency.Get(), change.Value, source);
        }
        // Stops at the first cost that is not covered and reports its currency. With balances of
        // 10 and 0 and costs of 5 and 3, the second currency is reported. When it returns true,
        // notEnough is null, and an empty cost list is covered.
        bool HasEnough(const std::vector<CurrencyChange>& cost, const GameCurrency*& notEnough,
                       const Reason& source) override
        {
            notEnough = nullptr;
            for (const CurrencyChange& change : cost)
                if (!HasEnough(change, source))
                {
                    notEnough = change.Currency.Get();
                    return false;
                }
            return true;
        }
        // The balance may go below zero: spending 25 from 10 leaves -15 and logs -25.
        void Spend(const GameCurrency& currency, int32_t cost) override
        {
            ++UncheckedSpends;
            Change("", "", currency, -cost);
        }
        void Spend(const CurrencyChange& change) override { Spend(*change.Currency.Get(), change.Value); }
        // Each entry goes through the single Spend, so a list of three adds three log entries and
        // raises UncheckedSpends by three.
        void Spend(const std::vector<CurrencyChange>& cost) override
        {
            for (const CurrencyChange& change : cost)
                Spend(change);
        }
        // Checks the balance first, so it does not count as an unchecked spend.
        bool TrySpend(const GameCurrency& currency, int32_t cost) override
        {
            return TrySpendWith("", "", currency, cost);
        }
        bool TrySpend(const CurrencyChange& change) override { return TrySpend(*change.Currency.Get(), change.Value); }
        void Add(const CurrencyChange& change) override { Add(*change.Currency.Get(), change.Value); }
        void Add(const GameCurrency& currency, int32_t amount) override { Change("", "", currency, amount); }
        // Logged as the difference, not the new value: setting 100 over a balance of 30 logs 70.
        // Setting the same value again still logs a change of 0.
        void Set(const GameCurrency& currency, int32_t value) override
        {
            Change("", "", currency, value - (*this)[currency]);
        }
        std::unique_ptr<Scripts::Runtime::Currencies::ICurrencyTransaction> WithReason(const Reason& reason,
                                                                                       const Reason& subreason) override
        {
            return std::make_unique<Transaction>(*this, reason.value_or("<none>"), subreason.value_or("<none>"));
        }
        // The wallet never raises this event itself, not even when TrySpend fails; a test that
        // needs it raises it through this reference.
        InsufficientEvent& OnInsufficientCurrency() override { return m_Insufficient; }

        void Change(const std::string& reason, const std::string& subreason, const GameCurrency& currency,
                    int32_t change)
        {
            // A currency seen for the first time starts at 0 here, then takes the change.
            Balances[currency.Id()] += change;
            Log.push_back({reason, subreason, currency.Id(), change});
        }
        // All or nothing: when the balance is short it returns false, and neither the balance nor
        // the log changes.
        bool TrySpendWith(const std::string& reason, const std::string& subreason, const GameCurrency& currency,
                          int32_t cost)
        {
            if ((*this)[currency] < cost)
                return false;
            Change(reason, subreason, currency, -cost);
            return true;
        }

    private:
        // Writes straight to the wallet that made it, under the reasons fixed at its creation, and
        // holds no amounts of its own. Several transactions can be open at once, and each sees the
        // changes of the others.
        class Transaction final : public Scripts::Runtime::Currencies::ICurrencyTransaction
        {
        public:
            Transaction(FakeWallet& wallet, std::string reason, std::string subreason)
                : m_Wallet(wallet), m_Reason(std::move(reason)), m_Subreason(std::move(subreason))
            {
            }
            void Add(const CurrencyChange& change) override { Add(*change.Currency.Get(), change.Value); }
            void Add(const GameCurrency& currency, int32_t amount) override
            {
                m_Wallet.Change(m_Reason, m_Subreason, currency, amount);
            }
            void Spend(const CurrencyChange& change) override { Spend(*change.Currency.Get(), change.Value); }
            void Spend(const GameCurrency& currency, int32_t cost) override
            {
                // Counted on the wallet, so unchecked spends made directly and through
                // transactions add up in one number.
                ++m_Wallet.UncheckedSpends;
                m_Wallet.Change(m_Reason, m_Subreason, currency, -cost);
            }
            void Spend(const std::vector<CurrencyChange>& cost) override
            {
                for (const CurrencyChange& change : cost)
                    Spend(change);
            }
            bool TrySpend(const CurrencyChange& change) override
            {
                return TrySpend(*change.Currency.Get(), change.Value);
            }
            bool TrySpend(const GameCurrency& currency, int32_t cost) override
            {
                return m_Wallet.TrySpendWith(m_Reason, m_Subreason, currency, cost);
            }
            void Set(const GameCurrency& currency, int32_t value) override
            {
                // The difference is taken from the wallet's balance at this moment, not from when
                // the transaction was made.
                m_Wallet.Change(m_Reason, m_Subreason, currency, value - m_Wallet[currency]);
            }

        private:
            // A reference, so the wallet has to outlive the transactions it hands out.
            FakeWallet& m_Wallet;
            std::string m_Reason;
            std::string m_Subreason;
        };

        InsufficientEvent m_Insufficient;
    };
} // namespace Scripts::Testing
