/*
 * Takes the place of a platform store: the module and the purchaser report through Say what a
 * store would be asked to do, and change nothing on the products. A price request leaves the
 * product's price text alone, and a purchase completes with false.
 */
#include "game/Shop/StandardPurchaser.h"

#include "game/BoothstrapCore/StandIns.h"

#include <string>

namespace Scripts::Runtime::Shop
{
    StandardPurchasingModule::StandardPurchasingModule()
    {
        Boothstrap::StandIns::Say("store", "the platform store's purchasing module would be set up here; the "
                                           "desktop has no store");
    }

    StandardPurchasingModule& StandardPurchasingModule::Instance()
    {
        // Built on the first call, so the constructor's message is said once, at that moment, and
        // not at program start.
        static StandardPurchasingModule module;
        return module;
    }

    void StandardPurchasingModule::FetchProductPrice(ShopProduct& product)
    {
        Boothstrap::StandIns::Say("store", "the store would be asked for the price of '" + product.ProductId +
                                               "'; without a store the price text stays as it is");
    }

    StandardPurchaser::StandardPurchaser(StandardPurchasingModule& module, std::vector<ShopProduct> products)
        : m_Module(&module), m_Products(std::move(products))
    {
        // The count comes from the member because the parameter has already been moved from.
        Boothstrap::StandIns::Say("purchaser", "the real purchaser would register " +
                                                   std::to_string(m_Products.size()) +
                                                   " in-app products with the store and handle their purchases");
    }

    Engine::Task<bool> StandardPurchaser::BuyProductAsync(const ShopProduct& shopProduct)
    {
        Boothstrap::StandIns::Say("purchaser", "the store would be asked to buy '" + shopProduct.ProductId +
                                                   "'; without a store the purchase fails");
        // With co_return the body is a coroutine, so callers await the refusal like a real answer.
        co_return false;
    }
} // namespace Scripts::Runtime::Shop
