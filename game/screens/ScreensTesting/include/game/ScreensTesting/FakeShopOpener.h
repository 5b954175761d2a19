#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/ScreenView.h"
#include "game/Screens/IShopScreenOpener.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // The shop as the popups below it see it: a plain screen the opener puts on top.
    class ShopStandIn : public Korvel::Framework::Screens::ScreenView<ShopStandIn>
    {
    };

    // Shows the stand-in (the test registers it, e.g. with TestScreenStack::RegisterPlain) and
    // writes down the id of each currency the shop was opened at.
    class FakeShopOpener final : public Scripts::Runtime::Screens::IShopScreenOpener
    {
    public:
        ENGINE_DECLARE_BASES(FakeShopOpener, IShopScreenOpener);

        std::vector<int32_t> OpenedAt;

        Engine::Task<> ShowShopAt(Korvel::Framework::Screens::IScreenHolder& holder,
                                  std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency) override
        {
            OpenedAt.push_back(currency->Id());
            co_await holder.Show(ShopStandIn::ID, true)->WaitForShow();
        }
    };
} // namespace Scripts::Testing
