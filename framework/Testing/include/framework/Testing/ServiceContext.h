#pragma once

#include "framework/Core/IContext.h"
#include "framework/Core/ServiceLocatorNew.h"

namespace Korvel::Framework::Testing
{
    // A game context whose services live in a locator of its own: a test registers there what
    // the code under test looks up, and an untouched one stands for a game with no services.
    class ServiceContext final : public Core::IGameContext
    {
    public:
        Core::ILocator<Core::IService>& ServiceLocator() const override { return Services; }

        mutable Core::ServiceLocatorNew Services{false};
    };
} // namespace Korvel::Framework::Testing
