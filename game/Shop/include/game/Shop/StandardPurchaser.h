#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Shop/IPurchaser.h"
#include "game/Shop/ShopProduct.h"

#include <vector>

namespace Scripts::Runtime::Shop
{
    // The store's standard purchasing module. The desktop has no store: this stand-in says
    // what the store would be asked.
    class StandardPurchasingModule final
    {
    public:
        static StandardPurchasingModule& Instance();

        // The store would fill in the product's price text; the desktop leaves it as it is.
        void FetchProductPrice(ShopProduct& product);

    private:
        StandardPurchasingModule();
    };

    // The store purchaser over the purchasing module and the in-app products.
    class StandardPurchaser final : public Korvel::Framework::Core::IService, public IPurchaser
    {
    public:
        ENGINE_DECLARE_BASES(StandardPurchaser, Korvel::Framework::Core::IService, IPurchaser);

        StandardPurchaser(StandardPurchasingModule& module, std::vector<ShopProduct> products);

        bool DebugMode() const { return m_DebugMode; }
        void SetDebugMode(bool debugMode) { m_DebugMode = debugMode; }
        const std::vector<ShopProduct>& Products() const { return m_Products; }
        // The desktop has no store: says what would be bought and reports a failed purchase.
        Engine::Task<bool> BuyProductAsync(const ShopProduct& shopProduct) override;

    private:
        // What a store build buys through; the desktop stand-in has no use for it yet.
        [[maybe_unused]] StandardPurchasingModule* m_Module;
        std::vector<ShopProduct> m_Products;
        bool m_DebugMode = false;
    };
} // namespace Scripts::Runtime::Shop
