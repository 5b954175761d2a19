#pragma once

#include "framework/Shop/IPurchaser.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // A purchaser whose answers the test gives: the store is up unless Initialized says otherwise,
    // it knows the records of Infos, and an asynchronous purchase completes with Answer at once.
    class FakePurchaser final : public Korvel::Framework::Shop::IPurchaser
    {
    public:
        ENGINE_DECLARE_BASES(FakePurchaser, Korvel::Framework::Shop::IPurchaser);

        using ShopProduct = Korvel::Framework::Shop::ShopProduct;

        const std::vector<std::shared_ptr<ShopProduct>>& Products() const override { return Catalogue; }
        void InitializePurchasing() override { ++Starts; }
        bool IsInitialized() const override { return Initialized; }
        const Engine::Platform::Store::Product* GetProductInfo(const std::string& productId) const override
        {
            Queried.push_back(productId);
            const auto found = Infos.find(productId);
            return found != Infos.end() ? &found->second : nullptr;
        }
        // Comes up as the store does: the flag first, then the event.
        void StoreUp()
        {
            Initialized = true;
            OnStoreInitialised.Invoke();
        }
        void BuyProductID(const std::string& productId) override { Asked.push_back(productId); }
        // Grants through the product's own processing.
        void BuyProduct(ShopProduct& product) override
        {
            Asked.push_back(product.ProductId());
            if (Answer)
                product.ProcessPurchase();
        }
        Engine::Task<bool> BuyProductAsync(ShopProduct& product) override
        {
            Asked.push_back(product.ProductId());
            co_return Answer;
        }
        ShopProduct* GetProduct(const std::string& productId) const override
        {
            for (const auto& product : Catalogue)
                if (product->ProductId() == productId)
                    return product.get();
            return nullptr;
        }

        bool Answer = false;
        bool Initialized = true;
        int Starts = 0;
        std::map<std::string, Engine::Platform::Store::Product> Infos;
        // The effective ids of every look-up, in order.
        mutable std::vector<std::string> Queried;
        std::vector<std::string> Asked;
        std::vector<std::shared_ptr<ShopProduct>> Catalogue;
    };
} // namespace Scripts::Testing
