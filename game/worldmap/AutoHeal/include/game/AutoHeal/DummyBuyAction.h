#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/Shop/GameProduct.h"

namespace Scripts::Runtime::Services::AutoHeal
{
    // Grants nothing and reports success: for products whose effect comes from a listener of the
    // product's bought event (the auto-heal).
    class DummyBuyAction final : public Engine::DataAssetOf<DummyBuyAction, Korvel::Framework::Shop::BuyAction>
    {
    public:
        bool ProcessPurchase(Korvel::Framework::Shop::GameProduct&) override { return true; }
    };
} // namespace Scripts::Runtime::Services::AutoHeal
