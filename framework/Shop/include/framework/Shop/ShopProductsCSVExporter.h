#pragma once

#include "framework/Shop/ShopProduct.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    // The store catalogue as the store console imports it, prices in millionths.
    class ShopProductsCSVExporter
    {
    public:
        static std::string CreateCsv(const std::vector<std::shared_ptr<ShopProduct>>& products);
    };
} // namespace Korvel::Framework::Shop
