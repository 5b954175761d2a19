#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Shop
{
    class IPurchaser;
}

namespace Scripts::Runtime::Shop
{
    // The shop's products with what buying them does, as far as the start needs them: it connects
    // the purchaser to the store, refreshes every product once the store is up, and initialises
    // the products and buy actions that take the game's services.
    class ZelvanShopProductsService final : public Korvel::Framework::Core::IService,
                                            public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanShopProductsService, Korvel::Framework::Core::IService,
                             Boothstrap::IInitializableContext);

        using Products = std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>>;
        using BuyActions = std::vector<std::shared_ptr<Korvel::Framework::Shop::BuyAction>>;

        ZelvanShopProductsService(Products products, BuyActions buyActions);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        const Products& GetProducts() const { return m_Products; }
        const BuyActions& GetBuyActions() const { return m_BuyActions; }

    private:
        void OnStoreInitialised();
        // The products, the listed buy actions and those of the products, each once.
        std::vector<Boothstrap::IInitializableContext*> Initialisables() const;

        Products m_Products;
        BuyActions m_BuyActions;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        std::vector<Boothstrap::IInitializableContext*> m_Initialised;
    };
} // namespace Scripts::Runtime::Shop
