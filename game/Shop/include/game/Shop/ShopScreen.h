#pragma once

#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenView.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::Shop
{
    // The shop screen. So far only its class exists: the navigation bar's shop tab opens it,
    // and the show fails until its template is registered.
    class ShopScreen : public Korvel::Framework::Screens::ScreenView<ShopScreen>
    {
    public:
        // Scrolls to the section of the products of that currency. The sections come with the
        // shop: for now it only remembers the currency.
        void ScrollToCurrency(const Korvel::Framework::Currencies::GameCurrency& currency);
        // The same, giving the screen back for what the caller does next.
        ShopScreen* ScrollTo(const Korvel::Framework::Currencies::GameCurrency& currency)
        {
            ScrollToCurrency(currency);
            return this;
        }
        // The id of the currency last scrolled to; none before the first scroll.
        std::optional<int32_t> ScrolledToCurrency() const { return m_ScrolledTo; }

    private:
        std::optional<int32_t> m_ScrolledTo;
    };
} // namespace Scripts::Runtime::Shop
