#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/InsuficcientCurencyArgs.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Currencies
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Reason = std::optional<std::string>;

    // Wallet changes that carry a reason and a subreason.
    class ICurrencyTransaction
    {
    public:
        virtual ~ICurrencyTransaction() = default;
        virtual void Add(const CurrencyChange& change) = 0;
        virtual void Add(const GameCurrency& currency, int32_t amount) = 0;
        virtual void Spend(const CurrencyChange& change) = 0;
        virtual void Spend(const GameCurrency& currency, int32_t cost) = 0;
        virtual void Spend(const std::vector<CurrencyChange>& cost) = 0;
        virtual bool TrySpend(const CurrencyChange& change) = 0;
        virtual bool TrySpend(const GameCurrency& currency, int32_t cost) = 0;
        virtual void Set(const GameCurrency& currency, int32_t value) = 0;
    };

    // The player's wallet.
    class ICurrencyInventory : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICurrencyInventory, Korvel::Framework::Core::IService);

        using InsufficientEvent = Engine::Event<const Korvel::Framework::Currencies::InsuficcientCurencyArgs&>;

        virtual int32_t operator[](const GameCurrency& currency) const = 0;
        // Whether the balance is at least the value; when not, the insufficient-currency event is
        // raised once with the amount asked for and the source.
        virtual bool HasEnough(const GameCurrency& currency, int32_t transactionValue, const Reason& checkSource) = 0;
        virtual bool HasEnough(const CurrencyChange& change, const Reason& checkSource) = 0;
        // Each entry against the full balance; the first that fails is named in notEnough.
        virtual bool HasEnough(const std::vector<CurrencyChange>& cost, const GameCurrency*& notEnough,
                               const Reason& checkSource) = 0;
        // Spending checks nothing: a balance may go below zero.
        virtual void Spend(const GameCurrency& currency, int32_t cost) = 0;
        virtual void Spend(const CurrencyChange& change) = 0;
        virtual void Spend(const std::vector<CurrencyChange>& cost) = 0;
        virtual bool TrySpend(const GameCurrency& currency, int32_t cost) = 0;
        virtual bool TrySpend(const CurrencyChange& change) = 0;
        virtual void Add(const CurrencyChange& change) = 0;
        virtual void Add(const GameCurrency& currency, int32_t amount) = 0;
        virtual void Set(const GameCurrency& currency, int32_t value) = 0;
        virtual std::unique_ptr<ICurrencyTransaction> WithReason(const Reason& reason, const Reason& subreason) = 0;
        virtual InsufficientEvent& OnInsufficientCurrency() = 0;
    };
} // namespace Scripts::Runtime::Currencies
