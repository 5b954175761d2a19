#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Shop
{
    struct GameProductEventArgs
    {
        std::string ProductId;
    };

    // Something the shop sells. Listeners of the bought event deliver what the product's own
    // delivery does not.
    struct GameProduct
    {
        virtual ~GameProduct() = default;
        Engine::Event<const GameProductEventArgs&> OnProductBought;
        // Reports the product as shown to the player at the placement; the first report asks
        // the store for the product's price.
        void ShowProduct(const std::string& placement);
        // The placement of the last report; empty before the first.
        const std::string& ShownAt() const { return m_ShownAt; }
        bool PriceRequested() const { return m_PriceRequested; }

    protected:
        virtual void RequestStorePrice() {}

    private:
        std::string m_ShownAt;
        bool m_PriceRequested = false;
    };

    // One in-app product of the store. The product's price tiers and contents come with the shop.
    struct ShopProduct : GameProduct
    {
        ShopProduct() = default;
        ShopProduct(std::string productId) : ProductId(std::move(productId)) {}

        // The store's product id.
        std::string ProductId;
        // The store's price text in the player's currency; empty until the store has told it.
        std::string ProductPrice;

    protected:
        void RequestStorePrice() override;
    };

    // Designer asset: the in-app products the purchaser sells.
    class PurchaserProducts : public Engine::DataAssetOf<PurchaserProducts>
    {
    public:
        std::vector<ShopProduct> Products;
    };

    // Designer asset: what buying a shop item does. Its actions come with the shop.
    class BuyAction : public Engine::DataAssetOf<BuyAction>
    {
    public:
        // Delivers the product; whether delivery succeeded. The actions come with the shop.
        virtual bool ProcessPurchase(GameProduct&) { return false; }
    };
} // namespace Scripts::Runtime::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::ShopProduct>()
{
    using T = Scripts::Runtime::Shop::ShopProduct;
    return Record<T>("ShopProduct").Field("ProductId", &T::ProductId);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::PurchaserProducts>()
{
    using T = Scripts::Runtime::Shop::PurchaserProducts;
    return Record<T>("PurchaserProducts").Field("Products", &T::Products);
}
