#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Korvel::Framework::Shop
{
    class IGameProduct;

    struct GameProductEventArgs
    {
        IGameProduct* Product = nullptr;
        // The placement of an impression or the reason of a failure; empty otherwise.
        std::string Message;
    };

    // Something the player can buy.
    class IGameProduct
    {
    public:
        using ProductEvent = Engine::Event<const GameProductEventArgs&>;

        virtual ~IGameProduct() = default;

        ProductEvent OnProductShowImpression;
        ProductEvent OnProductBought;
        ProductEvent OnProductBuyFailed;

        // The id used with the store and for every look-up.
        virtual std::string ProductId() const = 0;
        virtual std::string GetAnalyticsProductId(int arenaNumber) const = 0;
        virtual std::string ProductName() const = 0;
        virtual std::string PriceString() const = 0;
        virtual void ShowProduct(const std::string& placement) = 0;
        virtual void PurchaseFailed(const std::string& reason) = 0;
        // Grants what was paid for; whether the grant happened.
        virtual bool ProcessPurchase() = 0;
        virtual void FireProductBoughtAction() = 0;

    protected:
        IGameProduct() = default;
        // A copied product starts without listeners.
        IGameProduct(const IGameProduct&) {}
        IGameProduct& operator=(const IGameProduct&) { return *this; }
    };
} // namespace Korvel::Framework::Shop
