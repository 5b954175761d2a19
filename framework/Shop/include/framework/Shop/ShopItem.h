#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Shop/GameProduct.h"
#include "framework/Shop/ShopProduct.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::Shop
{
    // Designer asset: the products of an in-game shop.
    class GameShopConfiguration : public Engine::DataAssetOf<GameShopConfiguration>
    {
    public:
        std::vector<Engine::AssetLink<GameProduct>> _GameShopProducts;
    };

    // What a shop row shows of a store product, and the product it sells.
    struct ShopItem
    {
        std::string ProductId;
        std::string ProductName;
        std::string ProductDescription;
        std::string ProductPrice;
        std::shared_ptr<Engine::Render::Sprite> ProductIcon;
        std::shared_ptr<ShopProduct> _Product;
        // Bought another way than the shop's own.
        std::function<void()> OwerideShopBuyAction;

        // The product's effective id, name, description and price text; its icon only when
        // setIcon, so a row may keep a picture of its own.
        void Setup(std::shared_ptr<ShopProduct> product, bool setIcon);
    };
} // namespace Korvel::Framework::Shop

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::GameShopConfiguration>()
{
    using T = Korvel::Framework::Shop::GameShopConfiguration;
    return Record<T>("GameShopConfiguration").Field("_GameShopProducts", &T::_GameShopProducts);
}
