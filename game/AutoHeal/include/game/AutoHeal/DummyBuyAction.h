#pragma once

#include "engine/reflect/Describe.h"
#include "game/Shop/ShopProduct.h"

namespace Scripts::Runtime::Services::AutoHeal
{
    // Delivers nothing and reports success: for products whose effect comes from a listener of
    // the product's bought event (the auto-heal).
    class DummyBuyAction final : public Scripts::Runtime::Shop::BuyAction
    {
    public:
        bool ProcessPurchase(Scripts::Runtime::Shop::GameProduct&) override { return true; }
    };
} // namespace Scripts::Runtime::Services::AutoHeal
