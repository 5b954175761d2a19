#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/IService.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    class IPurchaser;
}
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Shop
{
    // The store products by their configured id.
    class IShopProductsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IShopProductsService, Korvel::Framework::Core::IService);

        // Every product with that configured id, in catalogue order; throws std::out_of_range for
        // an id no product has.
        virtual const std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>>& GetProduct(
            const std::string& productId) const = 0;
    };

    // The game's catalogue of store products: it switches the catalogue to the remote product ids,
    // starts the store (again when the network comes back before it is up), refreshes a product's
    // price from the store at its first impression (those shown before the store is up wait for
    // it) and initialises the products and buy actions that take the game's services.
    class ZelvanShopProductsService final : public IShopProductsService,
                                            public Boothstrap::IInitializableContext,
                                            public Korvel::Framework::Core::IConnectivityListener
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanShopProductsService, IShopProductsService, Boothstrap::IInitializableContext);

        using Products = std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>>;
        using BuyActions = std::vector<std::shared_ptr<Korvel::Framework::Shop::BuyAction>>;

        ZelvanShopProductsService(Products products, BuyActions buyActions);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void StatusChanged(Korvel::Framework::Core::IConnectivityService& connectivity) override;
        const Products& GetProduct(const std::string& productId) const override;

        const Products& GetProducts() const { return m_PurchaserProducts; }
        // The buy actions as the installer handed them over.
        const BuyActions& GetBuyActions() const { return m_GivenBuyActions; }
        // The effective ids refreshed from the store so far, once per refresh.
        const std::vector<std::string>& RefreshedProducts() const { return m_RefreshedProducts; }

    private:
        void ProductShowed(const Korvel::Framework::Shop::GameProductEventArgs& args);
        void HandleStoreInitialised();
        void DumpCatalogue() const;
        // The products and the buy actions that take the game's services, each once.
        std::vector<Boothstrap::IInitializableContext*> Initialisables() const;

        Products m_PurchaserProducts;
        BuyActions m_GivenBuyActions;
        // Every buy action of the shop, each once.
        BuyActions m_BuyActions;
        std::map<std::string, Products> m_ShopProductsLookup;
        std::vector<std::string> m_RefreshedProducts;
        // None once the store came up and the queue was drained.
        std::optional<std::vector<Korvel::Framework::Shop::ShopProduct*>> m_RefreshStoreProducts;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfigService = nullptr;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        Korvel::Framework::Core::IConnectivityService* m_ConnectivityService = nullptr;
        std::vector<Boothstrap::IInitializableContext*> m_Initialised;
    };
} // namespace Scripts::Runtime::Shop
