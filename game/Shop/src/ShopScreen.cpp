/*
 * Keeps the id of the currency the shop was asked to scroll to and reports the scroll instead of
 * moving anything.
 */
#include "game/Shop/ShopScreen.h"

#include "game/BoothstrapCore/StandIns.h"

#include <string>

namespace Scripts::Runtime::Shop
{
    void ShopScreen::ScrollToCurrency(const Korvel::Framework::Currencies::GameCurrency& currency)
    {
        m_ScrolledTo = currency.Id();
        Boothstrap::StandIns::Say("shop", "the shop would scroll over 0.5 s to the section of currency " +
                                              std::to_string(currency.Id()) + "; it has no sections yet");
    }
} // namespace Scripts::Runtime::Shop
