#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <memory>

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}
namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::Screens
{
    // Opens the shop, which lives with the hub's screens above, at the offers of a currency, for
    // the popups below them that send a short player there.
    class IShopScreenOpener : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IShopScreenOpener, Korvel::Framework::Core::IService);

        // Shows the shop on top of the holder's stack; completes once it is shown and scrolled.
        virtual Engine::Task<> ShowShopAt(Korvel::Framework::Screens::IScreenHolder& holder,
                                          std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency) = 0;
    };
} // namespace Scripts::Runtime::Screens
