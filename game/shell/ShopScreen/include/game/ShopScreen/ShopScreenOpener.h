#pragma once

#include "game/Screens/IShopScreenOpener.h"

namespace Scripts::Runtime::Shop
{
    // The popups' way to the shop at a currency's offers.
    class ShopScreenOpener final : public Screens::IShopScreenOpener
    {
    public:
        ENGINE_DECLARE_BASES(ShopScreenOpener, Screens::IShopScreenOpener);

        Engine::Task<> ShowShopAt(Korvel::Framework::Screens::IScreenHolder& holder,
                                  std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency) override;
    };
} // namespace Scripts::Runtime::Shop
