#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Store.h"
#include "framework/Shop/IPurchaser.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvel::Framework::Shop
{
    // The store back end a store configuration is built from.
    class StandardPurchasingModule final
    {
    public:
        static StandardPurchasingModule& Instance();
        Engine::Platform::Store::ConfigurationBuilder CreateBuilder() const { return {}; }

    private:
        StandardPurchasingModule() = default;
    };

    // The purchaser over the platform store: registers the catalogue, starts purchases and turns
    // the store's confirmations into the products' own processing.
    class StandardPurchaser final : public IPurchaser, public Engine::Platform::Store::IStoreListener
    {
    public:
        ENGINE_DECLARE_BASES(StandardPurchaser, IPurchaser);

        StandardPurchaser(StandardPurchasingModule& module, std::vector<std::shared_ptr<ShopProduct>> products);
        ~StandardPurchaser() override;
        StandardPurchaser(const StandardPurchaser&) = delete;
        StandardPurchaser& operator=(const StandardPurchaser&) = delete;

        // Skips the store: purchases succeed at once.
        bool DebugMode = false;

        const std::vector<std::shared_ptr<ShopProduct>>& Products() const override { return m_Products; }
        void InitializePurchasing() override;
        bool IsInitialized() const override;
        const Engine::Platform::Store::Product* GetProductInfo(const std::string& productId) const override;
        void BuyProductID(const std::string& productId) override;
        void BuyProduct(ShopProduct& product) override;
        Engine::Task<bool> BuyProductAsync(ShopProduct& product) override;
        ShopProduct* GetProduct(const std::string& productId) const override;

        void OnInitialized(Engine::Platform::Store::IStoreController& controller,
                           Engine::Platform::Store::IExtensionProvider& extensions) override;
        void OnInitializeFailed(Engine::Platform::Store::InitializationFailureReason reason,
                                std::optional<std::string> message) override;
        Engine::Platform::Store::PurchaseProcessingResult ProcessPurchase(
            const Engine::Platform::Store::Product& product) override;
        void OnPurchaseFailed(const Engine::Platform::Store::Product& product,
                              Engine::Platform::Store::PurchaseFailureReason reason) override;

        bool PurchaseInProgress() const { return m_PurchaseInProgress; }
        // Forgets the store connection every purchaser shares (test fixtures).
        static void ResetStatics();

    private:
        // Sends the request when the store offers the product; the action then waits for its report.
        // The task ends with the purchase: true once the action ran, false when it never will.
        Engine::Task<bool> ProcessBuyRequest(ShopProduct& product, std::function<bool()> onBought);
        // The failed or the pending product is then processed through the catalogue. Returns the
        // end of the purchase that was pending, for the caller to complete.
        Engine::TaskCompletionSource<bool> ClearPending();

        static Engine::Platform::Store::IStoreController*& StoreController();
        static Engine::Platform::Store::IExtensionProvider*& StoreExtensionProvider();

        std::vector<std::shared_ptr<ShopProduct>> m_Products;
        bool m_PurchaseInProgress = false;
        // The end of the purchase in progress, which its buyer awaits.
        Engine::TaskCompletionSource<bool> m_PurchaseEnded;
        std::function<bool()> m_OnProductBoughtAction;
        // The effective id of the product the pending action belongs to.
        std::string m_PendingProductId;
        StandardPurchasingModule* m_PurchasingModule;
    };
} // namespace Korvel::Framework::Shop
