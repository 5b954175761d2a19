#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Shop/ShopProduct.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop
{
    // The shop's data as far as the start needs it: the service exists with the in-app
    // products. The shop's items and prices come with the shop.
    class ZelvanShopDataService final : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanShopDataService, Korvel::Framework::Core::IService);

        explicit ZelvanShopDataService(std::vector<ShopProduct> products);

        const std::vector<ShopProduct>& Products() const { return m_Products; }

    private:
        std::vector<ShopProduct> m_Products;
    };

    // The shop's products with what buying them does, as far as the start needs them.
    class ZelvanShopProductsService final : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanShopProductsService, Korvel::Framework::Core::IService);

        ZelvanShopProductsService(std::vector<ShopProduct> products,
                                  std::vector<std::shared_ptr<BuyAction>> buyActions);

        const std::vector<ShopProduct>& Products() const { return m_Products; }
        const std::vector<std::shared_ptr<BuyAction>>& BuyActions() const { return m_BuyActions; }

    private:
        std::vector<ShopProduct> m_Products;
        std::vector<std::shared_ptr<BuyAction>> m_BuyActions;
    };

    class ShopProductsCSVExporter
    {
    public:
        // The product records as CSV lines, the member names heading the first.
        static std::string CreateCsv(const std::vector<ShopProduct>& products);
    };
} // namespace Scripts::Runtime::Shop
