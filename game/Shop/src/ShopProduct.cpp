/*
 * Passes a product's first showing on to the purchasing module as a price request.
 */
#include "game/Shop/ShopProduct.h"

#include "game/Shop/StandardPurchaser.h"

namespace Scripts::Runtime::Shop
{
    void GameProduct::ShowProduct(const std::string& placement)
    {
        m_ShownAt = placement;
        if (m_PriceRequested)
            return;
        // Set first, so showing the product again from within the request asks nothing.
        m_PriceRequested = true;
        RequestStorePrice();
    }

    void ShopProduct::RequestStorePrice()
    {
        StandardPurchasingModule::Instance().FetchProductPrice(*this);
    }
} // namespace Scripts::Runtime::Shop
