#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "framework/Shop/IPurchaser.h"
#include "framework/Shop/ShopProduct.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    // The purchaser as a scene component over a catalogue asset. A subclass talks to the store;
    // this base decides what a buy does (debug, not ready, a request) and reports through hooks.
    class PurchaserBase : public Engine::Component, public IPurchaser
    {
    public:
        ENGINE_DECLARE_BASES(PurchaserBase, IPurchaser);

        // Designer fields.
        Engine::AssetLink<PurchaserProducts> ProductConfig;
        // Every buy is granted at once, without the store.
        bool Debug = false;

        const std::vector<std::shared_ptr<ShopProduct>>& Products() const override;
        void BuyProductID(const std::string& productId) override;
        void BuyProduct(ShopProduct& product) override;
        // The store's answer; false in debug and when the store is not ready.
        Engine::Task<bool> BuyProductAsync(ShopProduct& product) override;
        ShopProduct* GetProduct(const std::string& productId) const override;

        // The store confirmed a purchase of the product with this id: it is processed here.
        void ProcessBuy(const std::string& productId, const std::string& token);
        void OnPurchaseProcessingFail(ShopProduct& product, const std::string& reason);
        void InitialisationCompleted() { OnStoreInitialised.Invoke(); }

    protected:
        void Start() override { InitializePurchasing(); }

        virtual void ProcessBuyRequest(ShopProduct& product) = 0;
        virtual void RestorePurchases() = 0;

        // The subclass reports the start and the end of a store purchase and how it went.
        void SetPurchaseInProgress(bool inProgress);
        void SetLastPurchaseSucesfull(bool succeeded) { *m_LastPurchaseSucesfull = succeeded; }
        bool PurchaseInProgress() const { return *m_PurchaseInProgress; }

        virtual void LogPurchaseFailedShopNotInitialised(ShopProduct&) {}
        virtual void LogPayment(ShopProduct&, const std::string&) {}
        virtual void LogPurchaseSucesfull(ShopProduct&, const std::string&) {}
        virtual void LogPurchaseFail(ShopProduct&, const std::string&) {}
        virtual void LogPaymentWithoutBuy(const std::string&) {}

    private:
        // True when a request went to the store.
        bool SendBuy(ShopProduct& product);

        // Read from the catalogue at first use.
        mutable Engine::Transient<std::vector<std::shared_ptr<ShopProduct>>> m_Products;
        mutable Engine::Transient<bool> m_ProductsRead{false};
        Engine::Transient<bool> m_PurchaseInProgress{false};
        Engine::Transient<bool> m_LastPurchaseSucesfull{false};
        // Ends when the purchase in progress does.
        Engine::Transient<Engine::TaskCompletionSource<>> m_PurchaseEnded;
    };
} // namespace Korvel::Framework::Shop
