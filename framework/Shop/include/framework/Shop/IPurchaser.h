#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Store.h"
#include "framework/Core/IService.h"
#include "framework/Shop/ShopProduct.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    // Buys store products.
    class IPurchaser : public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPurchaser, Core::IService);

        Engine::Event<> OnStoreInitialised;
        // Every purchase the store reports, before its product is processed: the store's record
        // and the transaction id.
        Engine::Event<const Engine::Platform::Store::Product&, const std::string&> OnPurchaseCompleted;

        virtual const std::vector<std::shared_ptr<ShopProduct>>& Products() const = 0;
        virtual void InitializePurchasing() = 0;
        virtual bool IsInitialized() const = 0;
        // The store's record of the product with the effective id; null when there is none.
        virtual const Engine::Platform::Store::Product* GetProductInfo(const std::string& productId) const = 0;
        virtual void BuyProductID(const std::string& productId) = 0;
        // The product processes itself when the store confirms.
        virtual void BuyProduct(ShopProduct& product) = 0;
        // True when the store confirmed; the caller grants what was sold.
        virtual Engine::Task<bool> BuyProductAsync(ShopProduct& product) = 0;
        // The first product with the effective id; null when there is none.
        virtual ShopProduct* GetProduct(const std::string& productId) const = 0;
    };
} // namespace Korvel::Framework::Shop
