#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "framework/Shop/Views/ProductViews.h"

namespace Scripts::UI::Shop
{
    // A store product of the game's shop: "not available" in place of the price while the store
    // does not sell it, and the currency it gives.
    class ZelvanShopProductTemplate
        : public Engine::Behaviour<ZelvanShopProductTemplate, Korvel::Framework::Shop::Views::ShopProductMonoTemplate>
    {
    public:
        static constexpr const char* NotAvailableTerm = "Button/Not_available";

        Engine::ObjectRef<Engine::UI::Text> CountText;

        void FillDetails() override;
    };

    // A currency exchange of the game's shop, with the amount it gives.
    class ZelvanExchangeProductTemplate
        : public Engine::Behaviour<ZelvanExchangeProductTemplate,
                                   Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> CountText;

        void FillDetails() override;
    };
} // namespace Scripts::UI::Shop
