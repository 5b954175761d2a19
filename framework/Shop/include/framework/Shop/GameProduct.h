#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "framework/Shop/IGameProduct.h"

#include <string>

namespace Korvel::Framework::Shop
{
    class GameProduct;

    // Designer asset: what a paid purchase grants.
    class BuyAction : public Engine::DataAsset
    {
    public:
        // Whether the grant succeeded.
        virtual bool ProcessPurchase(GameProduct& product) = 0;

    protected:
        BuyAction() = default;
        BuyAction(const BuyAction&) = default;
    };

    // Designer asset: one product, whatever pays for it; its buy action grants what it sells.
    class GameProduct : public Engine::DataAsset, public IGameProduct
    {
    public:
        // "gp" + the override + "_" + the configured id when the override is 1 or more.
        std::string ProductId() const override;
        // The configured id when no analytics id is set; the arena (at most 30) is appended when
        // asked for.
        std::string GetAnalyticsProductId(int arenaNumber) const override;
        std::string ProductName() const override;
        virtual std::string Description() const;
        const Engine::AssetLink<Engine::SpriteAsset>& Graphic() const { return _ProductIcon; }
        bool ProcessPurchase() override;
        void FireProductBoughtAction() override;
        void ShowProduct(const std::string& placement) override;
        void PurchaseFailed(const std::string& reason) override;

        int ProductIdOverride() const { return _productIdOverride; }
        void SetProductIdOverride(int productIdOverride) { _productIdOverride = productIdOverride; }
        const Engine::AssetLink<BuyAction>& GetBuyAction() const { return _BuyAction; }

        // Designer fields.
        std::string _ProductId;
        std::string _AnalyticsProductId;
        bool _UseArenaInAnalytics = false;
        Core::Localization::TextReference _productName;
        Core::Localization::TextReference _productDescription;
        int _productIdOverride = 0;
        Engine::AssetLink<Engine::SpriteAsset> _ProductIcon;
        Engine::AssetLink<BuyAction> _BuyAction;

    protected:
        GameProduct() = default;
        GameProduct(const GameProduct&) = default;
    };
} // namespace Korvel::Framework::Shop

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::GameProduct>()
{
    using T = Korvel::Framework::Shop::GameProduct;
    return Record<T>("GameProduct")
        .Field("_ProductId", &T::_ProductId)
        .Field("_AnalyticsProductId", &T::_AnalyticsProductId)
        .Field("_UseArenaInAnalytics", &T::_UseArenaInAnalytics)
        .Field("_productName", &T::_productName)
        .Field("_productDescription", &T::_productDescription)
        .Field("_productIdOverride", &T::_productIdOverride)
        .Field("_ProductIcon", &T::_ProductIcon)
        .Field("_BuyAction", &T::_BuyAction);
}
