#include "game/Shop/ShopServices.h"

#include "framework/Mapping/CSVMapper.h"
#include "game/BoothstrapCore/StandIns.h"

#include <string>

namespace Scripts::Runtime::Shop
{
    ZelvanShopDataService::ZelvanShopDataService(std::vector<ShopProduct> products) : m_Products(std::move(products))
    {
        Boothstrap::StandIns::Say("shop data", "the real service would keep the shop's items and prices for " +
                                                   std::to_string(m_Products.size()) + " in-app products");
    }

    ZelvanShopProductsService::ZelvanShopProductsService(std::vector<ShopProduct> products,
                                                         std::vector<std::shared_ptr<BuyAction>> buyActions)
        : m_Products(std::move(products)), m_BuyActions(std::move(buyActions))
    {
        Boothstrap::StandIns::Say("shop products", "the real service would sell " + std::to_string(m_Products.size()) +
                                                       " in-app products with " + std::to_string(m_BuyActions.size()) +
                                                       " buy actions");
    }

    std::string ShopProductsCSVExporter::CreateCsv(const std::vector<ShopProduct>& products)
    {
        std::string csv;
        bool first = true;
        for (const ShopProduct& product : products)
        {
            Korvel::Framework::Core::Mapping::CSVMapper::CsvMapAndAppend(csv, product, first);
            first = false;
        }
        return csv;
    }
} // namespace Scripts::Runtime::Shop
