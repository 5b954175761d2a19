/*
 * Builds the shop objects that the purchaser tests share: an action to observe grants, a product
 * linked to it, and a store catalogue entry. A product and an entry belong together when they are
 * made with the same id.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/platform/Store.h"
#include "framework/Shop/ShopProduct.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Shop::Testing
{
    // A buy action that counts its grants and answers as told.
    class CountingAction final : public Engine::DataAssetOf<CountingAction, BuyAction>
    {
    public:
        bool ProcessPurchase(GameProduct&) override
        {
            // Counted before the throw or the refusal, so Calls is the number of attempts, not of
            // successful grants.
            ++Calls;
            if (Throws)
                throw std::runtime_error("the grant broke");
            return Result;
        }

        int Calls = 0;
        bool Result = true;
        bool Throws = false;
    };

    inline std::shared_ptr<ShopProduct> MakeProduct(const std::string& id, std::shared_ptr<BuyAction> action = nullptr)
    {
        auto product = Engine::DataAsset::Create<ConsumableShopProduct>();
        // The asset name differs from the product id, so a lookup that mixes up the two finds
        // nothing.
        product->SetName(id + "_asset");
        product->_ProductId = id;
        if (action)
            product->_BuyAction = Engine::AssetLink<BuyAction>(action);
        return product;
    }

    inline Engine::Platform::Store::CatalogueEntry Entry(const std::string& id, bool available = true)
    {
        Engine::Platform::Store::CatalogueEntry entry;
        entry.Id = id;
        entry.Price = "€1.99";
        // The part in parentheses is there to be cut: a refreshed product shows "Gem Pack ".
        entry.Title = "Gem Pack (Zelvan)";
        entry.Description = "A pack of gems";
        entry.IsoCode = "EUR";
        entry.DecimalPrice = 1.99;
        entry.Available = available;
        return entry;
    }
} // namespace Korvel::Framework::Shop::Testing
